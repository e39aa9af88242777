// Aiken: questions, answers "A." to "D." and the ANSWER line; no range, no line breaks.
#include "questions/exchange/aiken_format.h"

#include <gtest/gtest.h>

#include "exchange_fixtures.h"

using namespace Qt::StringLiterals;

namespace {

using exchange_test::findingTexts;
using exchange_test::fixture;
using exchange_test::question;

// The sample holds five questions, of which the last three are broken in different ways. Each
// finding starts with its line and question number; the one about the missing range concerns the
// whole file and has 0 for both. Questions without a range get 0 to 500000.
TEST(AikenReader, TakesCompleteQuestionsAndNamesTheBrokenOnes) {
    const exchange::ImportedQuestions imported = exchange::readAiken(fixture("sample.aiken.txt"));
    // The questions are indexed below, so a wrong number must end the test here.
    ASSERT_EQ(imported.set.questions.size(), 2U);
    EXPECT_EQ(imported.set.questions[0],
              question(u"Was ist die Hauptstadt von Italien?"_s, {}, {}, 0, 500000,
                       {u"0Mailand"_s, u"1Rom"_s, u"0Neapel"_s, u"0Turin"_s}));
    EXPECT_EQ(imported.set.questions[1].FZ2, u"bei klarem Wetter?");
    EXPECT_EQ(
        findingTexts(imported.findings),
        (QStringList{
            u"16 3 Warnung: Frage 3 übersprungen: sie hat 3 Antworten statt vier."_s,
            u"22 4 Warnung: Frage 4 übersprungen: die Zeile „ANSWER: …“ fehlt."_s,
            u"28 5 Warnung: Frage 5 übersprungen: die richtige Antwort „E“ gibt es nicht."_s,
            u"0 0 Warnung: Keine der 2 Fragen nennt Min und Max; sie gelten von 0 € bis 500.000 €."_s,
        }));
}

// The stray line costs the whole first question, though its four answers and ANSWER line are
// complete. Reading resumes at "Zwei?".
TEST(AikenReader, SkipsAQuestionWithAStrayLineAndGoesOnAfterIt) {
    const exchange::ImportedQuestions imported = exchange::readAiken(
        "Eins?\r\nA. a\r\nB. b\r\nirgendwas\r\nC. c\r\nD. d\r\nANSWER: A\r\n"
        "Zwei?\r\nA. a\r\nB. b\r\nC. c\r\nD. d\r\nANSWER: D\r\n");
    ASSERT_EQ(imported.set.questions.size(), 1U);
    EXPECT_EQ(imported.set.questions[0].FZ1, u"Zwei?");
    // Answers count from 1, so index 4 is D, and the leading 1 comes from "ANSWER: D".
    EXPECT_EQ(imported.set.questions[0].Antwort[4], u"1d");
    EXPECT_EQ(imported.findings[0].text,
              u"Frage 1 übersprungen: die Zeile „irgendwas“ ist weder Antwort noch ANSWER-Zeile.");
    EXPECT_EQ(imported.findings[0].line, 4);
}

// The question's texts are joined by a space, and so is the line break within an answer. The
// leading 0 and 1 are dropped; the 1 on the second answer becomes "ANSWER: B".
TEST(AikenWriter, WritesEachTextOnOneLineAndSaysWhatIsLost) {
    exchange::QuestionSet set;
    set.questions.push_back(question(u"Wer bellt?"_s, u"Ein Haustier"_s, {}, 100, 500,
                                     {u"0Katze"_s, u"1Hund"_s, u"0Maus"_s, u"0Kuh\r\nmit Kalb"_s}));
    // Has answers but no text in any of its three lines, so it must be left out and reported by
    // its place in the set.
    set.questions.push_back(question({}, {}, {}, 0, 100, {u"1a"_s, u"0b"_s, u"0c"_s, u"0d"_s}));
    const exchange::ExportedQuestions written = exchange::writeAiken(set);
    EXPECT_EQ(QString::fromUtf8(written.bytes),
              u"Wer bellt? Ein Haustier\r\nA. Katze\r\nB. Hund\r\nC. Maus\r\nD. Kuh mit Kalb\r\n"
              u"ANSWER: B\r\n\r\n"_s);
    ASSERT_EQ(written.findings.size(), 2);
    EXPECT_TRUE(written.findings[0].text.startsWith(u"Aiken kennt kein Min und Max"));
    EXPECT_EQ(written.findings[1].text, u"Frage 2 nicht geschrieben: sie hat keinen Fragetext.");
}

}  // namespace
