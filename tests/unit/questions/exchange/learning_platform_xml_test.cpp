// The learning platform's XML format: its own export, broken files, and what the writer puts down.
#include "questions/exchange/learning_platform_xml.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include "exchange_fixtures.h"

using namespace Qt::StringLiterals;

namespace {

using exchange::readLearningPlatformXml;
using exchange::writeLearningPlatformXml;
using exchange_test::findingTexts;
using exchange_test::fixture;
using exchange_test::question;

TEST(LearningPlatformXmlReader, TakesTheMultipleChoiceOfAPlatformExportAndNamesEverythingElse) {
    const exchange::ImportedQuestions imported =
        readLearningPlatformXml(fixture("platform_export.xml"));
    EXPECT_EQ(imported.set.topic, u"Erdkunde");
    // ASSERT leaves the test here, because the index below would run past the end of an empty set.
    // In the answers expected below, the first character marks right (1) or wrong (0).
    ASSERT_EQ(imported.set.questions.size(), 1U);
    // HTML paragraphs are lines; escaped HTML inside <text> is decoded twice, as the platform does.
    EXPECT_EQ(
        imported.set.questions[0],
        question(u"Was ist die Hauptstadt von Frankreich?"_s, u"Tipp: \"Stadt der Liebe\""_s, {}, 0,
                 500000, {u"0Lyon"_s, u"1Paris"_s, u"0Tom & Jerry"_s, u"0Marseille"_s}));
    EXPECT_EQ(
        findingTexts(imported.findings),
        (QStringList{
            u"74 2 Warnung: Frage 2 übersprungen: eine Wahr/Falsch-Frage."_s,
            u"90 3 Warnung: Frage 3 übersprungen: eine Frage mit mehreren richtigen Antworten."_s,
            u"105 4 Warnung: Frage 4 übersprungen: sie hat 5 Antworten statt vier."_s,
            u"121 5 Warnung: Frage 5 übersprungen: eine Kurzantwort-Frage."_s,
            u"0 0 Warnung: Die Frage nennt kein Min und Max; sie gilt von 0 € bis 500.000 €."_s,
        }));
}

// The 33.3 drops the first question whole. In the second, -50 counts as a plain wrong answer (0a)
// and 100.0000000 as the right one (1b). The range is found although another tag, Bio, stands
// before it.
TEST(LearningPlatformXmlReader, SkipsPartialCreditAndReadsTheRangeTag) {
    const QByteArray xml = R"(<quiz>
<question type="multichoice"><questiontext format="plain_text"><text>Teil?</text></questiontext>
<answer fraction="100"><text>a</text></answer><answer fraction="33.3"><text>b</text></answer>
<answer fraction="0"><text>c</text></answer><answer fraction="0"><text>d</text></answer></question>
<question type="multichoice"><questiontext format="html"><text>&lt;p&gt;Ganz?&lt;/p&gt;</text></questiontext>
<answer fraction="-50"><text>a</text></answer><answer fraction="100.0000000"><text>b</text></answer>
<answer fraction="0"><text>c</text></answer><answer fraction="0"><text>d</text></answer>
<tags><tag><text>Bio</text></tag><tag><text>KWISLARO: min=8000 max=16000</text></tag></tags></question>
</quiz>)";
    const exchange::ImportedQuestions imported = readLearningPlatformXml(xml);
    ASSERT_EQ(imported.set.questions.size(), 1U);
    EXPECT_EQ(imported.set.questions[0],
              question(u"Ganz?"_s, {}, {}, 8000, 16000, {u"0a"_s, u"1b"_s, u"0c"_s, u"0d"_s}));
    EXPECT_EQ(findingTexts(imported.findings),
              QStringList{u"2 1 Warnung: Frage 1 übersprungen: Antworten mit Teilpunkten."_s});
}

TEST(LearningPlatformXmlReader, TakesNothingFromABrokenFile) {
    // In order: a document that ends inside an open question, a well-formed one with another root,
    // an empty file, and an entity that XML does not define. The first breaks off after a complete
    // answer, and what was gathered up to there must not come back as a question.
    const QByteArray cases[] = {
        "<quiz><question type=\"multichoice\"><questiontext><text>a</text></questiontext>"
        "<answer fraction=\"100\"><text>a</text></answer>",
        "<kein-quiz/>",
        "",
        "<quiz><question>&undefiniert;</question></quiz>",
    };
    for (const QByteArray& xml : cases) {
        const exchange::ImportedQuestions imported = readLearningPlatformXml(xml);
        EXPECT_TRUE(imported.set.questions.empty()) << xml.constData();
        // An empty result is not enough: it takes an error here, where a skipped question gives
        // just a warning.
        EXPECT_TRUE(questions::check::hasErrors(imported.findings)) << xml.constData();
    }
}

// Text inside nested elements is read whole; a file nested deeper than any question needs
// (here 100000 levels in one <text>) is refused with a message instead of crashing.
TEST(LearningPlatformXmlReader, ReadsNestedTextAndRefusesAFileNestedTooDeep) {
    const auto file = [](const QByteArray& text) {
        return "<quiz>\n<question type=\"multichoice\"><questiontext><text>" + text +
               "</text></questiontext><answer fraction=\"100\"><text>Hund</text></answer>"
               "<answer fraction=\"0\"><text>Katze</text></answer>"
               "<answer fraction=\"0\"><text>Maus</text></answer>"
               "<answer fraction=\"0\"><text>Kuh</text></answer></question></quiz>";
    };
    const exchange::ImportedQuestions nested =
        readLearningPlatformXml(file("Wer <b>bellt <i>laut</i></b>?"));
    // Should the question go missing without any finding, value(0) still yields an empty one for
    // the message, where an index of 0 would be out of range.
    ASSERT_EQ(nested.set.questions.size(), 1u) << nested.findings.value(0).text.toStdString();
    EXPECT_EQ(nested.set.questions[0].FZ1, u"Wer bellt laut?"_s);

    // Opening and closing tags balance, so the file is well-formed and its depth is the one reason
    // left to refuse it.
    const exchange::ImportedQuestions deep = readLearningPlatformXml(
        file(QByteArray("<b>").repeated(100000) + "x" + QByteArray("</b>").repeated(100000)));
    EXPECT_TRUE(deep.set.questions.empty());
    // Exactly one finding: the file names no range either, but a refused file must not add a
    // warning about that.
    ASSERT_EQ(deep.findings.size(), 1);
    EXPECT_EQ(deep.findings[0].line, 2);
    EXPECT_TRUE(deep.findings[0].text.contains(u"tiefer als 100 Ebenen verschachtelt"_s));
}

TEST(LearningPlatformXmlWriter, WritesHtmlAnswersWithFractionsAndTheRangeAsATag) {
    exchange::QuestionSet set{u"Tiere"_s, u"Frau Meier"_s, {}};
    // The ampersand and the angle brackets need escaping, and the CR LF inside the last answer has
    // to become one break, not two.
    set.questions.push_back(
        question(u"Wer bellt?"_s, u"A & B"_s, {}, 100, 500,
                 {u"0Katze"_s, u"1Hund"_s, u"0<Maus>"_s, u"0Kuh\r\nmit Kalb"_s}));
    const exchange::ExportedQuestions written = writeLearningPlatformXml(set);
    EXPECT_TRUE(written.findings.isEmpty());
    // Walks the document element by element instead of comparing bytes, so line breaks and
    // indentation between elements play no part.
    QXmlStreamReader xml(written.bytes);
    QStringList seen;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        if (name == u"question")
            seen << u"question "_s + xml.attributes().value(u"type"_s).toString();
        if (name == u"answer")
            seen << u"answer "_s + xml.attributes().value(u"fraction"_s).toString();
        if (name == u"single" || name == u"text") {
            // Reads on to the end tag and raises an error if a child element stands inside, so
            // HTML written without escaping would show up in the hasError check below.
            const QString text = xml.readElementText();
            if (!text.isEmpty()) seen << text;
        }
    }
    EXPECT_FALSE(xml.hasError());
    // The XML reader has undone one layer of escaping, so the question and answer texts stand here
    // as HTML: the ampersand of A & B is still an entity.
    EXPECT_EQ(seen,
              (QStringList{u"question category"_s, u"$course$/top/Tiere"_s,
                           u"kwislaro: Thema=Tiere<br>kwislaro: Autor=Frau Meier"_s,
                           u"question multichoice"_s, u"Wer bellt?"_s, u"Wer bellt?<br>A &amp; B"_s,
                           u"true"_s, u"answer 0"_s, u"Katze"_s, u"answer 100"_s, u"Hund"_s,
                           u"answer 0"_s, u"&lt;Maus&gt;"_s, u"answer 0"_s, u"Kuh<br>mit Kalb"_s,
                           u"kwislaro: Min=100 Max=500"_s}));
}

// XML holds no control character but TAB, LF and CR, and no U+FFFE or U+FFFF: the writer
// leaves them out of names and texts alike, so that the document stays readable, and says so
// with the line of the first text it left one out of.
TEST(LearningPlatformXmlWriter, LeavesOutWhatXmlCannotHoldAndSaysWhere) {
    struct Case {
        const char* what;
        QString topic;
        QString firstLine;
        QString secondLine;
        QString secondAnswer;
        // The leading number is a line of the written document, for example 13 for the question's
        // name and 45 for its second answer, so a change to the writer's layout shifts these
        // numbers.
        QStringList findings;
    };
    // %1 takes the characters in the order they are met, each once: U+FFFF comes before U+0002,
    // which occurs twice in that row.
    const QString leftOut = u"Zeichen, die XML nicht fassen kann (%1), sind weggelassen."_s;
    // A hex escape runs on as long as hex digits follow, so the character after it must not be
    // one: in Hu\x1Bnd the n ends it.
    const Case cases[] = {
        {"in the name and the text",
         u"Tiere"_s,
         u"Wer\x01 bellt?"_s,
         {},
         u"0Hund"_s,
         {u"13 1 Warnung: Frage 1: "_s + leftOut.arg(u"U+0001"_s)}},
        {"in an answer",
         u"Tiere"_s,
         u"Wer bellt?"_s,
         {},
         u"0Hu\x1Bnd"_s,
         {u"45 1 Warnung: Frage 1: "_s + leftOut.arg(u"U+001B"_s)}},
        {"several, each named once",
         u"Tiere"_s,
         u"Wer bellt?"_s,
         u"A\uFFFF B\x02 C\x02 D"_s,
         u"0Hund"_s,
         {u"16 1 Warnung: Frage 1: "_s + leftOut.arg(u"U+FFFF, U+0002"_s)}},
        {"in the topic",
         u"Tie\x07re"_s,
         u"Wer bellt?"_s,
         {},
         u"0Hund"_s,
         {u"5 0 Warnung: Thema und Autor: "_s + leftOut.arg(u"U+0007"_s)}},
        {"TAB, form feed and line breaks are kept",
         u"Tiere"_s,
         u"Wer bellt?"_s,
         u"Tab\there\fform"_s,
         u"0Kuh\r\nmit\tKalb"_s,
         {}},
    };
    for (const Case& c : cases) {
        exchange::QuestionSet set{c.topic, u"Frau Meier"_s, {}};
        set.questions.push_back(question(c.firstLine, c.secondLine, {}, 100, 500,
                                         {u"1Katze"_s, c.secondAnswer, u"0Maus"_s, u"0Kuh"_s}));
        const exchange::ExportedQuestions written = writeLearningPlatformXml(set);
        // Joined into one string, so that a failure prints both lists in full; a row without
        // findings compares two empty strings.
        EXPECT_EQ(findingTexts(written.findings).join(u'\n').toStdString(),
                  c.findings.join(u'\n').toStdString())
            << c.what;
        // The reader notices an error only where it has read, so it must run to the end before
        // hasError says anything about the whole document.
        QXmlStreamReader xml(written.bytes);
        while (!xml.atEnd()) xml.readNext();
        EXPECT_FALSE(xml.hasError()) << c.what << ": " << xml.errorString().toStdString();
    }
}

// The blanks on either side of a character left out meet, and the HTML keeps both.
TEST(LearningPlatformXmlWriter, BlanksAroundALeftOutCharacterReadBackAsTheyStood) {
    exchange::QuestionSet set{u"Tiere"_s, u"Frau Meier"_s, {}};
    // A single blank stands on either side of each control. They become neighbours once it is
    // gone, so a writer that looked for double blanks in the text before removing it would lose
    // one on reading back.
    set.questions.push_back(question(u"Wer \x01 bellt?"_s, {}, {}, 100, 500,
                                     {u"1Katze"_s, u"0Hund \x02 Welpe"_s, u"0Maus"_s, u"0Kuh"_s}));
    const exchange::ImportedQuestions read =
        readLearningPlatformXml(writeLearningPlatformXml(set).bytes);
    ASSERT_EQ(read.set.questions.size(), 1U);
    EXPECT_EQ(read.set.questions[0].FZ1, u"Wer  bellt?"_s);
    // Antwort counts from 1, so index 2 is the second answer.
    EXPECT_EQ(read.set.questions[0].Antwort[2], u"0Hund  Welpe"_s);
}

}  // namespace
