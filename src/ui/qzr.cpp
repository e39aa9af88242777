#include "ui/qzr.h"

#include <QDir>
#include <QFileInfo>

#include "forms/design_constants.h"
#include "forms/form1_design.h"
#include "platform/line_reader.h"
#include "questions/question_file_reader.h"
#include "shell/command_line.h"

namespace {
const QString kSettingsFileName = QStringLiteral("QZSELECT.INI");
const QString kDefaultStartFolder = QStringLiteral("C:\\QZR");
// Where the pointer waits after a load: over [Frage].
constexpr int kPointerX = 90;
constexpr int kPointerY = 570;
}  // namespace

TForm1::TForm1(Program& program) : program_(program) {
    designForm1(form);
    bindStartupHandlers();
    bindGameHandlers();
    bindShellHandlers();
}

void TForm1::bindStartupHandlers() {
    form.onActivate = [this] { FormActivate(); };
    form.onCloseButton = [this] { FormCloseButton(); };
}

void TForm1::FormCloseButton() {
    form.close();
}

void TForm1::FormActivate() {
    readCommandLine();
    ResetForStart();
    chooseAndLoadQuestionFile();
}

QString TForm1::startFolderFromSettingsFile() const {
    const QString path = QDir(program_.services.windowsFolder()).filePath(kSettingsFileName);
    auto reader = platform::LineReader::tryFromFile(path);
    if (!reader) return kDefaultStartFolder;
    return reader->readLine();
}

void TForm1::chooseAndLoadQuestionFile() {
    QuestionData& questions = program_.questions;
    platform::FileDialogOptions options;
    options.initialFolder = startFolderFromSettingsFile();
    options.filters = {{QStringLiteral("FragenDatei"), QStringLiteral("*.txt")}};
    if (!program_.settings.questionFileGiven) {
        const auto chosen = program_.services.openFileDialog(options);
        if (!chosen) {
            form.close();
            return;
        }
        questions.questionFileName =
            QDir::toNativeSeparators(QFileInfo(*chosen).absoluteFilePath());
    }
    // Every load starts from blank questions, so nothing of an earlier, larger file is played.
    questions.resetStoreToBlank();
    FragenEinlesen(questions.questionFileName);
}

void TForm1::FragenEinlesen(const QString& fileName) {
    readQuestionFile(program_.questions, fileName, *this);
}

void TForm1::setStandardCaption() {
    form.caption = kProgramTitle;
}

void TForm1::appendTopicToCaption(const QString& topic) {
    form.caption += QStringLiteral(", ") + topic;
}

void TForm1::showAuthor(const QString& author) {
    form[QStringLiteral("AutorZeile")].caption = author;
}

void TForm1::reportMissingFile(const QString& fileName) {
    program_.services.showMessage(
        QStringLiteral("Die angegebene Fragendatei existiert nicht!\r\n") + fileName +
        QStringLiteral("\r\nBitte das Programm beenden und den Aufruf korrigieren."));
}

void TForm1::reportQuestionError(std::int32_t number) {
    ReportQuestionError(number);
}

void TForm1::finishLoad(std::int32_t remainingCount) {
    if (program_.settings.showRemainingCount) {
        form.caption +=
            QStringLiteral(", ") + QString::number(remainingCount) + QStringLiteral(" Fragen");
    }
    program_.services.setCursorPosition(kPointerX, kPointerY);
}
