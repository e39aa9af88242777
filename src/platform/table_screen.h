#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

// A table a window shows over its whole client area (the ranking on the projector), drawn
// in the window's look, until the next key or click. Rows hold one text per heading.
struct TableScreen {
    bool shown = false;
    QString title;
    QString subtitle;
    QStringList headings;
    std::vector<QStringList> rows;

    bool operator==(const TableScreen&) const = default;
};

// Paper and PDF of a table: the dialogs and the painting belong to the window system.
class TableOutput {
  public:
    virtual ~TableOutput() = default;
    // Shows the printer dialog and prints; nothing is printed when it is cancelled.
    virtual void print(const TableScreen& table) = 0;
    // Throws platform::Error when the file cannot be written; an old file stays whole then.
    virtual void writePdf(const TableScreen& table, const QString& fileName) = 0;
};

}  // namespace platform
