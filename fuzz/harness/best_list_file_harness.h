#pragma once

// The best-list file as another computer (or a hand) may have left it: loaded, a name
// entered into it and saved, and read back.
#include <QFile>
#include <cstdint>

#include "byte_source.h"
#include "forms/form1_design.h"
#include "platform/errors.h"
#include "program/settings.h"
#include "sandbox_folder.h"
#include "shell/best_list.h"
#include "shell/best_list_entry.h"

namespace fuzz_support {

inline QString runBestListFile(const std::uint8_t* data, std::size_t size) {
    ByteSource source(data, size);
    const std::int32_t total = source.integer();
    const QString folder = freshSandbox("best_list");
    Settings settings;
    settings.bestListFile = folder + QLatin1Char('/') + BestList::kFileName;
    QFile file(settings.bestListFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(source.rest()) < 0) return {};
    file.close();

    platform::Form window{QStringLiteral("Form1")};
    const forms::Form1Controls form1 = designForm1(window);
    BestList bestList;
    bestList.lockWait = std::chrono::milliseconds(0);
    QStringList& entries = form1.Gewinnerliste.items;
    try {
        bestList.load(settings, form1);
        form1.NamenEingabe.text = QStringLiteral("Ana");
        BestList::InsertBestListEntry(total, QStringLiteral("24.12.2026"), QStringLiteral("Quiz"),
                                      form1);
    } catch (const platform::Error&) {
        return {};  // an entry whose amount is no number stops the insertion
    }
    if (entries.size() != kBestListLength) return QStringLiteral("list is not 25 entries long");
    for (qsizetype i = 0; i + 1 < entries.size(); ++i) {
        if (bestListSortKey(entries[i]) < bestListSortKey(entries[i + 1])) {
            return QStringLiteral("list not sorted at %1").arg(i);
        }
    }
    if (!BestList::save(settings.bestListFile, form1)) return QStringLiteral("save failed");
    QFile saved(settings.bestListFile);
    if (!saved.open(QIODevice::ReadOnly)) return QStringLiteral("saved file unreadable");
    // Lines come from a file: they hold no line end and every character fits the code page.
    if (splitBestListLines(saved.readAll()) != entries) return QStringLiteral("read back differs");
    return {};
}

}  // namespace fuzz_support
