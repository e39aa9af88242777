/*
 * Starts the game window up and loads question files into it. The constructor binds the handlers;
 * each activation then reads the command line, resets the game, has a file chosen and loads it.
 * The reader is given the window itself, whose view methods show the caption, the author, faults
 * and the end of the load.
 */
#include "ui/qzr.h"

#include "questions/question_file_reader.h"
#include "shell/startup.h"

namespace {
// Where the pointer waits after a load: over [Frage].
constexpr int kPointerX = 90;
constexpr int kPointerY = 570;
}  // namespace

TForm1::TForm1(Program& program, TForm2& designer) : program_(program), designer_(designer) {
    bindStartupHandlers();
    bindGameHandlers();
    bindShellHandlers();
    bindPresentationHandlers();
    bindRankingHandlers();
}

void TForm1::bindStartupHandlers() {
    form.onActivate = [this] { FormActivate(); };
    form.onCloseButton = [this] { FormCloseButton(); };
}

void TForm1::FormCloseButton() {
    form.close();
}

void TForm1::showGameWindow() {
    form.show();
}

void TForm1::FormActivate() {
    startUp(false);
}

void TForm1::startUp(bool keepLoadedFile) {
    ReadCommandLine();
    ResetForStart();
    // Without a chosen file the window closes and nothing is loaded.
    if (!chooseQuestionFile(program_.services, program_.settings, program_.questions,
                            keepLoadedFile)) {
        form.close();
        return;
    }
    FragenEinlesen(program_.questions.questionFileName);
}

void TForm1::FragenEinlesen(const QString& fileName) {
    readQuestionFile(program_.questions, fileName, *this);
}

void TForm1::FragenEinlesen(const QString& fileName,
                            const std::function<void(std::int32_t)>& reportFault) {
    // Clears the report when the load ends, also by an exception, so the caller's function is not
    // called after its time.
    const struct Restore {
        std::function<void(std::int32_t)>& report;
        ~Restore() { report = nullptr; }
    } restore{faultReport_};
    faultReport_ = reportFault;
    FragenEinlesen(fileName);
}

void TForm1::setStandardCaption() {
    form.caption = standardCaption();
}

// Appends, as finishLoad does, so the standard caption must be set first.
void TForm1::appendTopicToCaption(const QString& topic) {
    form.caption += QStringLiteral(", ") + topic;
}

void TForm1::showAuthor(const QString& author) {
    controls.AutorZeile.caption = author;
}

void TForm1::reportMissingFile(const QString& fileName) {
    program_.services.showMessage(missingQuestionFileMessage(fileName));
}

void TForm1::reportFaultyQuestion(std::int32_t number) {
    ReportQuestionError(number);
    // Empty in a load without a report of its own; the fault then goes only to
    // ReportQuestionError.
    if (faultReport_) faultReport_(number);
}

void TForm1::finishLoad(std::int32_t remainingCount) {
    form.caption += remainingCountSuffix(program_.settings, remainingCount);
    program_.services.setCursorPosition(kPointerX, kPointerY);
}
