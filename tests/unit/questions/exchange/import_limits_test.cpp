/*
 * Feeds one oversized or merely long file per row to exchange::importQuestions and checks the
 * question set and the findings that come back. A row with a line of 0 or more expects a refusal
 * with exactly one finding; the row with -1 expects that no finding complains of a long line.
 */
#include "questions/exchange/import_limits.h"

#include <gtest/gtest.h>

#include "questions/exchange/exchange_formats.h"

namespace {

using exchange::ExchangeFormat;

// A file beyond a reader's limits is refused whole, saying which limit and where.
TEST(ImportLimits, FileBeyondALimitIsRefusedSayingWhichAndWhere) {
    const QByteArray longLine(exchange::kLongestImportLine + 1, 'x');
    // Line feeds only, so each line is empty and the limit on the whole file is the one that has
    // to refuse it.
    const QByteArray tooLarge(exchange::kLargestImportFile + 1, '\n');
    const struct {
        const char* what;
        ExchangeFormat format;
        QByteArray bytes;
        int line;  // -1: within the limits
        const char* says;
    } cases[] = {
        {"GIFT, long third line", ExchangeFormat::gift, "a\r\nb\r\n" + longLine + "\r\n", 3,
         "Die Zeile ist länger als 64 KB"},
        {"Aiken, long line after lone CRs", ExchangeFormat::aiken, "a\rb\r" + longLine, 3,
         "Die Zeile ist länger als 64 KB"},
        {"XML on one long line", ExchangeFormat::learningPlatformXml,
         "<quiz><!--" + longLine + "--></quiz>", -1, ""},
        {"GIFT over 16 MB", ExchangeFormat::gift, tooLarge, 0, "größer als 16 MB"},
        {"XML over 16 MB", ExchangeFormat::learningPlatformXml, tooLarge, 0, "größer als 16 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const exchange::ImportedQuestions imported = exchange::importQuestions(c.format, c.bytes);
        EXPECT_TRUE(imported.set.questions.empty());
        // The quiz in this row holds just a comment and yields no question anyway, so the wording
        // of the findings has to show that the line limit did not apply.
        if (c.line < 0) {
            for (const auto& finding : imported.findings) {
                EXPECT_FALSE(finding.text.contains(QStringLiteral("länger als")));
            }
            continue;
        }
        ASSERT_EQ(imported.findings.size(), 1);
        EXPECT_EQ(imported.findings[0].line, c.line);
        EXPECT_TRUE(imported.findings[0].text.contains(QString::fromUtf8(c.says)))
            << imported.findings[0].text.toStdString();
    }
}

}  // namespace
