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

QString joinedLines(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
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
    if (state.exportToSpreadsheet) {
        const QStringList lines = spreadsheetLines(questions);
        designer[QStringLiteral("ExportMemo")].text = joinedLines(lines);
        saveExport(state.exportFileName, spreadsheetFile(lines));
    } else {
        const QStringList lines = version5Lines(questions);
        richText.text = joinedLines(lines);
        saveExport(state.exportFileName,
                   richTextDocument(lines, richText.font.name, richText.font.pointSize()));
    }
}

}  // namespace designer
