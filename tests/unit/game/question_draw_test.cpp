/*
 * Follows a question from the store to the window: collecting the candidates for an amount,
 * shuffling the answers, building the caption, and finally DrawQuestion, which joins these steps.
 * The first tests call the steps directly on hand-made data, the last one runs them through the
 * game fixture. Answers carry a leading marker digit in the store, and much of the checking
 * concerns where that digit is removed, changed or kept.
 */
#include "game/question_draw.h"

#include <gtest/gtest.h>

#include <QSet>

#include "game/question_caption.h"
#include "game_fixture.h"

namespace {

using game::collectCandidates;
using game::placeAnswers;

// Builds an entry whose right answer is always number 1. The first character of each answer is its
// marker, 1 for right and 0 for wrong, and the rest is the text to show. Answers are numbered from
// 1.
Frage question(const QString& text, std::int32_t min, std::int32_t max, bool used = false) {
    Frage entry;
    entry.FZ1 = text;
    entry.Min = min;
    entry.Max = max;
    entry.Used = used;
    entry.Antwort[1] = QStringLiteral("1richtig");
    entry.Antwort[2] = QStringLiteral("0falsch a");
    entry.Antwort[3] = QStringLiteral("0falsch b");
    entry.Antwort[4] = QStringLiteral("0falsch c");
    return entry;
}

// Both ends of a range are inclusive: for 1000, the ranges 1000 to 2000 and 500 to 1000 both
// qualify. The reversed range 2000 to 500 never matches. Nr keeps the place in the store, so the
// candidates 1, 2 and 3 carry 1, 3 and 6.
TEST(CollectCandidates, TakesUnusedQuestionsWhoseRangeHoldsTheAmountInStoreOrder) {
    QuestionData data;
    data.questionStore.at(1) = question(QStringLiteral("unten"), 0, 1000);
    data.questionStore.at(2) = question(QStringLiteral("benutzt"), 0, 1000, true);
    data.questionStore.at(3) = question(QStringLiteral("Min am Betrag"), 1000, 2000);
    data.questionStore.at(4) = question(QStringLiteral("verdreht"), 2000, 500);
    data.questionStore.at(5) = question(QStringLiteral("zu hoch"), 2000, 4000);
    data.questionStore.at(6) = question(QStringLiteral("Max am Betrag"), 500, 1000);
    data.questionStore.at(7) = question(QStringLiteral("aus"), 2000000, 2000000);
    // Beyond the count: never looked at.
    data.questionStore.at(8) = question(QStringLiteral("dahinter"), 0, 1000000);
    data.questionCount = 7;

    ASSERT_EQ(collectCandidates(data, 1000), 3);
    EXPECT_EQ(data.candidateList.at(1).FZ1, u"unten");
    EXPECT_EQ(data.candidateList.at(1).Nr, 1);
    EXPECT_EQ(data.candidateList.at(2).FZ1, u"Min am Betrag");
    EXPECT_EQ(data.candidateList.at(2).Nr, 3);
    EXPECT_EQ(data.candidateList.at(3).FZ1, u"Max am Betrag");
    EXPECT_EQ(data.candidateList.at(3).Nr, 6);
    // Every unused entry counts, whatever its range.
    EXPECT_EQ(data.remainingCount, 6);
}

TEST(PlaceAnswers, EveryOrderComesUpAndTheStoreMarkersAreLeftToTheCopy) {
    QSet<QString> orders;
    platform::RandomSource random;
    for (int seed = 0; seed < 2000; ++seed) {
        random.setSeed(static_cast<std::uint32_t>(seed));
        Frage copy = question(QStringLiteral("q"), 0, 0);
        // placeAnswers changes the array it is given, raising each marker by two: 1 becomes 3 and
        // 0 becomes 2. Callers must therefore pass a copy if the store is to stay as it is.
        const auto placed = placeAnswers(random, copy.Antwort);
        // texts counts from 0 but rightPosition from 1, hence the subtraction.
        ASSERT_EQ(placed.texts[placed.rightPosition - 1], u"richtig");
        orders.insert(placed.texts[0] + u'|' + placed.texts[1] + u'|' + placed.texts[2]);
        EXPECT_TRUE(copy.Antwort[1].startsWith(u'3'));
        for (int k = 2; k <= 4; ++k) EXPECT_TRUE(copy.Antwort[k].startsWith(u'2'));
    }
    // Four answers have 4 x 3 x 2 x 1 = 24 orders. Three texts are enough to identify one, as the
    // fourth follows from them.
    EXPECT_EQ(orders.size(), 24);
}

TEST(PlaceAnswers, TheLastPositionGettingARightAnswerWinsAndNoneLeavesZero) {
    platform::RandomSource random;
    Answers two;
    two[1] = QStringLiteral("1a");
    two[2] = QStringLiteral("1b");
    two[3] = QStringLiteral("0c");
    two[4] = QStringLiteral("0d");
    const auto placed = placeAnswers(random, two);
    // Finds the highest position holding a right text, whatever the shuffle did: for b, c, a, d it
    // ends at 3.
    int last = 0;
    for (int position = 1; position <= 4; ++position) {
        if (placed.texts[position - 1] == u"a" || placed.texts[position - 1] == u"b")
            last = position;
    }
    EXPECT_EQ(placed.rightPosition, last);

    Answers none;
    for (QString& answer : none) answer = QStringLiteral("0");
    EXPECT_EQ(placeAnswers(random, none).rightPosition, 0);
}

TEST(PlaceAnswers, CutsTheTextAfterTwoHundredCharacters) {
    platform::RandomSource random;
    Answers answers;
    // 251 characters go in. The marker is dropped and the remaining 250 are cut to 200.
    for (QString& answer : answers) answer = QStringLiteral("0") + QString(250, u'x');
    for (const QString& text : placeAnswers(random, answers).texts) EXPECT_EQ(text.size(), 200);
}

struct CaptionCase {
    const char16_t* line1;
    const char16_t* line2;
    const char16_t* line3;
    const char16_t* caption;
};

TEST(QuestionCaption, DropsLeadingBlanksAndBreaksThenTrailingBlanksThenTrailingBreaks) {
    // Order matters in the fifth case: the joined text ends in a break and three blanks. Those
    // blanks go first, then the break, and the two blanks after "Mitte" remain because blanks are
    // not looked for again.
    const CaptionCase cases[] = {
        {u"", u"", u"", u""},
        {u"Eine Zeile", u"", u"", u"Eine Zeile"},
        {u"", u"", u"  Unten", u"Unten"},
        {u"  Oben ", u"Mitte", u"", u"Oben \r\nMitte"},
        // Blanks before a trailing break stay.
        {u"Oben", u"Mitte  ", u"   ", u"Oben\r\nMitte  "},
        {u"  ", u" Zweite", u"Dritte  ", u"Zweite\r\nDritte"},
    };
    for (const CaptionCase& c : cases) {
        EXPECT_EQ(game::questionCaption(QString::fromUtf16(c.line1), QString::fromUtf16(c.line2),
                                        QString::fromUtf16(c.line3)),
                  QString::fromUtf16(c.caption))
            << QString::fromUtf16(c.line1).toStdString();
    }
}

TEST(QuestionCaption, ShowsAtMostElevenCharactersOfTheThirdLineAfterTwoFullOnes) {
    const QString full(120, u'a');
    const QString caption = game::questionCaption(full, full, QString(120, u'c'));
    // The whole caption is limited to 255 characters. Two full lines with their two-character
    // breaks take 120 + 2 + 120 + 2 = 244, which leaves 11 for the third.
    EXPECT_EQ(caption.size(), 255);
    EXPECT_EQ(caption.count(u'c'), 11);
}

// A draw through the window: the store keeps its markers, the drawn entry is used, the work
// question holds the trimmed answers in the shown order, and the labels lose their strike-out.
TEST(DrawQuestion, ShowsTheDrawnQuestionAndMarksItUsed) {
    GameFixture f;
    f.settings.showRemainingCount = true;
    QuestionData& data = f.data;
    const forms::Form1Controls& window = f.controls;

    // The range 0 to 0 must hold the amount of a game just started, or this single entry would not
    // be a candidate.
    Frage entry = question(QStringLiteral("  Frage  "), 0, 0);
    entry.Antwort[2] = QStringLiteral("0 mit Rand \r\n");
    data.questionStore.at(1) = entry;
    data.questionCount = 1;
    data.topic = QStringLiteral("Thema");
    window.Antwort_C.font.set(platform::FontStyle::StrikeOut, true);
    // Italic is set beside the strike-out to show that the draw clears that one style and keeps
    // the others.
    window.Antwort_C.font.set(platform::FontStyle::Italic, true);

    game::DrawQuestion(f.context);

    EXPECT_TRUE(data.questionStore.at(1).Used);
    EXPECT_EQ(data.questionStore.at(1).Antwort, entry.Antwort);
    // The empty lines' breaks go after the trailing blanks were looked for: those stay.
    EXPECT_EQ(window.Anz_FZ1.caption, u"Frage  ");
    // The count still includes the question being drawn: it reads 1 although the entry is already
    // used by now.
    EXPECT_EQ(window.form.caption, u"Kwislaro, Thema, 1 Fragen");
    QSet<QString> shown;
    for (int position = 1; position <= 4; ++position) {
        const QString caption = window.answerLabel(position).caption;
        EXPECT_EQ(data.workQuestion.Antwort[position], caption);
        shown.insert(caption);
    }
    // The order is random, so the labels are compared as a set. "0 mit Rand \r\n" has lost its
    // marker, the blanks around it and the break.
    EXPECT_EQ(shown, (QSet<QString>{QStringLiteral("richtig"), QStringLiteral("mit Rand"),
                                    QStringLiteral("falsch b"), QStringLiteral("falsch c")}));
    EXPECT_EQ(data.workQuestion.Antwort[f.state.rightPosition], u"richtig");
    EXPECT_FALSE(window.Antwort_C.font.has(platform::FontStyle::StrikeOut));
    EXPECT_TRUE(window.Antwort_C.font.has(platform::FontStyle::Italic));
}

}  // namespace
