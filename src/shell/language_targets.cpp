#include "shell/language_targets.h"

#include <array>

namespace {

enum class Window { Game, Designer };
enum class Property { Caption, Hint, WindowCaption, TextVariable };

struct Target {
    int key;
    Property property;
    Window window;
    const char* control;
    QString Texts::*variable;
};

constexpr Target caption(int key, Window window, const char* control) {
    return {key, Property::Caption, window, control, nullptr};
}
constexpr Target hint(int key, const char* control) {
    return {key, Property::Hint, Window::Game, control, nullptr};
}
constexpr Target variable(int key, QString Texts::*field) {
    return {key, Property::TextVariable, Window::Game, nullptr, field};
}

constexpr Window kGame = Window::Game;
constexpr Window kDesigner = Window::Designer;

// Key 1003 has two targets: the button now, and the variable for the ends of later games.
const std::array kTargets = {
    caption(1000, kGame, "Button_Frage"),
    caption(1001, kGame, "Antwortenanzeiger"),
    caption(1002, kGame, "Button_aufhoeren"),
    caption(1003, kGame, "Button_nochmal"),
    variable(1003, &Texts::againCaption),
    caption(1004, kGame, "Button_Ende"),
    caption(1005, kGame, "Button_Richtig"),
    variable(1006, &Texts::enterNameCaption),
    hint(1011, "Click_Jo_50"),
    hint(1012, "Click_Jo_Tel"),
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
    Target{1050, Property::WindowCaption, kGame, nullptr, nullptr},
    caption(1100, kGame, "Datei1"),
    caption(1101, kGame, "Fragendateiauswaehlen1"),
    caption(1102, kGame, "Fragendateibearbeiten1"),
    caption(1103, kGame, "Schriftart1"),
    caption(1104, kGame, "Beende1"),
    caption(1200, kGame, "Bestenliste2"),
    caption(1201, kGame, "anzeigen1"),
    caption(1202, kGame, "speichern1"),
    caption(1203, kGame, "laden1"),
    caption(1300, kGame, "Hilfe1"),
    caption(1400, kDesigner, "Datei1"),
    caption(1401, kDesigner, "ffnen1"),
    caption(1402, kDesigner, "Importieren1"),
    caption(1403, kDesigner, "Speichern1"),
    caption(1404, kDesigner, "Speichernunter1"),
    caption(1405, kDesigner, "Beenden1"),
    caption(1500, kDesigner, "HilfeFragendesigner"),
    variable(2001, &Texts::designerLeaveLine1),
    variable(2002, &Texts::designerLeaveLine2),
    variable(2011, &Texts::exportSpreadsheet),
    variable(2012, &Texts::exportVersion5),
    caption(2101, kDesigner, "Label1"),
    caption(2102, kDesigner, "Label6"),
    caption(2103, kDesigner, "Label7"),
    caption(2104, kDesigner, "Label5"),
    // Texts of the game window beyond the original set.
    caption(3001, kGame, "viewMenu"),
    caption(3002, kGame, "fullScreenItem"),
    caption(3003, kGame, "clearMarksItem"),
    caption(3004, kGame, "rankingItem"),
    caption(3005, kGame, "rankingPrintItem"),
    caption(3006, kGame, "rankingPdfItem"),
    variable(3010, &Texts::rankingTitle),
    variable(3011, &Texts::rankingPlace),
    variable(3012, &Texts::rankingName),
    variable(3013, &Texts::rankingAmount),
    variable(3014, &Texts::rankingDate),
};

}  // namespace

void applyLanguageText(int key, const QString& text, LanguageTargets& targets) {
    for (const Target& target : kTargets) {
        if (target.key != key) continue;
        platform::Form& form =
            target.window == Window::Game ? targets.gameWindow : targets.designerWindow;
        switch (target.property) {
            case Property::Caption:
                form[QLatin1String(target.control)].caption = text;
                break;
            case Property::Hint:
                form[QLatin1String(target.control)].hint = text;
                break;
            case Property::WindowCaption:
                form.caption = text;
                break;
            case Property::TextVariable:
                targets.texts.*target.variable = text;
                break;
        }
    }
}
