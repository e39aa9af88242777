// A question file through GIFT or XML and back is the same file, byte for byte: texts with
// every character GIFT and HTML treat specially, line breaks, empty lines, a disabled question.
#include <gtest/gtest.h>

#include "exchange_fixtures.h"
#include "questions/exchange/exchange_formats.h"

namespace {

using exchange::ExchangeFormat;

QByteArray throughFormat(const QByteArray& questionFile, ExchangeFormat format) {
    const exchange::ImportedQuestions read =
        exchange::importQuestions(ExchangeFormat::questionFile, questionFile);
    EXPECT_TRUE(read.findings.isEmpty());
    const exchange::ExportedQuestions written = exchange::exportQuestions(format, read.set);
    // Written all the same, so that the file comes back whole.
    EXPECT_EQ(exchange_test::findingTexts(written.findings),
              QStringList{QStringLiteral("0 3 Warnung: Frage 3: Antwort A ist leer; so nimmt die "
                                         "Lernplattform sie nicht an.")});
    const exchange::ImportedQuestions back = exchange::importQuestions(format, written.bytes);
    EXPECT_TRUE(back.findings.isEmpty());
    return exchange::exportQuestions(ExchangeFormat::questionFile, back.set).bytes;
}

TEST(RoundTrip, QuestionFileThroughGiftAndXmlIsUnchanged) {
    const QByteArray original = exchange_test::fixture("round_trip.txt");
    ASSERT_FALSE(original.isEmpty());
    EXPECT_EQ(throughFormat(original, ExchangeFormat::gift), original);
    EXPECT_EQ(throughFormat(original, ExchangeFormat::learningPlatformXml), original);
}

TEST(RoundTrip, CharactersBeyondTheCodePageMakeAUtf8QuestionFile) {
    exchange::ImportedQuestions imported = exchange::importQuestions(ExchangeFormat::gift,
                                                                     "Was ist \xE2\x88\x9A"
                                                                     "4? {=2 ~3 ~4 ~5}");
    const exchange::ExportedQuestions written =
        exchange::exportQuestions(ExchangeFormat::questionFile, imported.set);
    EXPECT_TRUE(written.bytes.startsWith("\xEF\xBB\xBF[Thema]"));
    EXPECT_TRUE(
        written.bytes.contains("FZ1=Was ist \xE2\x88\x9A"
                               "4?"));
    ASSERT_EQ(written.findings.size(), 1);
    EXPECT_TRUE(written.findings[0].text.contains(QStringLiteral("UTF-8")));
}

// Blanks at either end of a question line or an answer, as the designer keeps what was typed,
// travel through GIFT and XML and come back, and the file written again is the same.
TEST(RoundTrip, BlanksAtTheEndsOfTextsComeBackThroughGiftAndXml) {
    exchange::QuestionSet set;
    set.questions.push_back(exchange_test::question(
        QStringLiteral("  eingerückt"), QStringLiteral("hinten blank "), {}, 0, 500,
        {QStringLiteral("1 rechts "), QStringLiteral("0  zwei"), QStringLiteral("0c"),
         QStringLiteral("0d\r\n")}));
    for (const ExchangeFormat format :
         {ExchangeFormat::gift, ExchangeFormat::learningPlatformXml}) {
        SCOPED_TRACE(static_cast<int>(format));
        const QByteArray written = exchange::exportQuestions(format, set).bytes;
        const exchange::ImportedQuestions back = exchange::importQuestions(format, written);
        ASSERT_EQ(back.set.questions.size(), 1u);
        const Frage& question = back.set.questions[0];
        EXPECT_EQ(question.FZ1, QStringLiteral("  eingerückt"));
        EXPECT_EQ(question.FZ2, QStringLiteral("hinten blank "));
        EXPECT_EQ(question.Antwort[1], QStringLiteral("1 rechts "));
        EXPECT_EQ(question.Antwort[2], QStringLiteral("0  zwei"));
        // The designer's line end after an answer is no part of it.
        EXPECT_EQ(question.Antwort[4], QStringLiteral("0d"));
        EXPECT_EQ(exchange::exportQuestions(format, back.set).bytes, written);
    }
}

}  // namespace
