// The ranking on paper goes through the printed sheet's pages: one A4 page with every place.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "pdf_text.h"
#include "program/texts.h"
#include "shell/ranking_screen.h"
#include "ui/qt/print/sheet_painter.h"
#include "ui/qt/print/table_blocks.h"

namespace {

TEST(RankingPdf, EveryPlaceStandsOnOnePageInOrder) {
    Texts texts;
    texts.assignDefaults();
    // Entries are padded lines of amount, name, date and topic, which the table must take apart.
    // The tags in the second name must come out as typed, not as formatting.
    const QStringList entries = {
        QStringLiteral("  64000 €          Jürgen am 12.03.2027: Erdkunde"),
        QStringLiteral("    500 € Anna <b>&amp;</b> am 13.03.2027: Erdkunde"),
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("Bestenliste.pdf"));
    // The amount 64000 is expected as 64.000, and the name moves in front of it.
    ui::qt::writePagesPdf(ui::qt::tablePages(rankingTable(entries, texts, u"Erdkunde"_qs)), file);

    const ExtractedPdf pdf = extract(file);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(
        pdf.text.contains(QStringLiteral("Platz Name Gewinn Datum 1. Jürgen 64.000 € 12.03.2027 "
                                         "2. Anna <b>&amp;</b> 500 € 13.03.2027 3. –")))
        << pdf.text.toStdString();
    // Only two entries are given, so places 3 to 25 print a dash and must still fit on the page.
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("25. –"))) << pdf.text.toStdString();
}

}  // namespace
