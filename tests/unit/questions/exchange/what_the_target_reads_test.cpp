// Texts another program would read as something else are written so it reads them as text,
// and what the game cannot show is named on import: a format name in brackets in GIFT, an
// Aiken question that looks like an answer line, two GIFT questions without a blank line
// between them, pictures, sounds and links, more paragraphs than the game has lines.
#include <gtest/gtest.h>

#include "exchange_fixtures.h"
#include "questions/exchange/exchange_formats.h"

using namespace Qt::StringLiterals;

namespace {

using exchange::ExchangeFormat;
using exchange_test::findingTexts;
using exchange_test::question;

exchange::QuestionSet setOf(const QString& text, const QString& rightAnswer) {
    exchange::QuestionSet set;
    set.questions.push_back(
        question(text, {}, {}, 0, 500, {u"1"_s + rightAnswer, u"0b"_s, u"0c"_s, u"0d"_s}));
    return set;
}

bool anyFindingHolds(const questions::check::Findings& findings, const QString& part) {
    return findingTexts(findings).join(u'\n').contains(part);
}

TEST(WhatTheTargetReads, TextsThatLookLikeMarkupTravelAsText) {
    struct Case {
        const char* name;
        ExchangeFormat format;
        QString text;
        QString answer;
        QByteArray written;  // what the file must hold
        QString warning;     // part of the writer's finding, empty for none
    };
    const Case cases[] = {
        {"gift_format_answer",
         ExchangeFormat::gift,
         u"Welche Mauer?"_s,
         u"[html] Mauer"_s,
         "\t=&\\#91;html] Mauer\r\n",
         {}},
        {"gift_format_question",
         ExchangeFormat::gift,
         u"[markdown] ist was?"_s,
         u"a"_s,
         "::[html]&\\#91;markdown] ist was? {",
         {}},
        {"gift_bracket_no_format",
         ExchangeFormat::gift,
         u"Wer?"_s,
         u"[1] Quelle"_s,
         "\t=[1] Quelle\r\n",
         {}},
        {"aiken_answer_like_question", ExchangeFormat::aiken, u"A. Lincoln war wer?"_s,
         u"Präsident"_s,
         "\xc2\xa0"
         "A. Lincoln war wer?\r\nA. Präsident",
         u"Antwortzeile"_s},
        {"aiken_plain_question",
         ExchangeFormat::aiken,
         u"A.Lincoln?"_s,
         u"x"_s,
         "A.Lincoln?\r\nA. x",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const exchange::ExportedQuestions exported =
            exchange::exportQuestions(c.format, setOf(c.text, c.answer));
        EXPECT_TRUE(exported.bytes.contains(c.written)) << exported.bytes.constData();
        EXPECT_EQ(anyFindingHolds(exported.findings, u"Antwortzeile"_s), !c.warning.isEmpty());
        // Read back, the texts are as they were.
        const exchange::ImportedQuestions back =
            exchange::importQuestions(c.format, exported.bytes);
        ASSERT_EQ(back.set.questions.size(), 1u);
        EXPECT_EQ(back.set.questions[0].FZ1, c.text);
        EXPECT_EQ(back.set.questions[0].Antwort[1], u"1"_s + c.answer);
    }
}

TEST(WhatTheTargetReads, ImportNamesWhatTheGameCannotShow) {
    struct Case {
        const char* name;
        ExchangeFormat format;
        QByteArray file;
        QString finding;  // part of a finding
    };
    const QByteArray xmlStart =
        "<?xml version=\"1.0\"?><quiz><question type=\"multichoice\"><questiontext "
        "format=\"html\"><text><![CDATA[";
    const QByteArray xmlEnd =
        "]]></text></questiontext><answer fraction=\"100\"><text>a</text></answer>"
        "<answer fraction=\"0\"><text>b</text></answer><answer fraction=\"0\"><text>c</text>"
        "</answer><answer fraction=\"0\"><text>d</text></answer></question></quiz>";
    const Case cases[] = {
        {"gift_no_blank_line", ExchangeFormat::gift, "Eins? {=a ~b ~c ~d}\nZwei? {=a ~b ~c ~d}\n",
         u"Frage 1 übersprungen: nach den Antworten folgt eine weitere Frage ohne Leerzeile"_s},
        {"gift_gap_text", ExchangeFormat::gift, "Eins {=a ~b ~c ~d} ist es.\n",
         u"eine Lückentext-Frage"_s},
        {"gift_picture_and_sound", ExchangeFormat::gift,
         "[html]Wer ist das? <img src=\"@@PLUGINFILE@@/a.png\"> <audio src=\"b.mp3\"></audio> "
         "{=a ~b ~c ~d}\n",
         u"Frage 1: ein Bild, eine Tondatei im Text fehlt im Spiel"_s},
        {"xml_link", ExchangeFormat::learningPlatformXml,
         xmlStart + "<p>Siehe <a href=\"https://example.org\">hier</a></p>" + xmlEnd,
         u"Frage 1: ein Verweis im Text fehlt im Spiel"_s},
        {"xml_four_paragraphs", ExchangeFormat::learningPlatformXml,
         xmlStart + "<p>eins</p><p>zwei</p><p>drei</p><p>vier?</p>" + xmlEnd,
         u"Frage 1: der Fragetext hat 4 Absätze"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const exchange::ImportedQuestions imported = exchange::importQuestions(c.format, c.file);
        EXPECT_TRUE(anyFindingHolds(imported.findings, c.finding))
            << findingTexts(imported.findings).join(u'\n').toStdString();
    }
}

}  // namespace
