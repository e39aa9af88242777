/*
 * Handles the game window's menus and best list: choosing files and fonts, opening the designer,
 * help, quitting, and loading, saving and extending the list. Font choices go through the
 * program's services and come back once, when ResetFonts finds keptFontDue_ set. Best list
 * commands work on program_.bestList or the controls, and those that may open the list pass their
 * result to requestDropDown. The game's handlers use this code as well, through refreshBestList
 * before a question and enterIntoBestList when a player finishes.
 */
#include <utility>

#include "platform/message_values.h"
#include "program/amount_format.h"
#include "shell/best_list.h"
#include "shell/best_list_drop_down.h"
#include "shell/fonts.h"
#include "shell/handbook.h"
#include "shell/kept_font.h"
#include "shell/switches.h"
#include "ui/qzr.h"
#include "ui/qzredit.h"

using platform::Control;

namespace {

const QString kFixedQuitQuestion = QStringLiteral("Willst du das Programm wirklich beenden?");

}  // namespace

void TForm1::bindShellHandlers() {
    auto onClick = [this](Control& control, void (TForm1::*handler)()) {
        control.onClick = [this, handler] { (this->*handler)(); };
    };
    onClick(controls.Fragendateiauswaehlen1, &TForm1::Fragendateiauswaehlen1Click);
    onClick(controls.Fragendateibearbeiten1, &TForm1::Fragendateibearbeiten1Click);
    onClick(controls.Schriftart1, &TForm1::Schriftart1Click);
    onClick(controls.Beende1, &TForm1::Beende1Click);
    onClick(controls.Hilfe1, &TForm1::Hilfe1Click);
    onClick(controls.HilfeMemo1, &TForm1::HilfeMemo1Click);
    onClick(controls.anzeigen1, &TForm1::anzeigen1Click);
    onClick(controls.speichern1, &TForm1::speichern1Click);
    onClick(controls.laden1, &TForm1::laden1Click);
    onClick(controls.Gewinnerliste, &TForm1::GewinnerlisteClick);
    // Bound by hand because the onClick helper takes handlers without parameters, while this one
    // needs the key.
    controls.NamenEingabe.onKeyDown = [this](int key, bool shift) {
        NamenEingabeKeyDown(key, shift);
    };
    controls.Copyright1.onClick = [this] { openLinkAddress(); };
}

// The leading :: selects the free function. Without it the name would find this member, which
// takes no arguments, and the call would not compile.
void TForm1::ReadCommandLine() {
    CommandLineContext context{program_.services, program_.settings,
                               program_.texts,    program_.questions,
                               program_.bestList, program_.game.shortDisplayCountdown,
                               controls,          designer_.controls};
    ::ReadCommandLine(context);
}

// The design's fonts are set first and the kept font goes on top. std::exchange reads keptFontDue_
// and clears it in one step, so a second call stops after the reset unless the flag has been set
// again.
void TForm1::ResetFonts() {
    resetFonts(controls);
    // A later start-up sequence (another file, the designer left) resets to the design's fonts
    // as it always did; only the program's start brings the user's choice back.
    if (!std::exchange(keptFontDue_, false)) return;
    if (const auto kept = keptQuestionFont(program_.services)) applyQuestionFont(controls, *kept);
}

void TForm1::Fragendateiauswaehlen1Click() {
    FormActivate();
}

void TForm1::Fragendateibearbeiten1Click() {
    form.hide();
    designer_.form.show();
    // Called here rather than on the window's activation, which would come only after Öffnen.
    designer_.FormActivate();
    // FormActivate has just restarted the edit history, which ffnen1Click consults before its file
    // dialog. Cancelling that dialog leaves the designer open with the questions it had.
    designer_.ffnen1Click();
}

// The dialog starts from the font now in use. A cancelled dialog changes nothing; a chosen font is
// applied at once and also kept, for ResetFonts to bring back at a later start.
void TForm1::Schriftart1Click() {
    const auto chosen = program_.services.fontDialog(questionFont(controls));
    if (!chosen) return;
    applyQuestionFont(controls, *chosen);
    keepQuestionFont(program_.services, *chosen);
}

void TForm1::Beende1Click() {
    if (program_.services.confirm(kFixedQuitQuestion)) form.close();
}

void TForm1::Hilfe1Click() {
    controls.HilfeMemo1.visible = true;
}

void TForm1::HilfeMemo1Click() {
    controls.HilfeMemo1.visible = false;
}

void TForm1::openLinkAddress() {
    const QString address = handbookAddress();
    // The failure is asked for directly after the failed open, before another service call could
    // replace it.
    if (!program_.services.shellOpen(address)) {
        program_.services.showMessage(
            platform::openFailureText(address, program_.services.shellOpenFailure()));
    }
}

void TForm1::anzeigen1Click() {
    requestDropDown(controls, BestList::showList(controls));
}

void TForm1::speichern1Click() {
    BestList::save(program_.settings.bestListFile, controls);
}

// Also run by refreshBestList, so a change here affects the opening of each question too.
void TForm1::laden1Click() {
    requestDropDown(controls, program_.bestList.load(program_.settings, controls));
}

void TForm1::GewinnerlisteClick() {
    BestList::hideList(controls);
}

// Enter acts like the again button, so the name goes through the same stages as a click. Other
// keys are ignored here.
void TForm1::NamenEingabeKeyDown(int key, bool /*shift*/) {
    if (key == BestList::kEnterKey) Button_nochmalClick();
}

void TForm1::refreshBestList() {
    controls.Gewinnerliste.visible = false;
    laden1Click();
}

void TForm1::enterIntoBestList(std::int32_t totalWinnings) {
    const Texts& texts = program_.texts;
    // Set before enterName, so the caption is in place while the entry is being made.
    program_.bestList.savingCaption = texts.bestListSaving;
    const BestList::NameEntry entry =
        program_.bestList.enterName(totalWinnings, program_.services.shortDate(),
                                    program_.questions.topic, program_.settings, controls);
    requestDropDown(controls, entry.dropDown);
    // The two flags are checked separately: if both are set, both messages appear, this one first.
    if (entry.keptForLater) program_.services.showMessage(texts.bestListKeptForLater);
    if (entry.notSaved) {
        program_.services.showMessage(
            texts.bestListNotSaved.arg(entry.name, FormatAmount(entry.amount)));
    }
}
