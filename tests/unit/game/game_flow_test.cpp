#include "game/game_flow.h"

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

Frage rightFirst() {
    Frage entry;
    entry.FZ1 = QStringLiteral("Frage");
    entry.Antwort[1] = QStringLiteral("1ja");
    for (int k = 2; k <= 4; ++k) entry.Antwort[k] = QStringLiteral("0nein");
    return entry;
}

// The second press finds no open question: it only hides the button again, and the level,
// the pointer's ride and the green box stay as the first press left them.
TEST(Evaluation, ASecondPressOfRichtigOnlyHidesTheButton) {
    GameFixture f;
    f.data.questionStore.at(1) = rightFirst();
    f.data.questionCount = 1;
    game::openQuestion(f.context);
    game::markAnswer(f.context, f.state.rightPosition);
    game::evaluateAnswer(f.context);
    ASSERT_EQ(f.state.level, 1);
    const int target = f.state.pointerTarget;

    f.controls.Button_Richtig.visible = true;
    f.controls.Antwort_B.visible = false;
    game::evaluateAnswer(f.context);
    EXPECT_FALSE(f.controls.Button_Richtig.visible);
    EXPECT_TRUE(f.controls.Antwort_B.visible);
    EXPECT_EQ(f.state.level, 1);
    EXPECT_EQ(f.state.pointerTarget, target);
    EXPECT_FALSE(f.controls.Timer2.enabled);
    EXPECT_TRUE(f.controls.Timer1.enabled);
}

// Marking needs an open question; a mark moves the yellow box and shows [Richtig ?] only
// while the winnings have not been taken.
TEST(Evaluation, MarkingFollowsTheOpenQuestionAndTakenWinnings) {
    GameFixture f;
    game::markAnswer(f.context, 2);
    EXPECT_FALSE(f.controls.BGelb.visible);
    f.state.questionOpen = true;
    game::markAnswer(f.context, 2);
    game::markAnswer(f.context, 3);
    EXPECT_FALSE(f.controls.BGelb.visible);
    EXPECT_TRUE(f.controls.CGelb.visible);
    EXPECT_EQ(f.state.markedPosition, 3);
    EXPECT_TRUE(f.controls.Button_Richtig.visible);
    f.controls.Button_Richtig.visible = false;
    f.state.winningsTaken = true;
    game::markAnswer(f.context, 4);
    EXPECT_TRUE(f.controls.DGelb.visible);
    EXPECT_FALSE(f.controls.Button_Richtig.visible);
}

}  // namespace
