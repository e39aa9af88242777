/*
 * Maps the key numbers of the language file to the places where their texts are shown or stored.
 * targetsOf builds a table that pairs each key with a control or a member of Texts, and
 * applyLanguageText walks the whole table and writes the text to every entry with that key. The
 * table is built afresh on each call and holds pointers to the controls, so it copies no window
 * state. A new translatable text needs an entry here, and a key listed twice is written twice.
 */
#include "shell/language_targets.h"

#include <vector>

namespace {

// Decides which member of Target is used and where the text is written, so each value needs its
// own case in applyLanguageText.
enum class Property { Caption, Hint, WindowCaption, TextVariable };

// One row of the table. Caption and Hint need control, TextVariable needs variable, and
// WindowCaption needs neither, because the window is reached through LanguageTargets. The pointer
// that a property does not use stays null, so a row with the wrong property would lead to a null
// pointer being followed.
struct Target {
    int key;
    Property property;
    platform::Control* control = nullptr;
    // A pointer to a member, not to a string: it names a field of Texts without needing an object,
    // which applyLanguageText supplies later.
    QString Texts::*variable = nullptr;
};

// The control is taken by reference and its address kept, so it must outlive the row.
Target caption(int key, platform::Control& control) {
    return {key, Property::Caption, &control};
}
Target hint(int key, platform::Control& control) {
    return {key, Property::Hint, &control};
}
// The control is passed as null only to reach the fourth member of the aggregate.
Target variable(int key, QString Texts::*field) {
    return {key, Property::TextVariable, nullptr, field};
}

// Key 1003 has two targets: the button now, and the variable for the ends of later games.
std::vector<Target> targetsOf(const forms::Form1Controls& game,
                              const forms::Form2Controls& designer) {
    // The order of rows does not matter for the result, since the search never stops early. Keys
    // 3202 and 3204 also appear twice, like 1003: the text for 3202 goes to the menu item at once
    // and to classStartItem. Key 1050 is written out as a Target because it has neither control
    // nor variable.
    return {
        caption(1000, game.Button_Frage),
        caption(1001, game.Antwortenanzeiger),
        caption(1002, game.Button_aufhoeren),
        caption(1003, game.Button_nochmal),
        variable(1003, &Texts::againCaption),
        caption(1004, game.Button_Ende),
        caption(1005, game.Button_Richtig),
        variable(1006, &Texts::enterNameCaption),
        hint(1011, game.Click_Jo_50),
        hint(1012, game.Click_Jo_Tel),
        variable(1013, &Texts::audienceJokerHint),
        variable(1014, &Texts::nextQuestionJokerHint),
        variable(1021, &Texts::newPlayerCaption),
        variable(1022, &Texts::namePrompt),
        variable(1023, &Texts::quitQuestion),
        variable(1024, &Texts::totalPrefix),
        variable(1025, &Texts::noQuestionsLine1),
        variable(1026, &Texts::noQuestionsLine2),
        variable(1027, &Texts::questionErrorPrefix),
        variable(1028, &Texts::remainingSuffix),
        Target{1050, Property::WindowCaption},
        caption(1100, game.Datei1),
        caption(1101, game.Fragendateiauswaehlen1),
        caption(1102, game.Fragendateibearbeiten1),
        caption(1103, game.Schriftart1),
        caption(1104, game.Beende1),
        caption(1200, game.Bestenliste2),
        caption(1201, game.anzeigen1),
        caption(1202, game.speichern1),
        caption(1203, game.laden1),
        caption(1300, game.Hilfe1),
        caption(1400, designer.Datei1),
        caption(1401, designer.ffnen1),
        caption(1402, designer.Importieren1),
        caption(1403, designer.Speichern1),
        caption(1404, designer.Speichernunter1),
        caption(1405, designer.Beenden1),
        caption(1500, designer.HilfeFragendesigner),
        variable(2001, &Texts::designerLeaveLine1),
        variable(2002, &Texts::designerLeaveLine2),
        variable(2011, &Texts::exportSpreadsheet),
        variable(2012, &Texts::exportVersion5),
        caption(2101, designer.Label1),
        caption(2102, designer.Label6),
        caption(2103, designer.Label7),
        caption(2104, designer.Label5),
        // Texts of the game window beyond the original set.
        caption(3001, game.viewMenu),
        caption(3002, game.fullScreenItem),
        caption(3003, game.clearMarksItem),
        caption(3004, game.rankingItem),
        caption(3005, game.rankingPrintItem),
        caption(3006, game.rankingPdfItem),
        variable(3010, &Texts::rankingTitle),
        variable(3011, &Texts::rankingPlace),
        variable(3012, &Texts::rankingName),
        variable(3013, &Texts::rankingAmount),
        variable(3014, &Texts::rankingDate),
        // The class mode. Two captions it switches keep the key's text for when it switches
        // back.
        caption(3201, game.classMenu.Klasse1),
        caption(3202, game.classMenu.KlassenmodusStarten1),
        variable(3202, &Texts::classStartItem),
        variable(3203, &Texts::classStopItem),
        caption(3204, game.classMenu.AnmeldungZeigen1),
        variable(3204, &Texts::classShowJoinItem),
        variable(3205, &Texts::classHideJoinItem),
        caption(3206, game.classMenu.AbstimmungSchliessen1),
        caption(3207, game.classMenu.Klassenrangliste1),
        caption(3208, game.classMenu.NameEntfernen1),
        caption(3209, game.classMenu.AlleSpielenMit1),
        caption(3210, game.classMenu.EigeneNamen1),
        caption(3211, game.AuswertungSpeichern1),
        caption(3220, game.classroom.Klasse_Titel),
        variable(3222, &Texts::classOnePhone),
        variable(3223, &Texts::classPhones),
        variable(3224, &Texts::classMoreNames),
        variable(3225, &Texts::classVotedCount),
        variable(3230, &Texts::classVoting),
        variable(3231, &Texts::classVotedOne),
        variable(3232, &Texts::classVotedMany),
        variable(3240, &Texts::classRankingTitle),
        variable(3241, &Texts::classPoints),
        variable(3250, &Texts::classUnavailable),
        variable(3251, &Texts::classCannotStart),
        variable(3252, &Texts::classPortUnavailable),
        variable(3253, &Texts::classRemoveTitle),
        variable(3254, &Texts::classRemoveHeading),
        variable(3255, &Texts::classRemoveButton),
        variable(3256, &Texts::classNobodyJoined),
        variable(3257, &Texts::classNoVoteYet),
        variable(3258, &Texts::classEvaluationTitle),
        variable(3259, &Texts::classEvaluation),
        // The shared best list's save.
        variable(3301, &Texts::bestListSaving),
        variable(3302, &Texts::bestListKeptForLater),
        variable(3303, &Texts::bestListNotSaved),
        // Texts of the designer window beyond the original set.
        caption(3101, designer.Pruefen1),
        caption(3102, designer.learningPlatformExport),
        caption(3103, designer.Drucken1),
        caption(3104, designer.AlsPDFspeichern1),
        caption(3105, designer.Bearbeiten1),
        caption(3106, designer.Rueckgaengig1),
        caption(3107, designer.Wiederholen1),
    };
}

}  // namespace

// The text is written exactly as given, even an empty one; readLanguageBlocks is what holds empty
// texts back. Since each write replaces the old value, the later of two texts for the same key
// stays.
void applyLanguageText(int key, const QString& text, LanguageTargets& targets) {
    for (const Target& target : targetsOf(targets.gameWindow, targets.designerWindow)) {
        // Rows are skipped, not searched for a first hit. Leaving the loop after one match would
        // fill the button for key 1003 but leave againCaption with its old text.
        if (target.key != key) continue;
        switch (target.property) {
            case Property::Caption:
                // The break leaves only the switch, so the loop goes on to further rows with the
                // same key.
                target.control->caption = text;
                break;
            case Property::Hint:
                target.control->hint = text;
                break;
            case Property::WindowCaption:
                // The only property whose place is fixed here: it goes to the game window, and the
                // designer's window caption has no key.
                targets.gameWindow.form.caption = text;
                break;
            case Property::TextVariable:
                // Joins the member pointer from the table to the Texts object of the caller, so
                // the change is seen wherever that object is used.
                targets.texts.*target.variable = text;
                break;
        }
    }
}
