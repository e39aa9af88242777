/*
 * Turns the text lines of the best list into a table for the screen or for paper. rankingEntry
 * cuts one line into its parts by fixed columns and marks, rankingTable lays out the places, and
 * windowRanking feeds it the game window's items. The table is a copy, so a later change to the
 * list appears only when it is built again.
 */
#include "shell/ranking_screen.h"

#include "program/amount_format.h"
#include "shell/best_list_entry.h"

namespace {

// "AMOUNT € " takes the first 10 characters; the name is padded to at least 15.
constexpr qsizetype kNameStart = 10;
// With the name starting at column 10, the date mark of a padded entry stands at 10 + 15 = 25.
constexpr qsizetype kShortestName = 15;
const QString kDateMark = QStringLiteral(" am ");
const QString kTopicMark = QStringLiteral(": ");
const QString kNoName = QStringLiteral("–");

}  // namespace

RankingEntry rankingEntry(const QString& line) {
    const std::int32_t amount = bestListSortKey(line);
    // The search starts at 24, past the beginning of the name, so the " am " in "Hans am See" at
    // 14 is not taken for the date mark.
    const qsizetype dateMark = line.indexOf(kDateMark, kNameStart + kShortestName - 1);
    // All three signs of an entry must be there; otherwise the place stays blank rather than half
    // filled.
    if (amount <= 0 || dateMark < 0 || line.mid(7, 3) != QStringLiteral(" € ")) return {};
    const qsizetype dateStart = dateMark + kDateMark.size();
    const qsizetype topicMark = line.indexOf(kTopicMark, dateStart);
    RankingEntry entry;
    entry.name = line.mid(kNameStart, dateMark - kNameStart).trimmed();
    entry.amount = FormatAmount(amount) + QStringLiteral(" €");
    // With the mark at 25 the date starts at 29, and a topic mark at 39 gives 10 characters.
    // Without a topic the length -1 takes the rest of the line.
    entry.date = line.mid(dateStart, topicMark < 0 ? -1 : topicMark - dateStart).trimmed();
    return entry;
}

platform::TableScreen rankingTable(const QStringList& entries, const Texts& texts,
                                   const QString& topic) {
    platform::TableScreen table;
    table.title = texts.rankingTitle;
    table.subtitle = topic;
    table.headings = {texts.rankingPlace, texts.rankingName, texts.rankingAmount,
                      texts.rankingDate};
    // Runs over the full list length, so a short list is filled up with blank places and surplus
    // entries are left out.
    for (int place = 1; place <= kBestListLength; ++place) {
        const RankingEntry entry =
            place <= entries.size() ? rankingEntry(entries[place - 1]) : RankingEntry{};
        // An entry that has an amount but no name keeps its empty name; the dash marks only a
        // blank place.
        const QString name = entry.name.isEmpty() && entry.amount.isEmpty() ? kNoName : entry.name;
        table.rows.push_back({QString::number(place) + u'.', name, entry.amount, entry.date});
    }
    return table;
}

platform::TableScreen windowRanking(const forms::Form1Controls& form1, const Texts& texts,
                                    const QString& topic) {
    return rankingTable(form1.Gewinnerliste.items, texts, topic);
}

void showRankingScreen(const forms::Form1Controls& form1, const Texts& texts,
                       const QString& topic) {
    form1.form.table = windowRanking(form1, texts, topic);
    // Must follow the assignment, which replaces the whole table including this flag.
    form1.form.table.shown = true;
}

void offerRankingOnPaper(const forms::Form1Controls& form1, bool offered) {
    form1.rankingPrintItem.visible = offered;
    form1.rankingPdfItem.visible = offered;
}
