/*
 * Sets the yellow and green boxes and the question flag by hand, lets showAnswerMarks derive the
 * marks, then compares all positions with a table of expected results. The parameterised suite
 * covers the marks being on, with a fresh fixture for each case so that no box stays visible from
 * the one before. A separate test covers the setting that turns them off.
 */
#include "game/answer_marks.h"

#include <gtest/gtest.h>

#include "game/answer_fields.h"
#include "game_fixture.h"

namespace {

using game::AnswerMark;

struct MarkCase {
    const char* what;
    int yellow;  // marked position, 0 for none
    int green;   // position shown green, 0 for none
    bool questionOpen;
    AnswerMark atYellow;
    AnswerMark atGreen;
};

class AnswerMarks : public ::testing::TestWithParam<MarkCase>, protected GameFixture {};

TEST_P(AnswerMarks, FollowWhatTheFieldsShow) {
    const MarkCase& c = GetParam();
    state.questionOpen = c.questionOpen;
    if (c.yellow) controls.yellowBox(c.yellow).visible = true;
    if (c.green) controls.greenBox(c.green).visible = true;
    game::showAnswerMarks(context);

    for (int position : game::kPositions) {
        // Green is looked at first, so when both boxes share a position, as in "marked right" with
        // 2 and 2, atGreen decides and atYellow is not used.
        const AnswerMark expected = position == c.green    ? c.atGreen
                                    : position == c.yellow ? c.atYellow
                                                           : AnswerMark::None;
        EXPECT_EQ(game::answerMark(controls, state, position), expected) << position;
        const platform::Control& symbol = controls.markSymbol(position);
        EXPECT_EQ(symbol.visible, expected != AnswerMark::None) << position;
        if (symbol.visible) {
            EXPECT_EQ(symbol.picture, game::markSymbolPicture(expected));
        }
        // The frame follows the yellow box alone: a position that is only green gets a symbol but
        // no frame.
        EXPECT_EQ(controls.markFrame(position).visible, position == c.yellow);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerMarks,
    ::testing::Values(
        MarkCase{"nothing marked", 0, 0, true, AnswerMark::None, AnswerMark::None},
        MarkCase{"marked", 3, 0, true, AnswerMark::Marked, AnswerMark::None},
        MarkCase{"marked right", 2, 2, false, AnswerMark::Right, AnswerMark::Right},
        MarkCase{"marked wrong", 1, 4, false, AnswerMark::Wrong, AnswerMark::Right},
        // Winnings taken with a question open: the right one shows, the mark is no verdict.
        MarkCase{"taken, still open", 1, 4, true, AnswerMark::Marked, AnswerMark::Right}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores here, so "taken, still open"
        // becomes "taken__still_open". Names must also stay unique after this replacement.
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(AnswerMarksOff, ShowNothingOverTheDesign) {
    GameFixture f;
    f.settings.clearMarks = false;
    // Same boxes and closed question as "marked wrong", so only the setting can account for the
    // missing marks.
    f.state.questionOpen = false;
    f.controls.yellowBox(1).visible = true;
    f.controls.greenBox(4).visible = true;
    game::showAnswerMarks(f.context);
    for (const platform::Control& c : f.window.controls()) {
        if (c.name.startsWith(QLatin1String("mark"))) {
            EXPECT_FALSE(c.visible) << c.name.toStdString();
        }
    }
}

}  // namespace
