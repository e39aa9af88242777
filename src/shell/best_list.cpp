#include "shell/best_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "platform/atomic_writer.h"
#include "platform/errors.h"
#include "shell/best_list_entry.h"
#include "shell/best_list_lock.h"

using platform::Control;
using platform::Form;
using platform::InputOutputError;

const QString BestList::kFileName = QStringLiteral("QZBestenliste.TXT");
const QString BestList::kProbeFileName = QStringLiteral("$$$");

namespace {

Control& listControl(Form& form1) {
    return form1[QStringLiteral("Gewinnerliste")];
}

QString entryAt(const QStringList& entries, qsizetype position) {
    return position < entries.size() ? entries.at(position) : blankBestListEntry();
}

bool endsInSeparator(const QString& folder) {
    return folder.endsWith(u'/') || folder.endsWith(QDir::separator());
}

// Creates the empty probe file, replacing one that is there; throws when the folder does
// not take it.
void writeProbe(const QString& folder) {
    QFile probe(folder + BestList::kProbeFileName);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const int code = QFileInfo(folder).isDir() ? platform::io_error::kAccessDenied
                                                   : platform::io_error::kPathNotFound;
        throw InputOutputError(platform::inputOutputErrorText(code));
    }
}

// The file's bytes; nothing when it cannot be opened in any attempt. Another computer may
// hold the file for a moment, so a failed open is tried again at once.
std::optional<QByteArray> readListFile(const QString& path) {
    for (int attempt = 0; attempt < BestList::kAttempts; ++attempt) {
        QFile file(path);
        if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) continue;
        QByteArray content = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            throw InputOutputError(platform::inputOutputErrorText(platform::io_error::kReadFault));
        }
        return content;
    }
    return std::nullopt;
}

}  // namespace

DropDown BestList::PrepareBestListFile(const QString& folder, Settings& settings, Form& form1) {
    if (!folder.isEmpty()) {
        const QString folderPath = endsInSeparator(folder) ? folder : folder + QDir::separator();
        settings.bestListFile = folderPath + kFileName;
        const bool existed = QFileInfo(folderPath).isDir();
        if (!existed) QDir().mkdir(folderPath);
        writeProbe(folderPath);
        // A folder made here keeps its probe file.
        if (existed) QFile::remove(folderPath + kProbeFileName);
        if (!QFileInfo::exists(settings.bestListFile)) {
            ResetBestList(form1);
            save(settings.bestListFile, form1);
        }
    }
    return load(settings, form1);
}

void BestList::ResetBestList(Form& form1) {
    listControl(form1).items = blankBestList();
}

BestList::LoadOutcome BestList::loadList(Settings& settings, Form& form1) {
    Control& buffer = form1[QStringLiteral("Gewinnerliste2")];
    buffer.items = blankBestList();
    if (!settings.bestListFile.isEmpty()) {
        if (const auto content = readListFile(settings.bestListFile)) {
            buffer.items = splitBestListLines(*content);
        } else if (QFileInfo::exists(settings.bestListFile)) {
            return {.fromFile = false};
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

    if (!changed) return {};
    if (settings.silentNextChange) {
        settings.silentNextChange = false;
        return {};
    }
    return {.dropDown = showList(form1)};
}

DropDown BestList::load(Settings& settings, Form& form1) {
    return loadList(settings, form1).dropDown;
}

void BestList::InsertBestListEntry(std::int32_t totalWinnings, const QString& date,
                                   const QString& topic, Form& form1) {
    Control& nameField = form1[QStringLiteral("NamenEingabe")];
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

void BestList::save(const QString& listFile, Form& form1) {
    if (listFile.isEmpty()) return;
    const QByteArray content = bestListFileContent(listControl(form1).items);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        try {
            platform::saveFileAtomically(listFile, content);
            return;
        } catch (const InputOutputError&) {
            // Another computer may hold the file; the next attempt follows at once.
        }
    }
}

DropDown BestList::enterName(std::int32_t totalWinnings, const QString& date, const QString& topic,
                             Settings& settings, Form& form1) {
    DropDown dropDown = DropDown::No;
    {
        const BestListLock lock(settings.bestListFile, lockWait, staleLockTime);
        const LoadOutcome before = loadList(settings, form1);
        dropDown = before.dropDown;
        InsertBestListEntry(totalWinnings, date, topic, form1);
        if (before.fromFile) save(settings.bestListFile, form1);
    }
    return load(settings, form1) || dropDown;
}

DropDown BestList::showList(Form& form1) {
    listControl(form1).visible = true;
    return DropDown::Yes;
}

void BestList::hideList(Form& form1) {
    listControl(form1).visible = false;
}
