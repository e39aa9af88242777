/*
 * Checks the best list on its way from stored lines to a table and on to paper. Entry lines are
 * made with the program's own formatBestListEntry, taken apart again by rankingEntry, and laid out
 * in numbered rows by rankingTable. The later tests send a key to a form showing the table, and
 * run the whole application with scripted dialogs and a recording output in place of a real PDF
 * writer.
 */
#include "shell/ranking_screen.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/scripted/scripted_services.h"
#include "platform/user_actions.h"
#include "shell/best_list_entry.h"
#include "ui/application.h"

namespace {

TEST(RankingScreen, AnEntryLineComesApartIntoNameAmountAndDate) {
    struct Case {
        QString line;
        QString name, amount, date;
    };
    // Amounts come back with dots between the thousands and the euro sign, so 64000 reads 64.000
    // €. A line that does not fit the pattern gives three empty parts: the last one has a readable
    // amount, yet not even that is returned.
    const Case cases[] = {
        {formatBestListEntry(64000, padBestListName(u"Lena"_qs), u"12.03.2027"_qs, u"Tiere"_qs),
         u"Lena"_qs, u"64.000 €"_qs, u"12.03.2027"_qs},
        // A long name is not cut, and " am " in a topic does not end the name.
        {formatBestListEntry(1000000, padBestListName(u"Maximilian-Alexander"_qs), u"1.2.27"_qs,
                             u"Wer am Fluss wohnt"_qs),
         u"Maximilian-Alexander"_qs, u"1.000.000 €"_qs, u"1.2.27"_qs},
        {blankBestListEntry(), {}, {}, {}},
        {u"kaputt"_qs, {}, {}, {}},
        {u"   100 € ohne Datum"_qs, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const RankingEntry entry = rankingEntry(c.line);
        EXPECT_EQ(entry.name, c.name) << c.line.toStdString();
        EXPECT_EQ(entry.amount, c.amount) << c.line.toStdString();
        EXPECT_EQ(entry.date, c.date) << c.line.toStdString();
    }
}

TEST(RankingScreen, TwentyFivePlacesNumberedBlankOnesWithADash) {
    Texts texts;
    texts.assignDefaults();
    // Only two lines go in, but the table must still have 25 rows. The second line is blank, so
    // its place shows a dash for the name and leaves amount and date empty.
    const QStringList entries = {
        formatBestListEntry(500, padBestListName(u"Ben"_qs), u"05.03.2027"_qs, u"Tiere"_qs),
        blankBestListEntry()};
    const platform::TableScreen table = rankingTable(entries, texts, u"Tiere"_qs);
    EXPECT_EQ(table.title, u"Bestenliste"_qs);
    EXPECT_EQ(table.subtitle, u"Tiere"_qs);
    // Fatal, because the checks below index into the rows up to 24.
    ASSERT_EQ(table.rows.size(), 25u);
    EXPECT_EQ(table.rows[0], (QStringList{u"1."_qs, u"Ben"_qs, u"500 €"_qs, u"05.03.2027"_qs}));
    EXPECT_EQ(table.rows[1], (QStringList{u"2."_qs, u"–"_qs, QString(), QString()}));
    EXPECT_EQ(table.rows[24][0], u"25."_qs);
}

TEST(RankingScreen, AnyKeyTakesTheTableAwayAndDoesNothingElse) {
    platform::Form form(u"Form1"_qs);
    bool previewed = false;
    // Would claim the key by returning true, and notes that it was asked. With the table showing
    // it must not be reached, so the key only closes the table.
    form.onKeyPreview = [&previewed](int, bool) { return previewed = true; };
    form.table.shown = true;
    EXPECT_TRUE(platform::keyDownOnWindow(form, 'F', false));
    EXPECT_FALSE(form.table.shown);
    EXPECT_FALSE(previewed);
}

// The paper's menu entries come with the best list; the PDF goes where the dialog says, with
// the window's list in it, and nowhere when the dialog is cancelled.
TEST(RankingScreen, ThePdfOfTheListGoesWhereTheDialogSays) {
    // Stands in for the printer and PDF writer. It keeps copies of the tables, so they can be
    // examined after the click has been handled.
    struct RecordingOutput : platform::TableOutput {
        void print(const platform::TableScreen& table) override { printed.push_back(table); }
        void writePdf(const platform::TableScreen& table, const QString& fileName) override {
            written.emplace_back(table, fileName);
        }
        std::vector<platform::TableScreen> printed;
        std::vector<std::pair<platform::TableScreen, QString>> written;
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const bool bestList : {false, true}) {
        platform::scripted::ScriptedServices services;
        services.arguments = {u"/Dfehlt.txt"_qs};
        // The /B01 argument with a folder brings in the best list; without it both menu entries
        // must stay hidden and there is nothing more to try.
        if (bestList) services.arguments << u"/B01"_qs + folder.path();
        Application app(services);
        RecordingOutput output;
        app.form1.useTableOutput(output);
        app.start();
        const forms::Form1Controls& window = app.form1.controls;
        EXPECT_EQ(window.rankingPrintItem.visible, bestList);
        EXPECT_EQ(window.rankingPdfItem.visible, bestList);
        if (!bestList) continue;

        window.Gewinnerliste.items[0] =
            formatBestListEntry(300, padBestListName(u"Ben"_qs), u"05.03.2027"_qs, u"Tiere"_qs);
        platform::scripted::DialogAnswer cancel;
        cancel.kind = platform::scripted::DialogAnswer::Kind::Save;
        // The cancelled dialog comes first, so the single entry expected after the second click
        // also proves that the first wrote nothing.
        cancel.cancel = true;
        services.answers.push_back(cancel);
        app.desktop.dispatch([&window] { platform::clickControl(window.rankingPdfItem); });
        EXPECT_TRUE(output.written.empty());

        platform::scripted::DialogAnswer chosen;
        chosen.kind = platform::scripted::DialogAnswer::Kind::Save;
        chosen.path = folder.filePath(u"Klasse 7b.pdf"_qs);
        services.answers.push_back(chosen);
        app.desktop.dispatch([&window] { platform::clickControl(window.rankingPdfItem); });
        ASSERT_EQ(output.written.size(), 1u);
        EXPECT_EQ(output.written[0].second, chosen.path);
        EXPECT_EQ(output.written[0].first.rows[0][1], u"Ben"_qs);
        EXPECT_FALSE(output.written[0].first.shown) << "paper does not cover the game";
    }
}

}  // namespace
