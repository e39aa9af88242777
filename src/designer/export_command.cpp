#include "designer/export_command.h"

#include <algorithm>

#include "platform/atomic_writer.h"
#include "platform/errors.h"
#include "platform/message_values.h"
#include "questions/question_export.h"
#include "questions/question_export_rich_text.h"

namespace designer {

namespace {

constexpr qsizetype kExtensionLength = 4;
// Room for a question of the test files teachers write, so the buffers rarely grow.
constexpr qsizetype kExpectedCharactersPerQuestion = 400;

// The lines as a field holds them, one CR LF between two.
class JoinedLines {
  public:
    explicit JoinedLines(qsizetype expectedSize) { text_.reserve(expectedSize); }
    void add(QStringView line) {
        if (!first_) text_.append(u"\r\n");
        first_ = false;
        text_.append(line);
    }
    QString take() { return std::move(text_); }

  private:
    QString text_;
    bool first_ = true;
};

qsizetype expectedSize(const QuestionData& questions) {
    return (1 + std::clamp(questions.questionCount, 0, QuestionTable::kSize)) *
           kExpectedCharactersPerQuestion;
}

void saveExport(const QString& fileName, const QByteArray& bytes) {
    try {
        platform::saveFileAtomically(fileName, bytes);
    } catch (const platform::InputOutputError&) {
        throw platform::InputOutputError(QStringLiteral("Datei %1 kann nicht erstellt werden")
                                             .arg(platform::quotedValue(fileName)));
    }
}

}  // namespace

QString exportFileNameFor(const QString& questionFileName, bool toSpreadsheet) {
    // The whole rest of the name is kept: a cut one could name some other file, which the
    // export would then replace.
    const QString baseName =
        questionFileName.left(std::max<qsizetype>(questionFileName.size() - kExtensionLength, 0));
    return baseName + (toSpreadsheet ? QStringLiteral(".csv") : QStringLiteral(".rtf"));
}

void exportButtonPressed(ExportState& state, const Texts& texts, platform::Form& designer,
                         const platform::MouseEvent& press) {
    if (press.button == platform::MouseButton::Right) {
        state.exportToSpreadsheet = !state.exportToSpreadsheet;
    }
    designer[QStringLiteral("Rich_export")].caption =
        state.exportToSpreadsheet ? texts.exportSpreadsheet : texts.exportVersion5;
}

void exportButtonClicked(ExportState& state, const QuestionData& questions,
                         platform::Form& designer) {
    state.exportFileName = exportFileNameFor(questions.questionFileName, state.exportToSpreadsheet);
    platform::Control& richText = designer[QStringLiteral("Exporttext")];
    richText.text.clear();
    // One pass over the store gives the field's text and the file's bytes.
    JoinedLines text(expectedSize(questions));
    if (state.exportToSpreadsheet) {
        platform::LineWriter file;
        file.reserve(expectedSize(questions));
        writeSpreadsheetLines(questions, [&](QStringView line) {
            text.add(line);
            file.writeLine(line);
        });
        designer[QStringLiteral("ExportMemo")].text = text.take();
        saveExport(state.exportFileName, file.bytes());
    } else {
        RichTextWriter document(richText.font.name, richText.font.pointSize(),
                                expectedSize(questions));
        writeVersion5Lines(questions, [&](QStringView line) {
            text.add(line);
            document.addParagraph(line);
        });
        richText.text = text.take();
        saveExport(state.exportFileName, document.finish());
    }
}

}  // namespace designer
