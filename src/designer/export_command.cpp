#include "designer/export_command.h"

#include <QFileInfo>
#include <algorithm>

#include "designer/findings_message.h"
#include "designer/opened_file_cuts.h"
#include "platform/atomic_writer.h"
#include "platform/errors.h"
#include "platform/message_values.h"
#include "questions/question_export.h"
#include "questions/question_export_rich_text.h"
#include "questions/store_export_findings.h"

namespace designer {

namespace {

constexpr qsizetype kExtensionLength = 4;
// Room for a question of the test files teachers write, so the buffers rarely grow.
constexpr qsizetype kExpectedCharactersPerQuestion = 400;

// The lines as a field holds them, one CR LF between two, copied straight into room taken
// ahead: the version-5 export adds some 200000 lines.
class JoinedLines {
  public:
    // A field's old text that nothing else shares is written into again.
    JoinedLines(QString oldText, qsizetype expectedSize) {
        if (oldText.isDetached()) text_ = std::move(oldText);
        text_.resize(std::max(expectedSize, text_.size()));
    }
    void add(QStringView line) {
        const qsizetype needed = used_ + 2 + line.size();
        if (needed > text_.size()) text_.resize(std::max(needed, text_.size() * 2));
        char16_t* write = reinterpret_cast<char16_t*>(text_.data()) + used_;
        if (!first_) {
            *write++ = u'\r';
            *write++ = u'\n';
        }
        first_ = false;
        std::copy_n(line.utf16(), line.size(), write);
        used_ = write + line.size() - reinterpret_cast<const char16_t*>(text_.constData());
    }
    QString take() {
        text_.resize(used_);
        return std::move(text_);
    }

  private:
    QString text_;  // its size is the room; used_ units of it hold the lines
    qsizetype used_ = 0;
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

void exportButtonPressed(ExportState& state, const Texts& texts,
                         const forms::Form2Controls& designer, const platform::MouseEvent& press) {
    if (press.button == platform::MouseButton::Right) {
        state.exportToSpreadsheet = !state.exportToSpreadsheet;
    }
    designer.Rich_export.caption =
        state.exportToSpreadsheet ? texts.exportSpreadsheet : texts.exportVersion5;
}

questions::check::Findings exportButtonClicked(ExportState& state, const QuestionData& questions,
                                               const forms::Form2Controls& designer) {
    state.exportFileName = exportFileNameFor(questions.questionFileName, state.exportToSpreadsheet);
    platform::Control& richText = designer.Exporttext;
    QString oldRichText = std::move(richText.text);
    richText.text.clear();
    // One pass over the store gives the field's text and the file's bytes.
    if (state.exportToSpreadsheet) {
        JoinedLines text(std::move(designer.ExportMemo.text), expectedSize(questions));
        platform::LineWriter file;
        file.reserve(expectedSize(questions));
        writeSpreadsheetLines(questions, [&](QStringView line) {
            text.add(line);
            file.writeLine(line);
        });
        designer.ExportMemo.text = text.take();
        saveExport(state.exportFileName, file.bytes());
        // What the store lost when the file was opened is missing from the export as well.
        return cutsOfOpenedFile(questions.questionFileName) +
               spreadsheetExportFindings(questions, file.charactersReplaced());
    }
    JoinedLines text(std::move(oldRichText), expectedSize(questions));
    RichTextWriter document(richText.font.name, richText.font.pointSize(), expectedSize(questions),
                            std::move(state.documentRoom));
    writeVersion5Lines(questions, [&](QStringView line) {
        text.add(line);
        document.addParagraph(line);
    });
    richText.text = text.take();
    QByteArray bytes = document.finish();
    saveExport(state.exportFileName, bytes);
    state.documentRoom = std::move(bytes);
    return cutsOfOpenedFile(questions.questionFileName) + version5ExportFindings(questions);
}

QString exportFindingsMessage(const QString& fileName, const questions::check::Findings& findings) {
    return withFindings(
        QStringLiteral("%1 ist geschrieben; nicht alles steht darin, wie es hier steht:")
            .arg(QFileInfo(fileName).fileName()),
        findings);
}

}  // namespace designer
