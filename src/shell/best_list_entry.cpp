/*
 * Turns best list entries into text and back: entries are written with fixed columns, ranked by
 * the amount read back out of those columns, and joined to or split from the bytes of the list
 * file. The functions share no state and work only on their arguments. An entry carries no
 * separate number, so formatting and ranking must agree on the width of the amount.
 */
#include "shell/best_list_entry.h"

#include <utility>
#include <vector>

#include "platform/atomic_writer.h"
#include "platform/integer_conversion.h"
#include "platform/text_codec.h"
#include "questions/question_text.h"

namespace {
constexpr qsizetype kAmountWidth = 7;
constexpr qsizetype kNameWidth = 15;
}  // namespace

QString blankBestListEntry() {
    return QStringLiteral("      0 € ----------");
}

QStringList blankBestList() {
    QStringList entries;
    entries.reserve(kBestListLength);
    for (int i = 0; i < kBestListLength; ++i) entries << blankBestListEntry();
    return entries;
}

QString padBestListName(const QString& name) {
    return name.rightJustified(kNameWidth, u' ');
}

QString formatBestListEntry(std::int32_t amount, const QString& paddedName, const QString& date,
                            const QString& topic) {
    return QString::number(amount).rightJustified(kAmountWidth, u' ') + QStringLiteral(" € ") +
           paddedName + QStringLiteral(" am ") + date + QStringLiteral(": ") + topic;
}

std::int32_t bestListSortKey(QStringView entry) {
    return platform::tryToInteger(trimmedText(entry.left(kAmountWidth))).value_or(0);
}

void sortBestList(QStringList& entries) {
    // The keys are read once and swapped in step with the entries, so keys[i] belongs to
    // entries[i] throughout. Swapping only one of the two would rank entries by other entries'
    // amounts.
    std::vector<std::int32_t> keys;
    keys.reserve(entries.size());
    for (const QString& entry : entries) keys.push_back(bestListSortKey(entry));
    bool swapped = true;
    // Passes repeat until one makes no swap. Keys 0, 500, 700 become 500, 700, 0, then 700, 500,
    // 0, and the third pass ends the loop.
    while (swapped) {
        swapped = false;
        for (qsizetype i = 0; i + 1 < entries.size(); ++i) {
            if (keys[i + 1] > keys[i]) {
                std::swap(keys[i], keys[i + 1]);
                entries.swapItemsAt(i, i + 1);
                swapped = true;
            }
        }
    }
}

QStringList splitBestListLines(QByteArrayView content) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = content.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = content[i];
        if (c != '\r' && c != '\n') continue;
        lines << platform::decodeWindows1252(content.sliced(start, i - start));
        // Steps over the LF of a CR LF pair, so "a\r\nb" gives the lines a and b with no empty one
        // between.
        if (c == '\r' && i + 1 < size && content[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A last line without a line end still counts; a final line end opens no empty line.
    if (start < size) lines << platform::decodeWindows1252(content.sliced(start));
    return lines;
}

QByteArray bestListFileContent(const QStringList& entries) {
    platform::LineWriter writer;
    for (const QString& entry : entries) writer.writeLine(entry);
    return writer.bytes();
}
