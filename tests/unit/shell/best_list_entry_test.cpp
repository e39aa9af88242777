#include "shell/best_list_entry.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(BestListEntry, AmountNameDateAndTopicInTheirColumns) {
    struct Case {
        int amount;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        // A short name is padded on the left to 15 characters.
        {1000, "Ana", "   1000 €             Ana am 24.12.2026: Erdkunde"},
        // Blanks typed around the name count as part of it.
        {64000, " Bo ", "  64000 €             Bo  am 24.12.2026: Erdkunde"},
        // Neither a long name nor a long amount is cut.
        {12345678, "Maximiliane Mustermann",
         "12345678 € Maximiliane Mustermann am 24.12.2026: Erdkunde"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(
            formatBestListEntry(c.amount, padBestListName(name), u"24.12.2026"_s, u"Erdkunde"_s),
            QString::fromUtf8(c.expected))
            << c.name;
    }
}

TEST(BestListEntry, SortKeyIsTheNumberInTheFirstSevenCharactersOrZero) {
    struct Case {
        const char* entry;
        int key;
    };
    const Case cases[] = {
        {"   1000 €             Ana am", 1000},
        {"      0 € ----------", 0},
        {"1000000 € x", 1000000},
        // Only seven characters count: an amount of eight digits loses its last one.
        {"12345678 € x", 1234567},
        // A damaged entry ranks as 0 instead of stopping every later insertion.
        {"Eintrag kaputt", 0},
        {"", 0},
        {"  12 34 € x", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bestListSortKey(QString::fromUtf8(c.entry)), c.key) << c.entry;
    }
}

TEST(BestListEntry, SortIsStableAndHighestFirst) {
    QStringList entries = {u"    100 € neu"_s, u"    500 € a"_s, u"    100 € alt"_s, u"kaputt"_s,
                           u"    900 € b"_s};
    sortBestList(entries);
    EXPECT_EQ(entries, (QStringList{u"    900 € b"_s, u"    500 € a"_s, u"    100 € neu"_s,
                                    u"    100 € alt"_s, u"kaputt"_s}));
}

TEST(BestListEntry, FileLinesEndAtCrLfCrOrLfAndAreWindows1252) {
    EXPECT_EQ(splitBestListLines("a\r\nb\rc\nd"), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    EXPECT_EQ(splitBestListLines("a\r\n\r\n"), (QStringList{u"a"_s, u""_s}));
    EXPECT_EQ(splitBestListLines(""), QStringList{});
    EXPECT_EQ(splitBestListLines("    100 \x80 x\r\n"), QStringList{u"    100 € x"_s});

    EXPECT_EQ(bestListFileContent({u"      0 € ----------"_s, u"b"_s}),
              QByteArray("      0 \x80 ----------\r\nb\r\n"));
}

}  // namespace
