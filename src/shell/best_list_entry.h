#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

// The pure rules of the best list: what an entry looks like, how entries rank, and how the
// list file's lines are read and written.

inline constexpr int kBestListLength = 25;
// A load takes over this many entries from the file; the rest stay as they were.
inline constexpr int kBestListPositionsFromFile = 16;

// "      0 € ----------"
QString blankBestListEntry();
QStringList blankBestList();

// The name padded on the left with blanks to 15 characters; a longer name is not cut.
QString padBestListName(const QString& name);
// Amount (7 wide), " € ", padded name, " am ", date, ": ", topic.
QString formatBestListEntry(std::int32_t amount, const QString& paddedName, const QString& date,
                            const QString& topic);

// The number in the first 7 characters, blanks removed; 0 when they hold no number, so a
// damaged entry sinks instead of blocking every later insertion.
std::int32_t bestListSortKey(QStringView entry);
// Highest key first. Only a strictly greater key moves up, so equal totals keep their order.
void sortBestList(QStringList& entries);

// The list file's lines: CR LF, CR and LF each end a line; Windows-1252.
QStringList splitBestListLines(QByteArrayView content);
QByteArray bestListFileContent(const QStringList& entries);
