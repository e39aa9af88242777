// GIFT: the learning platform's own export, hand-written files, and what the writer puts down.
#include "questions/exchange/gift_format.h"

#include <gtest/gtest.h>

#include "exchange_fixtures.h"

using namespace Qt::StringLiterals;

namespace {

using exchange::readGift;
using exchange::writeGift;
using exchange_test::findingTexts;
using exchange_test::fixture;
using exchange_test::question;

// A text with GIFT's escapes, the way the writer puts it down through exchange::giftEscapeFor.
QString giftEscaped(QStringView text) {
    QString escaped;
    for (const QChar c : text) {
        // Works on single UTF-16 units; one without an escape is copied unchanged.
        if (const std::optional<QByteArrayView> escape = exchange::giftEscapeFor(c.unicode())) {
            escaped.append(QLatin1StringView(*escape));
        } else {
            escaped.append(c);
        }
    }
    return escaped;
}

TEST(GiftReader, TakesTheMultipleChoiceOfAPlatformExportAndNamesEverythingElse) {
    const exchange::ImportedQuestions imported = readGift(fixture("platform_export.gift"));
    EXPECT_EQ(imported.set.topic, u"Erdkunde");
    // The file holds nine questions: 1 and 3 are taken, the other seven each leave a finding
    // below.
    ASSERT_EQ(imported.set.questions.size(), 2U);
    EXPECT_EQ(imported.set.questions[0],
              question(u"Was ist die Hauptstadt von Frankreich?"_s, {}, {}, 0, 500000,
                       {u"1Paris"_s, u"0Lyon"_s, u"0Marseille"_s, u"0Nizza & Cannes"_s}));
    // Weights of 0 and 100 percent are plain wrong and right; the escaped colon is a colon.
    EXPECT_EQ(imported.set.questions[1],
              question(u"Welcher Fluss fließt durch Köln:"_s, u"Rhein oder Main?"_s, {}, 0, 500000,
                       {u"0Main"_s, u"1Rhein"_s, u"0Elbe"_s, u"0Donau"_s}));
    // Compared as a whole, so the order counts and an extra finding fails. Each text begins with
    // the line and the question number; 0 0 marks the last finding, which concerns the whole file.
    // Skipped questions are counted too, which is why the numbers run to 9.
    EXPECT_EQ(
        findingTexts(imported.findings),
        (QStringList{
            u"16 2 Warnung: Frage 2 übersprungen: eine Wahr/Falsch-Frage."_s,
            u"29 4 Warnung: Frage 4 übersprungen: Antworten mit Teilpunkten."_s,
            u"38 5 Warnung: Frage 5 übersprungen: eine Kurzantwort-Frage (nur Antworten mit =)."_s,
            u"45 6 Warnung: Frage 6 übersprungen: eine Zahlen-Frage."_s,
            u"49 7 Warnung: Frage 7 übersprungen: eine Zuordnungsfrage."_s,
            u"57 8 Warnung: Frage 8 übersprungen: eine Freitext-Frage."_s,
            u"61 9 Warnung: Frage 9 übersprungen: sie hat 5 Antworten statt vier."_s,
            u"0 0 Warnung: Keine der 2 Fragen nennt Min und Max; sie gelten von 0 € bis 500.000 €."_s,
        }));
}

TEST(GiftReader, ReadsHandWrittenQuestionsWithEscapesAndLineBreaks) {
    const exchange::ImportedQuestions imported = readGift(fixture("hand_written.gift"));
    ASSERT_EQ(imported.set.questions.size(), 3U);
    // Antwort is indexed from 1 and an entry starts with its mark: this is the third answer, 4,
    // marked right, not the number 14.
    EXPECT_EQ(imported.set.questions[0].Antwort[3], u"14");
    EXPECT_EQ(imported.set.questions[1].FZ1, u"Was bedeutet { } = ~ # : in GIFT?");
    // A line break splits the question into FZ1 and FZ2, but inside an answer it stays, as CR LF.
    EXPECT_EQ(imported.set.questions[2],
              question(u"Zeile eins"_s, u"Zeile zwei"_s, {}, 0, 500000,
                       {u"1rechts\r\nmit Umbruch"_s, u"0links"_s, u"0oben"_s, u"0unten"_s}));
    const QStringList findings = findingTexts(imported.findings);
    EXPECT_TRUE(
        findings.contains(u"10 4 Warnung: Frage 4 übersprungen: eine Wahr/Falsch-Frage."_s));
    EXPECT_TRUE(findings.contains(
        u"12 5 Warnung: Frage 5 übersprungen: eine Lückentext-Frage (Text nach den Antworten)."_s));
}

TEST(GiftReader, SkipsWhatIsNoQuestionOfFourWithOneRight) {
    // gift is a std::string so that a row can be put together from parts, such as the one with 400
    // letters, more than the 3 * 120 = 360 characters that three lines hold.
    struct Case {
        std::string gift;
        const char* reason;
    };
    const Case cases[] = {
        {"Drei? {=a ~b ~c}", "sie hat 3 Antworten statt vier"},
        {"Keine? {~a ~b ~c ~d}", "keine Antwort ist als richtig markiert"},
        {"Zwei? {=a =b ~c ~d}", "2 Antworten sind als richtig markiert"},
        {"Nur Text ohne Antworten", "sie hat keine Antworten in { }"},
        {"Offen {=a ~b ~c ~d", "die Klammer } nach den Antworten fehlt"},
        {"::Name ohne Ende {=a ~b ~c ~d}", "der Name ist nicht mit :: beendet"},
        {"Lose {a =b ~c ~d ~e}", "die Antworten beginnen nicht mit = oder ~"},
        {"Lang " + std::string(400, 'x') + " {=a ~b ~c ~d}",
         "der Fragetext passt nicht in drei Zeilen zu je 120 Zeichen"},
    };
    for (const Case& c : cases) {
        const exchange::ImportedQuestions imported = readGift(QByteArray::fromStdString(c.gift));
        EXPECT_TRUE(imported.set.questions.empty()) << c.gift;
        ASSERT_FALSE(imported.findings.isEmpty()) << c.gift;
        // Each text is a file of its own, so its question is number 1. The sentence must match in
        // full, up to the full stop.
        EXPECT_EQ(imported.findings[0].text,
                  u"Frage 1 übersprungen: "_s + QString::fromUtf8(c.reason) + u'.')
            << c.gift;
    }
}

TEST(GiftReader, TakesTheRangeFromItsNoteAndWrapsALongQuestion) {
    const QByteArray gift =
        "// kwislaro: Min=1000 Max=64000\n" + QByteArray(140, 'y') + " und mehr {=a ~b ~c ~d}\n";
    const exchange::ImportedQuestions imported = readGift(gift);
    ASSERT_EQ(imported.set.questions.size(), 1U);
    const Frage& taken = imported.set.questions[0];
    EXPECT_EQ(taken.Min, 1000);
    EXPECT_EQ(taken.Max, 64000);
    // 140 letters without a blank cannot wrap between words, so the line breaks hard at 120 and
    // the other 20 open FZ2.
    EXPECT_EQ(taken.FZ1, QString(120, u'y'));
    EXPECT_EQ(taken.FZ2, QString(20, u'y') + u" und mehr"_s);
    // The note gives the range, so the warning about a missing Min and Max must not come.
    EXPECT_TRUE(imported.findings.isEmpty());
}

TEST(GiftReader, ReadsAFileInTheOldWindowsCodePageWithAWarning) {
    // The byte F6 cannot occur in UTF-8, so the text has to be read in the old code page. The
    // literal is split after DF because the hex escape would otherwise take in the e that follows.
    const exchange::ImportedQuestions imported = readGift(
        "Gr\xF6\xDF"
        "e? {=a ~b ~c ~\xE4}");
    ASSERT_EQ(imported.set.questions.size(), 1U);
    EXPECT_EQ(imported.set.questions[0].FZ1, u"Größe?");
    EXPECT_EQ(imported.set.questions[0].Antwort[4], u"0ä");
    EXPECT_TRUE(imported.findings[0].text.contains(u"Windows-1252"));
}

TEST(GiftEscapes, GoBothWays) {
    EXPECT_EQ(giftEscaped(u"a=b~c#d{e}f:g\\h"), u"a\\=b\\~c\\#d\\{e\\}f\\:g\\\\h");
    // An escaped n turns into a line break, while the backslash before q, which is no escape,
    // stays in the text.
    EXPECT_EQ(exchange::giftUnescaped(u"a\\=b\\~c\\#d\\{e\\}f\\:g\\\\h\\nz\\q"),
              u"a=b~c#d{e}f:g\\h\nz\\q");
}

TEST(GiftWriter, WritesHtmlTextWithTheRangeInAComment) {
    exchange::QuestionSet set{u"Tiere"_s, u"Frau Meier"_s, {}};
    set.questions.push_back(
        question(u"Wer bellt?"_s, u"Ein {Haustier}"_s, {}, 100, 500,
                 {u"0Katze"_s, u"1Hund & Co."_s, u"0Maus"_s, u"0Kuh\r\nmit Kalb"_s}));
    // Without a right answer this question is not written, and it must leave no trace in the
    // bytes, not even its comment lines.
    set.questions.push_back(
        question(u"Ohne richtige"_s, {}, {}, 0, 100, {u"0a"_s, u"0b"_s, u"0c"_s, u"0d"_s}));
    const exchange::ExportedQuestions written = writeGift(set);
    // Two kinds of escaping meet here: HTML turns the ampersand into an entity and line breaks
    // into br tags, while GIFT puts a backslash before the braces. The name between the double
    // colons takes FZ1 alone. Topic, author and range stand in comments, which GIFT does not count
    // as question text.
    EXPECT_EQ(QString::fromUtf8(written.bytes),
              u"// kwislaro: Thema=Tiere\r\n"
              u"// kwislaro: Autor=Frau Meier\r\n"
              u"$CATEGORY: $course$/top/Tiere\r\n"
              u"\r\n"
              u"// Frage 1\r\n"
              u"// kwislaro: Min=100 Max=500\r\n"
              u"::Wer bellt?::[html]Wer bellt?<br>Ein \\{Haustier\\} {\r\n"
              u"\t~Katze\r\n"
              u"\t=Hund &amp; Co.\r\n"
              u"\t~Maus\r\n"
              u"\t~Kuh<br>mit Kalb\r\n"
              u"}\r\n"
              u"\r\n"_s);
    // The line is 0 because the question comes from a set in memory, not from a file.
    EXPECT_EQ(
        findingTexts(written.findings),
        QStringList{
            u"0 2 Warnung: Frage 2 nicht geschrieben: keine Antwort ist als richtig markiert."_s});
}

}  // namespace
