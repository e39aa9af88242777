#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "forms/form1_design.h"
#include "platform/form.h"
#include "program/settings.h"
#include "shell/best_list.h"
#include "shell/best_list_entry.h"

namespace best_list_test {

// The game window as designed, a best-list folder of its own and settings as after the
// defaults of a start-up sequence.
class BestListFixture : public ::testing::Test {
  protected:
    BestListFixture() : bestList(pendingInDir()) {}

    // Entries kept for later go to the test's own folder, never to the user's.
    BestList pendingInDir() const {
        BestList list;
        list.pendingEntries = PendingBestListEntries(dataDir.path() + QStringLiteral("/offen.txt"));
        return list;
    }

    QString folder() const { return dir.path() + QLatin1Char('/'); }
    QString listFile() const { return folder() + BestList::kFileName; }

    QStringList& entries() { return form1.Gewinnerliste.items; }
    platform::Control& nameField() { return form1.NamenEingabe; }

    static QString entry(int amount, const QString& name) {
        return formatBestListEntry(amount, padBestListName(name), QStringLiteral("24.12.2026"),
                                   QStringLiteral("Erdkunde"));
    }
    // 25 entries: amounts from 25 * step down to step, named after their position.
    static QStringList fullList(int step) {
        QStringList list;
        for (int i = 0; i < kBestListLength; ++i) {
            list << entry((kBestListLength - i) * step, QStringLiteral("P%1").arg(i));
        }
        return list;
    }

    void writeList(const QStringList& lines) const {
        QFile file(listFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bestListFileContent(lines));
    }
    QStringList fileLines() const {
        QFile file(listFile());
        if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("<unreadable>")};
        return splitBestListLines(file.readAll());
    }

    // The name entry as the game window runs it for a confirmed name.
    DropDown enterName(int amount, const QString& name) {
        nameField().text = name;
        return bestList
            .enterName(amount, QStringLiteral("24.12.2026"), QStringLiteral("Erdkunde"), settings,
                       form1)
            .dropDown;
    }

    QTemporaryDir dir;
    QTemporaryDir dataDir;  // the user's data folder
    platform::Form window{QStringLiteral("Form1")};
    const forms::Form1Controls form1{window};
    Settings settings;
    BestList bestList;
};

}  // namespace best_list_test
