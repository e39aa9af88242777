#include "shell/best_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>

#include "platform/atomic_writer.h"
#include "platform/errors.h"
#include "platform/file_presence.h"
#include "platform/network_folder.h"
#include "platform/retry_pause.h"
#include "shell/best_list_entry.h"
#include "shell/best_list_lock.h"

using platform::Control;
using platform::InputOutputError;

const QString BestList::kFileName = QStringLiteral("QZBestenliste.TXT");
const QString BestList::kProbeFileName = QStringLiteral("$$$");
const QString BestList::kSavingCaption = QStringLiteral("Bestenliste wird gespeichert …");

namespace {

constexpr qint64 kLargestListFile = qint64{64} * 1024;

Control& listControl(const forms::Form1Controls& form1) {
    return form1.Gewinnerliste;
}

QString entryAt(const QStringList& entries, qsizetype position) {
    return position < entries.size() ? entries.at(position) : blankBestListEntry();
}

bool endsInSeparator(const QString& folder) {
    return folder.endsWith(u'/') || folder.endsWith(QDir::separator());
}

// Creates the empty probe file, replacing one that is there; throws when the folder does
// not take it. Computers starting at the same moment write the same probe, which a share
// refuses while another one has it open, and a share may fail to look up the folder itself
// for a moment meanwhile: a refusal is tried again after a pause, for patience. Only a
// folder known to be missing, or a folder in the probe's place, ends the attempts early.
void writeProbe(const QString& folder, std::chrono::milliseconds patience) {
    const QString path = folder + BestList::kProbeFileName;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        QFile probe(path);
        if (probe.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        if (QFileInfo(path).isDir()) break;
        if (platform::folderPresence(folder) == platform::FilePresence::Missing) break;
        if (std::chrono::steady_clock::now() >= deadline) break;
        platform::pauseBeforeRetry();
    }
    int code = platform::io_error::kAccessDenied;
    switch (platform::folderPresence(folder)) {
        case platform::FilePresence::Missing:
            code = platform::io_error::kPathNotFound;
            break;
        case platform::FilePresence::Unknown:
            code = platform::inputOutputErrorCode(errno, platform::io_error::kAccessDenied);
            break;
        case platform::FilePresence::Present:
            break;
    }
    throw InputOutputError(platform::inputOutputErrorText(code));
}

// The probe has served; nothing of it stays in a folder the class shares. A share refuses
// to remove it while another computer starting at the same moment has it open.
void removeProbe(const QString& path, std::chrono::milliseconds patience) {
    // A local folder that refuses once refuses for good.
    if (!platform::isOnNetworkShare(QFileInfo(path).absolutePath())) patience = {};
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!QFile::remove(path) &&
           platform::filePresence(path) != platform::FilePresence::Missing &&
           !QFileInfo(path).isDir() && std::chrono::steady_clock::now() < deadline) {
        platform::pauseBeforeRetry();
    }
}

// A share's client may answer "no such file" from its cache for a while after it last
// looked, even once another computer has made the file (and may not honour "create only if
// new" either): a file found missing is looked for again until such an answer has expired.
// lookAgain looks and says whether the file still is missing; on a local folder the first
// answer holds.
template <typename LookAgain>
bool stillMissingOnceCacheExpired(const QString& file, LookAgain lookAgain) {
    const auto lookUntil = std::chrono::steady_clock::now() +
                           platform::missingAnswerLifetime(QFileInfo(file).absolutePath());
    bool missing = true;
    while (missing && std::chrono::steady_clock::now() < lookUntil) {
        platform::pauseBeforeRetry();
        missing = lookAgain();
    }
    return missing;
}

// The file's bytes; nothing when it cannot be opened in any attempt. Another computer may
// hold the file for a moment, so a failed open is tried again at once.
std::optional<QByteArray> readListFile(const QString& path) {
    for (int attempt = 0; attempt < BestList::kAttempts; ++attempt) {
        QFile file(path);
        if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
            // A file that is not there will not come by waiting.
            if (platform::filePresence(path) == platform::FilePresence::Missing) break;
            continue;
        }
        // A list of 25 entries takes a few KB; a file far larger is not one the game wrote,
        // and only its first lines count anyway.
        QByteArray content = file.read(kLargestListFile);
        if (file.error() != QFileDevice::NoError) {
            throw InputOutputError(platform::inputOutputErrorText(platform::io_error::kReadFault));
        }
        return content;
    }
    return std::nullopt;
}

bool isMissing(const QString& path) {
    return platform::filePresence(path) == platform::FilePresence::Missing;
}

}  // namespace

DropDown BestList::PrepareBestListFile(const QString& folder, Settings& settings,
                                       const forms::Form1Controls& form1) {
    if (!folder.isEmpty()) {
        const QString folderPath = endsInSeparator(folder) ? folder : folder + QDir::separator();
        settings.bestListFile = folderPath + kFileName;
        // A folder the share cannot look up just now is not made anew: the write test
        // waits for it.
        if (platform::folderPresence(folderPath) == platform::FilePresence::Missing) {
            QDir().mkdir(folderPath);
        }
        writeProbe(folderPath, probePatience);
        removeProbe(folderPath + kProbeFileName, probePatience);
        if (isMissing(settings.bestListFile)) createBlankListFile(settings.bestListFile, form1);
    }
    return load(settings, form1);
}

void BestList::createBlankListFile(const QString& listFile,
                                   const forms::Form1Controls& form1) const {
    // Another copy starting at the same moment may have saved a name meanwhile: the blank
    // list goes only where there is still no file, and only under the lock.
    BestListLock lock(listFile, lockWait, staleLockTime);
    if (!lock.held() || !isMissing(listFile)) return;
    if (!stillMissingOnceCacheExpired(listFile, [&] { return isMissing(listFile); })) return;
    ResetBestList(form1);
    save(listFile, form1, [&] { return lock.confirm(); });
}

void BestList::ResetBestList(const forms::Form1Controls& form1) {
    listControl(form1).items = blankBestList();
}

BestList::LoadOutcome BestList::loadList(Settings& settings, const forms::Form1Controls& form1) {
    Control& buffer = form1.Gewinnerliste2;
    buffer.items = blankBestList();
    LoadOutcome outcome;
    if (!settings.bestListFile.isEmpty()) {
        if (auto content = readListFile(settings.bestListFile)) {
            buffer.items = splitBestListLines(*content);
            outcome.source = ListSource::Read;
            outcome.content = std::move(*content);
        } else if (isMissing(settings.bestListFile)) {
            outcome.source = ListSource::Missing;
        } else {
            // There but unreadable, or not known to be missing: the list stays as it was.
            outcome.source = ListSource::Unreadable;
            return outcome;
        }
    }

    QStringList& entries = listControl(form1).items;
    bool changed = false;
    for (qsizetype i = 0; i < 3; ++i) {
        if (entryAt(entries, i) != entryAt(buffer.items, i)) changed = true;
    }
    // A short file (damaged, or being written by an older copy) counts blank where it ends.
    while (entries.size() < kBestListLength) entries << blankBestListEntry();
    for (qsizetype i = 0; i < kBestListPositionsFromFile; ++i) {
        entries[i] = entryAt(buffer.items, i);
    }

    if (!changed) return outcome;
    if (settings.silentNextChange) {
        settings.silentNextChange = false;
        return outcome;
    }
    outcome.dropDown = showList(form1);
    return outcome;
}

DropDown BestList::load(Settings& settings, const forms::Form1Controls& form1) {
    const LoadOutcome outcome = loadList(settings, form1);
    if (outcome.source != ListSource::Read || !pendingEntries.anyFor(settings.bestListFile)) {
        return outcome.dropDown;
    }
    return mergePending(settings, form1) || outcome.dropDown;
}

DropDown BestList::mergePending(Settings& settings, const forms::Form1Controls& form1) {
    DropDown dropDown = DropDown::No;
    {
        BestListLock lock(settings.bestListFile, pendingMergeWait, staleLockTime, whileWaiting);
        if (!lock.held()) return dropDown;
        if (!saveWithPending(lock, QString(), settings, form1, dropDown)) return dropDown;
    }
    return loadList(settings, form1).dropDown || dropDown;
}

QString BestList::takeEntry(std::int32_t totalWinnings, const QString& date, const QString& topic,
                            const forms::Form1Controls& form1) {
    Control& nameField = form1.NamenEingabe;
    nameField.text = padBestListName(nameField.text);
    nameField.visible = false;
    return formatBestListEntry(totalWinnings, nameField.text, date, topic);
}

void BestList::insertEntryLine(const QString& line, const forms::Form1Controls& form1) {
    QStringList& entries = listControl(form1).items;
    entries.prepend(line);
    while (entries.size() < kBestListLength) entries << blankBestListEntry();
    // The last entry goes before sorting, so the new one is always in the list.
    entries.resize(kBestListLength);
    sortBestList(entries);
}

void BestList::InsertBestListEntry(std::int32_t totalWinnings, const QString& date,
                                   const QString& topic, const forms::Form1Controls& form1) {
    insertEntryLine(takeEntry(totalWinnings, date, topic, form1), form1);
    listControl(form1).visible = true;
}

bool BestList::save(const QString& listFile, const forms::Form1Controls& form1,
                    const std::function<bool()>& mayReplace) {
    if (listFile.isEmpty()) return false;
    const QByteArray content = bestListFileContent(listControl(form1).items);
    bool refused = false;
    const std::function<bool()> askFirst = [&] {
        refused = mayReplace && !mayReplace();
        return !refused;
    };
    for (int attempt = 0; attempt < kAttempts && !refused; ++attempt) {
        // Another computer may hold the file; its server needs a moment to let it go.
        if (attempt > 0) platform::pauseBeforeRetry();
        try {
            platform::saveFileAtomically(listFile, content, askFirst);
            return true;
        } catch (const InputOutputError&) {
        }
    }
    return false;
}

bool BestList::saveWithPending(BestListLock& lock, const QString& line, Settings& settings,
                               const forms::Form1Controls& form1, DropDown& dropDown) {
    LoadOutcome before = loadList(settings, form1);
    // A missing list is looked for again before it counts as gone.
    if (before.source == ListSource::Missing) {
        stillMissingOnceCacheExpired(settings.bestListFile, [&] {
            dropDown = dropDown || before.dropDown;
            before = loadList(settings, form1);
            return before.source == ListSource::Missing;
        });
    }
    dropDown = dropDown || before.dropDown;
    // Only a list read from the file is saved over it: neither one that could not be read,
    // nor a blank one for a file that has gone.
    if (before.source != ListSource::Read) return false;
    // Read under the list's lock, so two copies of this computer never merge the same one.
    const auto pending = pendingEntries.entriesFor(settings.bestListFile);
    QStringList ids;
    QStringList lines;
    const QStringList inFile = splitBestListLines(before.content);
    for (const auto& entry : pending) {
        ids << entry.id;
        // Saved by a program that ended before it could forget the entry.
        if (!(entry.merging && inFile.contains(entry.line))) lines << entry.line;
    }
    if (!ids.isEmpty() && !pendingEntries.markMerging(ids)) {
        ids.clear();
        lines.clear();
    }
    if (!line.isEmpty()) lines << line;
    for (const QString& each : lines) insertEntryLine(each, form1);
    if (!save(settings.bestListFile, form1, [&] { return lock.confirm(); })) return false;
    if (!ids.isEmpty()) pendingEntries.forget(ids);
    return true;
}

BestList::NameEntry BestList::enterName(std::int32_t totalWinnings, const QString& date,
                                        const QString& topic, Settings& settings,
                                        const forms::Form1Controls& form1) {
    NameEntry result;
    const QString line = takeEntry(totalWinnings, date, topic, form1);
    if (settings.bestListFile.isEmpty()) {
        // Nowhere to keep it: shown until the next load, as any entry is.
        result.dropDown = loadList(settings, form1).dropDown;
        insertEntryLine(line, form1);
        listControl(form1).visible = true;
        result.dropDown = loadList(settings, form1).dropDown || result.dropDown;
        return result;
    }
    const QString caption = form1.form.caption;
    bool told = false;
    const auto waiting = [&] {
        if (!told) form1.form.caption = savingCaption;
        told = true;
        if (whileWaiting) whileWaiting();
    };
    const QStringList entriesBefore = listControl(form1).items;
    bool saved = false;
    {
        BestListLock lock(settings.bestListFile, lockWait, staleLockTime, waiting);
        saved = lock.held() && saveWithPending(lock, line, settings, form1, result.dropDown);
    }
    if (told) form1.form.caption = caption;
    if (saved) {
        listControl(form1).visible = true;
        result.dropDown = load(settings, form1) || result.dropDown;
        return result;
    }
    // Kept for later; meanwhile this window shows it where it will rank.
    listControl(form1).items = entriesBefore;
    insertEntryLine(line, form1);
    listControl(form1).visible = true;
    result.keptForLater = pendingEntries.add(settings.bestListFile, line);
    if (!result.keptForLater) {
        result.notSaved = true;
        result.name = form1.NamenEingabe.text.trimmed();
        result.amount = totalWinnings;
    }
    return result;
}

DropDown BestList::showList(const forms::Form1Controls& form1) {
    listControl(form1).visible = true;
    return DropDown::Yes;
}

void BestList::hideList(const forms::Form1Controls& form1) {
    listControl(form1).visible = false;
}
