#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Best-list entries that could not reach their shared list file (the share gone, the lock
// not to be had in time), kept on this computer until they can: one file in the user's data
// folder, which every copy of the program the user runs reads and writes under a local lock.
//
// An entry is taken into the list in two steps, so a program that ends between them never
// enters it twice: it is marked as being merged before the list is saved, and forgotten
// after. One found marked at the next merge is in the list already when the list holds it.
class PendingBestListEntries {
  public:
    struct Entry {
        QString id;
        bool merging = false;
        QString listFile;
        QString line;  // the entry as the list shows it
    };

    explicit PendingBestListEntries(QString file = defaultFile());

    // "<user's data folder>/pending-best-list-entries.txt"
    static QString defaultFile();

    // False when the file cannot be written (a data folder that takes nothing).
    bool add(const QString& listFile, const QString& line);
    bool anyFor(const QString& listFile) const;
    std::vector<Entry> entriesFor(const QString& listFile) const;
    // False when the mark could not be written: then the entries must not be merged now.
    bool markMerging(const QStringList& ids);
    void forget(const QStringList& ids);

    const QString& file() const { return file_; }

  private:
    std::vector<Entry> readAll() const;
    bool writeAll(const std::vector<Entry>& entries) const;

    QString file_;
};
