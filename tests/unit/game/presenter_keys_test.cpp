/*
 * Presses keys through presenterKeyDown and checks which control receives the click, without
 * running any game action. The fixture swaps the handlers of the window's controls for a recorder
 * that appends the control's name to one shared list. Tests set visibility and the question state,
 * press a key and compare that list, clearing it between presses whose clicks must be told apart.
 */
#include "game/presenter_keys.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "game_fixture.h"

namespace {

using game::presenterKeyDown;

// Every control a key can click records the click, whatever its own handler would do.
class PresenterKeys : public ::testing::Test, protected GameFixture {
  protected:
    PresenterKeys() {
        window.visible = true;
        // Timers are skipped. Dropping onClick leaves the mouse-down recorder as the one thing a
        // click triggers, so a click adds exactly one name and leaves the game state alone.
        for (platform::Control& c : window.controls()) {
            if (c.kind == platform::ControlKind::Timer) continue;
            c.onClick = nullptr;
            c.onMouseDown = [this, &c](const platform::MouseEvent&) { clicked << c.name; };
        }
    }
    QStringList clicked;
};

TEST_F(PresenterKeys, EachKeyClicksItsControlAsThePlayerReadsTheScreen) {
    controls.Button_Richtig.visible = true;
    controls.Button_nochmal.visible = true;
    // B and C cross over: key B must reach Click_C and key C must reach Click_B. The two buttons
    // made visible above are needed because a hidden control takes no click.
    const std::pair<int, const char*> cases[] = {
        {'A', "Click_A"},          {'B', "Click_C"},        {'C', "Click_B"},
        {'D', "Click_D"},          {13, "Button_Richtig"},  {'F', "Button_Frage"},
        {'G', "Button_aufhoeren"}, {'1', "Click_Jo_50"},    {'2', "Click_Jo_Tel"},
        {'3', "Click_Jo_Pub"},     {'N', "Button_nochmal"},
    };
    for (const auto& [key, name] : cases) {
        clicked.clear();
        EXPECT_TRUE(presenterKeyDown(controls, state, key)) << key;
        EXPECT_EQ(clicked, QStringList{QLatin1String(name)}) << key;
    }
}

TEST_F(PresenterKeys, ReturnAndPageDownTakeTheButtonInFrontOrTheNextStep) {
    // Answers on request: [Antworten] lies in front of [Richtig ?].
    controls.Button_Richtig.visible = true;
    controls.Antwortenanzeiger.visible = true;
    presenterKeyDown(controls, state, 13);
    EXPECT_EQ(clicked, QStringList{QStringLiteral("Antwortenanzeiger")});

    clicked.clear();
    controls.Antwortenanzeiger.visible = false;
    // Button_Richtig is still visible here, so the closed question alone sends Page Down (34) to
    // Button_Frage. Reopening it below sends the same key to Button_Richtig.
    state.questionOpen = false;
    presenterKeyDown(controls, state, 34);
    EXPECT_EQ(clicked, QStringList{QStringLiteral("Button_Frage")});

    clicked.clear();
    state.questionOpen = true;
    presenterKeyDown(controls, state, 34);
    EXPECT_EQ(clicked, QStringList{QStringLiteral("Button_Richtig")});
}

TEST_F(PresenterKeys, AKeyDoesNothingWhereAClickCouldNot) {
    // Hidden, disabled, covered by the help text, or the window not shown.
    controls.Button_Richtig.visible = false;
    presenterKeyDown(controls, state, 13);
    controls.Button_Frage.enabled = false;
    presenterKeyDown(controls, state, 'F');
    controls.HilfeMemo1.visible = true;
    presenterKeyDown(controls, state, 'A');
    // The help text is hidden again so that the invisible window is the only obstacle left for G.
    // The list is never cleared in this test, so one stray click from any of the four presses
    // fails it.
    controls.HilfeMemo1.visible = false;
    window.visible = false;
    presenterKeyDown(controls, state, 'G');
    EXPECT_TRUE(clicked.isEmpty()) << clicked.join(u' ').toStdString();
}

TEST_F(PresenterKeys, WindowKeysBlankAndSwitchFullScreenAndOtherKeysAreLeftAlone) {
    EXPECT_TRUE(presenterKeyDown(controls, state, 190));
    EXPECT_TRUE(window.blanked);
    presenterKeyDown(controls, state, 122);
    EXPECT_TRUE(window.fullScreen);
    // The window is blanked and full screen at this point, and Escape (27) is pressed twice before
    // full screen is expected to be off.
    presenterKeyDown(controls, state, 27);
    presenterKeyDown(controls, state, 27);
    EXPECT_FALSE(window.fullScreen);
    // False tells the caller that the key was not handled. The braces turn the letters into int,
    // since the list needs a single element type.
    for (int other : {int{'E'}, int{'Z'}, int{'4'}, 32, 9, 33})
        EXPECT_FALSE(presenterKeyDown(controls, state, other));
    EXPECT_TRUE(clicked.isEmpty());
}

}  // namespace
