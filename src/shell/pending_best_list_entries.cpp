#include "shell/pending_best_list_entries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

namespace {

const QString kWaiting = QStringLiteral("waiting");
const QString kMerging = QStringLiteral("merging");
constexpr int kFields = 4;
// Another copy of the program holds the local lock for a moment only.
constexpr int kLocalLockWaitMs = 10000;

// One line per entry: id, state, list file, the entry, separated by TABs. The entry comes
// last, so a TAB in it stays part of it.
QByteArray lineOf(const PendingBestListEntries::Entry& entry) {
    return QStringList{entry.id, entry.merging ? kMerging : kWaiting, entry.listFile, entry.line}
               .join(u'\t')
               .toUtf8() +
           '\n';
}

std::optional<PendingBestListEntries::Entry> entryOf(const QString& line) {
    QStringList fields = line.split(u'\t');
    if (fields.size() < kFields) return std::nullopt;
    PendingBestListEntries::Entry entry;
    entry.id = fields[0];
    entry.merging = fields[1] == kMerging;
    entry.listFile = fields[2];
    entry.line = fields.mid(kFields - 1).join(u'\t');
    return entry;
}

// Every read-modify-write of the file runs under this lock, shared by the user's copies.
class LocalLock {
  public:
    explicit LocalLock(const QString& file) : lock_(file + QStringLiteral(".lock")) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        lock_.tryLock(kLocalLockWaitMs);
    }

  private:
    QLockFile lock_;
};

}  // namespace

PendingBestListEntries::PendingBestListEntries(QString file) : file_(std::move(file)) {}

QString PendingBestListEntries::defaultFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/pending-best-list-entries.txt");
}

std::vector<PendingBestListEntries::Entry> PendingBestListEntries::readAll() const {
    std::vector<Entry> entries;
    QFile file(file_);
    if (!file.open(QIODevice::ReadOnly)) return entries;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (auto entry = entryOf(QString::fromUtf8(line))) entries.push_back(*entry);
    }
    return entries;
}

bool PendingBestListEntries::writeAll(const std::vector<Entry>& entries) const {
    QByteArray bytes;
    for (const Entry& entry : entries) bytes += lineOf(entry);
    if (bytes.isEmpty()) return QFile::remove(file_) || !QFileInfo::exists(file_);
    // Qt's own atomic save: this local file must not share the fate of a failing save of
    // the list, whose medium tests replace.
    QSaveFile file(file_);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool PendingBestListEntries::add(const QString& listFile, const QString& line) {
    const LocalLock lock(file_);
    std::vector<Entry> entries = readAll();
    const QString id = QString::number(QRandomGenerator::system()->generate64(), 36);
    entries.push_back(Entry{id, false, listFile, line});
    return writeAll(entries);
}

bool PendingBestListEntries::anyFor(const QString& listFile) const {
    // Most starts have no such file: no lock is needed to see that.
    if (!QFileInfo::exists(file_)) return false;
    return !entriesFor(listFile).empty();
}

std::vector<PendingBestListEntries::Entry> PendingBestListEntries::entriesFor(
    const QString& listFile) const {
    std::vector<Entry> entries = readAll();
    std::erase_if(entries, [&](const Entry& entry) { return entry.listFile != listFile; });
    return entries;
}

bool PendingBestListEntries::markMerging(const QStringList& ids) {
    const LocalLock lock(file_);
    std::vector<Entry> entries = readAll();
    for (Entry& entry : entries) {
        if (ids.contains(entry.id)) entry.merging = true;
    }
    return writeAll(entries);
}

void PendingBestListEntries::forget(const QStringList& ids) {
    const LocalLock lock(file_);
    std::vector<Entry> entries = readAll();
    std::erase_if(entries, [&](const Entry& entry) { return ids.contains(entry.id); });
    writeAll(entries);
}
