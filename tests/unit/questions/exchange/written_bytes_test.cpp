// The exact bytes each exchange format writes for texts that need care: markup and escape
// characters, blanks HTML would swallow, line breaks, controls, characters beyond the
// code page and beyond the basic plane, a lone surrogate, a name cut inside a pair.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include "exchange_fixtures.h"
#include "questions/exchange/exchange_formats.h"

using namespace Qt::StringLiterals;

namespace {

using exchange::ExchangeFormat;
using exchange_test::fixture;
using exchange_test::question;

// withSplitPairs: a lone surrogate, and a name whose cut at 60 splits a pair.
exchange::QuestionSet awkwardSet(bool withSplitPairs) {
    const QString beyondThePlane = withSplitPairs ? u"\U0001F600"_s : u"ö"_s;
    exchange::QuestionSet set{u"Klasse 7/b: Tiere & <Co.>"_s, u"Frau Ölz \"Ö\" ~ {x}"_s, {}};
    set.questions.push_back(
        question(QString(59, u'n') + beyondThePlane + u" Ende"_s,
                 u"Größe & <Lage> \"Zitat\" = ~ # { } : \\ ]]>"_s, {}, 100, 500,
                 {u"0Katze"_s, u"1Hund & Co."_s, u"0Maus"_s, u"0Kuh\r\nmit Kalb"_s}));
    set.questions.push_back(
        question(u"%50 Prozent"_s, u"  zwei  Blanks "_s, u"Tab\there\fform\rCR\x01"_s, 0, 1000,
                 {u"0€ ÿ Ł"_s, u"0\U0001F600"_s,
                  u"0lone "_s + QChar(withSplitPairs ? 0xD800 : 0xE9), u"1 = richtig ~ "_s}));
    set.questions.push_back(
        question(u"Ohne richtige"_s, {}, {}, 0, 100, {u"0a"_s, u"0b"_s, u"0c"_s, u"0d"_s}));
    set.questions.push_back(question({}, {}, {}, 0, 100, {u"1a"_s, u"0"_s, u"0c"_s, u"0d"_s}));
    set.questions.push_back(question(u"Leere Antwort"_s, {}, u"dritte Zeile"_s, 500, 500000,
                                     {u"1"_s, u"0b\r\n\r\n"_s, u"0c"_s, u"0d"_s}));
    return set;
}

exchange::QuestionSet bareSet() {
    exchange::QuestionSet set;
    set.questions.push_back(
        question(u"Eins?"_s, {}, {}, 0, 0, {u"0a"_s, u"0b"_s, u"0c"_s, u"1d"_s}));
    return set;
}

exchange::QuestionSet awkward() {
    return awkwardSet(true);
}
// As awkward without the split pairs, whose XML the next test holds apart.
exchange::QuestionSet awkwardWholePairs() {
    return awkwardSet(false);
}

struct WrittenCase {
    const char* file;
    ExchangeFormat format;
    exchange::QuestionSet (*set)();
};

TEST(ExchangeWriters, WriteTheSameBytesAsEver) {
    const WrittenCase cases[] = {
        {"awkward.gift", ExchangeFormat::gift, awkward},
        {"awkward.xml", ExchangeFormat::learningPlatformXml, awkwardWholePairs},
        {"awkward.aiken.txt", ExchangeFormat::aiken, awkward},
        {"awkward.txt", ExchangeFormat::questionFile, awkward},
        {"bare.gift", ExchangeFormat::gift, bareSet},
        {"bare.xml", ExchangeFormat::learningPlatformXml, bareSet},
        {"bare.aiken.txt", ExchangeFormat::aiken, bareSet},
    };
    for (const WrittenCase& c : cases) {
        const QByteArray written = exchange::exportQuestions(c.format, c.set()).bytes;
        const QByteArray expected = fixture((QByteArray("written/") + c.file).constData());
        EXPECT_EQ(written, expected) << c.file;
        if (written != expected && qEnvironmentVariableIsSet("KWISLARO_DUMP_WRITTEN")) {
            QFile dump(QDir::temp().filePath(QLatin1String(c.file)));
            if (dump.open(QIODevice::WriteOnly)) dump.write(written);
        }
    }
}

// A name cut inside a pair and a lone surrogate once ended the document's markup there.
TEST(ExchangeWriters, XmlStaysWellFormedAroundASplitPair) {
    const QByteArray written =
        exchange::exportQuestions(ExchangeFormat::learningPlatformXml, awkward()).bytes;
    QXmlStreamReader xml(written);
    QStringList names;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"name") {
            xml.readNextStartElement();
            names << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_EQ(names.size(), 4);
    EXPECT_EQ(names[0], QString(59, u'n') + u'?');
    EXPECT_TRUE(written.contains("lone ?"));
}

}  // namespace
