/*
 * Settles which question file is to be played and builds the messages and captions around it.
 * chooseQuestionFile asks for a file where needed and blanks the question store, but reads no
 * questions itself, so loading has to come after it.
 */
#include "shell/startup.h"

#include <QDir>
#include <QFileInfo>

#include "forms/design_constants.h"
#include "platform/line_reader.h"
#include "platform/message_values.h"

namespace {
const QString kSettingsFileName = QStringLiteral("QZSELECT.INI");
const QString kDefaultStartFolder = QStringLiteral("C:\\QZR");
}  // namespace

// The first line of the settings file is the folder, returned as it stands without a check that it
// exists. The default serves only when the file cannot be read.
QString startFolderFromSettingsFile(platform::Services& services) {
    const QString path = QDir(services.windowsFolder()).filePath(kSettingsFileName);
    auto reader = platform::LineReader::tryFromFile(path);
    if (!reader) return kDefaultStartFolder;
    return reader->readLine();
}

// Returns false only when the dialog is cancelled.
bool chooseQuestionFile(platform::Services& services, const Settings& settings,
                        QuestionData& questions, bool keepLoadedFile) {
    platform::FileDialogOptions options;
    options.initialFolder = startFolderFromSettingsFile(services);
    options.filters = {{QStringLiteral("FragenDatei"), QStringLiteral("*.txt")}};
    // A file given at the start or one to be kept skips the dialog, and questionFileName stays as
    // it is.
    if (!settings.questionFileGiven && !keepLoadedFile) {
        const auto chosen = services.openFileDialog(options);
        // Leaves before the reset, so cancelling keeps the name and the questions already loaded.
        if (!chosen) return false;
        questions.questionFileName =
            QDir::toNativeSeparators(QFileInfo(*chosen).absoluteFilePath());
    }
    // Every load starts from blank questions, so nothing of an earlier, larger file is played.
    questions.resetStoreToBlank();
    return true;
}

QString standardCaption() {
    return kProgramTitle;
}

QString missingQuestionFileMessage(const QString& fileName) {
    return QStringLiteral("Die angegebene Fragendatei existiert nicht!\r\n") +
           platform::quotedValue(fileName) +
           QStringLiteral("\r\nBitte das Programm beenden und den Aufruf korrigieren.");
}

QString questionErrorMessage(const Texts& texts, std::int32_t number) {
    // The number is padded to two places with a space: 7 gives " 7!!!" and 12 gives "12!!!" after
    // the prefix.
    return texts.questionErrorPrefix + QStringLiteral("%1").arg(number, 2) + QStringLiteral("!!!");
}

QString remainingCountSuffix(const Settings& settings, std::int32_t remainingCount) {
    // Empty when the count is switched off, so the result can be appended either way; 12 gives ",
    // 12 Fragen".
    if (!settings.showRemainingCount) return {};
    return QStringLiteral(", ") + QString::number(remainingCount) + QStringLiteral(" Fragen");
}
