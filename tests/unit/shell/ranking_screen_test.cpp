#include "shell/ranking_screen.h"

#include <gtest/gtest.h>

#include "platform/user_actions.h"
#include "shell/best_list_entry.h"

namespace {

TEST(RankingScreen, AnEntryLineComesApartIntoNameAmountAndDate) {
    struct Case {
        QString line;
        QString name, amount, date;
    };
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
    const QStringList entries = {
        formatBestListEntry(500, padBestListName(u"Ben"_qs), u"05.03.2027"_qs, u"Tiere"_qs),
        blankBestListEntry()};
    const platform::TableScreen table = rankingTable(entries, texts, u"Tiere"_qs);
    EXPECT_EQ(table.title, u"Bestenliste"_qs);
    EXPECT_EQ(table.subtitle, u"Tiere"_qs);
    ASSERT_EQ(table.rows.size(), 25u);
    EXPECT_EQ(table.rows[0], (QStringList{u"1."_qs, u"Ben"_qs, u"500 €"_qs, u"05.03.2027"_qs}));
    EXPECT_EQ(table.rows[1], (QStringList{u"2."_qs, u"–"_qs, QString(), QString()}));
    EXPECT_EQ(table.rows[24][0], u"25."_qs);
}

TEST(RankingScreen, AnyKeyTakesTheTableAwayAndDoesNothingElse) {
    platform::Form form(u"Form1"_qs);
    bool previewed = false;
    form.onKeyPreview = [&previewed](int, bool) { return previewed = true; };
    form.table.shown = true;
    EXPECT_TRUE(platform::keyDownOnWindow(form, 'F', false));
    EXPECT_FALSE(form.table.shown);
    EXPECT_FALSE(previewed);
}

}  // namespace
