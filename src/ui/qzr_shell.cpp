#include <QDir>
#include <QFileInfo>

#include "platform/errors.h"
#include "platform/integer_conversion.h"
#include "platform/picture_file.h"
#include "shell/best_list.h"
#include "shell/command_line.h"
#include "shell/handbook.h"
#include "shell/language_texts.h"
#include "ui/qzr.h"
#include "ui/qzredit.h"

using platform::Control;

namespace {

const QString kFixedQuitQuestion = QStringLiteral("Willst du das Programm wirklich beenden?");

// The labels that show the question and its answers: the font menu changes these.
const char* const kQuestionAndAnswerLabels[] = {"Antwort_A", "Antwort_B", "Antwort_C", "Antwort_D",
                                                "Anz_FZ1",   "Anz_FZ2",   "Anz_FZ3"};

}  // namespace

void TForm1::bindShellHandlers() {
    auto onClick = [this](const char* name, void (TForm1::*handler)()) {
        form[QLatin1String(name)].onClick = [this, handler] { (this->*handler)(); };
    };
    onClick("Fragendateiauswaehlen1", &TForm1::Fragendateiauswaehlen1Click);
    onClick("Fragendateibearbeiten1", &TForm1::Fragendateibearbeiten1Click);
    onClick("Schriftart1", &TForm1::Schriftart1Click);
    onClick("Beende1", &TForm1::Beende1Click);
    onClick("Hilfe1", &TForm1::Hilfe1Click);
    onClick("HilfeMemo1", &TForm1::HilfeMemo1Click);
    onClick("anzeigen1", &TForm1::anzeigen1Click);
    onClick("speichern1", &TForm1::speichern1Click);
    onClick("laden1", &TForm1::laden1Click);
    onClick("Gewinnerliste", &TForm1::GewinnerlisteClick);
    form[QStringLiteral("NamenEingabe")].onKeyDown = [this](int key, bool shift) {
        NamenEingabeKeyDown(key, shift);
    };
    form[QStringLiteral("Copyright1")].onClick = [this] { openLinkAddress(); };
}

void TForm1::setCommandLineDefaults() {
    Settings& settings = program_.settings;
    settings.questionFileGiven = false;
    form[QStringLiteral("Fragendateiauswaehlen1")].enabled = true;
    settings.showRemainingCount = false;
    settings.nextQuestionJoker = true;
    settings.bestListEnabled = false;
    settings.bestListFile.clear();
    settings.silentNextChange = true;
    settings.keepUsedQuestions = false;
    Control& designerEntry = form[QStringLiteral("Fragendateibearbeiten1")];
    designerEntry.enabled = false;
    designerEntry.visible = false;
    form[QStringLiteral("Bestenliste2")].visible = false;
    settings.shortDisplay = false;
    settings.answersOnRequest = false;
    settings.languageSelected = false;
    settings.gamesPerPlayer = 0;
    program_.texts.assignDefaults();
}

void TForm1::readCommandLine() {
    setCommandLineDefaults();
    for (const QString& parameter : program_.services.commandLine()) {
        if (const auto option = parseSwitch(parameter)) applySwitch(option->letter, option->value);
    }
    Settings& settings = program_.settings;
    if (settings.languageSelected) {
        form[QStringLiteral("Click_Jo_Pub")].hint = settings.nextQuestionJoker
                                                        ? program_.texts.nextQuestionJokerHint
                                                        : program_.texts.audienceJokerHint;
    }
}

void TForm1::applySwitch(QChar letter, const QString& value) {
    Settings& settings = program_.settings;
    switch (letter.unicode()) {
        case u'B': {
            if (value.trimmed().isEmpty()) return;
            platform::toInteger(value.mid(0, 1));  // read, and nothing depends on it
            const int games = platform::toInteger(value.mid(1, 1));
            settings.gamesPerPlayer = games == 0 ? 1 : games;
            settings.bestListEnabled = true;
            form[QStringLiteral("Bestenliste2")].visible = true;
            form[QStringLiteral("Button_Ende")].visible = false;
            prepareBestList(value.mid(2));
            return;
        }
        case u'D':
            settings.questionFileGiven = true;
            program_.questions.questionFileName = value;
            form[QStringLiteral("Fragendateiauswaehlen1")].enabled = false;
            return;
        case u'E': {
            settings.languageSelected = true;
            // A code shorter than two characters is filled up with NUL characters, which no
            // line of the language file begins with.
            QString code = value.left(2).toUpper();
            while (code.size() < 2) code.append(QChar(u'\0'));
            settings.languageCode = code;
            loadLanguageTexts();
            return;
        }
        case u'F': {
            Control& designerEntry = form[QStringLiteral("Fragendateibearbeiten1")];
            designerEntry.enabled = true;
            designerEntry.visible = true;
            return;
        }
        case u'H':
            platform::checkPictureFile(value);
            form[QStringLiteral("Hintergrundbild")].picture = QFileInfo(value).absoluteFilePath();
            return;
        case u'J':
            settings.nextQuestionJoker = false;
            form[QStringLiteral("Click_Jo_Pub")].hint = QStringLiteral("Publikumsjoker");
            form[QStringLiteral("Publikumsjoker")].visible = true;
            return;
        case u'K':
            settings.shortDisplay = true;
            settings.shortDisplayTime = platform::toInteger(value);
            program_.game.shortDisplayCountdown = settings.shortDisplayTime;
            return;
        case u'N':
            settings.keepUsedQuestions = true;
            settings.showRemainingCount = true;
            return;
        case u'R':
            settings.showRemainingCount = true;
            return;
        case u'S':
            settings.answersOnRequest = true;
            if (!value.isEmpty()) platform::toInteger(value);  // read, and nothing depends on it
            return;
        case u'T':
            settings.celebrationFile = value;
            return;
        default:
            return;
    }
}

void TForm1::ResetFonts() {
    for (const char* name :
         {"Antwort_A", "Antwort_B", "Antwort_C", "Antwort_D", "Anz_FZ1", "Anz_FZ2", "Anz_FZ3",
          "Button_Frage", "Button_Richtig", "Button_aufhoeren", "Button_nochmal", "Button_Ende"}) {
        platform::Font& font = form[QLatin1String(name)].font;
        font.name = QStringLiteral("Arial");
        font.setPointSize(10);
    }
    for (const char* name : {"Gewinntafel", "Titelzeile"}) {
        form[QLatin1String(name)].font.name = QStringLiteral("Arial");
    }
}

void TForm1::Fragendateiauswaehlen1Click() {
    FormActivate();
}

void TForm1::Fragendateibearbeiten1Click() {
    form.hide();
    if (!designer_) return;
    designer_->form.show();
    // Called here rather than on the window's activation, which would come only after Öffnen.
    designer_->FormActivate();
    designer_->ffnen1Click();
}

void TForm1::Schriftart1Click() {
    const auto chosen = program_.services.fontDialog(form[QStringLiteral("Antwort_A")].font);
    if (!chosen) return;
    for (const char* name : kQuestionAndAnswerLabels) form[QLatin1String(name)].font = *chosen;
}

void TForm1::Beende1Click() {
    if (program_.services.confirm(kFixedQuitQuestion)) form.close();
}

void TForm1::Hilfe1Click() {
    form[QStringLiteral("HilfeMemo1")].visible = true;
}

void TForm1::HilfeMemo1Click() {
    form[QStringLiteral("HilfeMemo1")].visible = false;
}

void TForm1::openLinkAddress() {
    program_.services.shellOpen(handbookAddress());
}

void TForm1::dropDownBestList(DropDown dropDown) {
    if (dropDown == DropDown::Yes) ++form[QStringLiteral("Gewinnerliste")].dropDownRequests;
}

void TForm1::anzeigen1Click() {
    dropDownBestList(BestList::showList(form));
}

void TForm1::speichern1Click() {
    BestList::save(program_.settings.bestListFile, form);
}

void TForm1::laden1Click() {
    dropDownBestList(program_.bestList.load(program_.settings, form));
}

void TForm1::GewinnerlisteClick() {
    BestList::hideList(form);
}

void TForm1::NamenEingabeKeyDown(int key, bool /*shift*/) {
    if (key == BestList::kEnterKey) Button_nochmalClick();
}

void TForm1::prepareBestList(const QString& folder) {
    dropDownBestList(program_.bestList.PrepareBestListFile(folder, program_.settings, form));
}

void TForm1::loadLanguageTexts() {
    LoadLanguageTexts(program_.settings.languageCode, form, designer_->form, program_.texts,
                      QDir::currentPath(), program_.services.installedDataFolder());
}

void TForm1::refreshBestList() {
    form[QStringLiteral("Gewinnerliste")].visible = false;
    laden1Click();
}

void TForm1::enterIntoBestList(const QString& /*name*/, std::int32_t totalWinnings) {
    if (totalWinnings <= 0) return;
    dropDownBestList(program_.bestList.enterName(totalWinnings, program_.services.shortDate(),
                                                 program_.questions.topic, program_.settings,
                                                 form));
}
