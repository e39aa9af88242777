#include "shell/best_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>

#include "platform/atomic_writer.h"
#include "platform/errors.h"
#include "platform/file_presence.h"
#include "platform/retry_pause.h"
#include "shell/best_list_entry.h"
#include "shell/best_list_lock.h"

using platform::Control;
using platform::InputOutputError;

const QString BestList::kFileName = QStringLiteral("QZBestenliste.TXT");
const QString BestList::kProbeFileName = QStringLiteral("$$$");

namespace {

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
// for a moment meanwhile: a refusal is tried again after a pause, for as long as the name
// entry would wait for the lock. Only a folder known to be missing, or a folder in the
// probe's place, ends the attempts early.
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
        QByteArray content = file.readAll();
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
        writeProbe(folderPath, lockWait);
        // The probe has served; nothing of it stays in a folder the class shares.
        QFile::remove(folderPath + kProbeFileName);
        if (isMissing(settings.bestListFile)) createBlankListFile(settings.bestListFile, form1);
    }
    return load(settings, form1);
}

void BestList::createBlankListFile(const QString& listFile,
                                   const forms::Form1Controls& form1) const {
    // Another copy starting at the same moment may have saved a name meanwhile: the blank
    // list goes only where there is still no file, and only under the lock.
    const BestListLock lock(listFile, lockWait, staleLockTime);
    if (!lock.held() || !isMissing(listFile)) return;
    ResetBestList(form1);
    save(listFile, form1);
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
    return loadList(settings, form1).dropDown;
}

void BestList::InsertBestListEntry(std::int32_t totalWinnings, const QString& date,
                                   const QString& topic, const forms::Form1Controls& form1) {
    Control& nameField = form1.NamenEingabe;
    nameField.text = padBestListName(nameField.text);
    nameField.visible = false;

    QStringList& entries = listControl(form1).items;
    entries.prepend(formatBestListEntry(totalWinnings, nameField.text, date, topic));
    while (entries.size() < kBestListLength) entries << blankBestListEntry();
    // The last entry goes before sorting, so the new one is always in the list.
    entries.resize(kBestListLength);
    sortBestList(entries);
    listControl(form1).visible = true;
}

bool BestList::save(const QString& listFile, const forms::Form1Controls& form1) {
    if (listFile.isEmpty()) return false;
    const QByteArray content = bestListFileContent(listControl(form1).items);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Another computer may hold the file; its server needs a moment to let it go.
        if (attempt > 0) platform::pauseBeforeRetry();
        try {
            platform::saveFileAtomically(listFile, content);
            return true;
        } catch (const InputOutputError&) {
        }
    }
    return false;
}

DropDown BestList::enterName(std::int32_t totalWinnings, const QString& date, const QString& topic,
                             Settings& settings, const forms::Form1Controls& form1) {
    DropDown dropDown = DropDown::No;
    {
        const BestListLock lock(settings.bestListFile, lockWait, staleLockTime);
        const QStringList entriesBefore = listControl(form1).items;
        for (int round = 0; round < kAttempts; ++round) {
            // A round that found the file changed starts again from the list as it was.
            if (round > 0) listControl(form1).items = entriesBefore;
            const LoadOutcome before = loadList(settings, form1);
            dropDown = dropDown || before.dropDown;
            InsertBestListEntry(totalWinnings, date, topic, form1);
            // Only a list read from the file is saved over it: neither one that could not
            // be read, nor a blank one for a file that has gone.
            if (before.source != ListSource::Read) break;
            if (lock.held() || readListFile(settings.bestListFile) == before.content) {
                save(settings.bestListFile, form1);
                break;
            }
        }
    }
    return load(settings, form1) || dropDown;
}

DropDown BestList::showList(const forms::Form1Controls& form1) {
    listControl(form1).visible = true;
    return DropDown::Yes;
}

void BestList::hideList(const forms::Form1Controls& form1) {
    listControl(form1).visible = false;
}
