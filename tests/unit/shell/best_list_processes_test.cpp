/*
 * Checks that two processes writing to the same best list at the same time lose no entry. The test
 * forks two copies that share nothing but the files in a temporary folder, and each repeats load,
 * insert, save and count under the lock. The parent polls them against a deadline, then compares
 * the counter and the top of the list with what an undisturbed sequence of insertions must leave.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>

#include "forms/form1_design.h"
#include "platform/form.h"
#include "program/settings.h"
#include "shell/best_list.h"
#include "shell/best_list_entry.h"
#include "shell/best_list_lock.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kInsertsPerCopy = 200;

int readCounter(const QString& path) {
    QFile file(path);
    // No file yet means no insertion yet, so the first copy to get the lock starts from 0.
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return file.readAll().toInt();
}

// One copy of the game on the shared folder. Each insertion runs as the name entry runs it,
// load, insert and save under the lock, and counts itself in a file under the same lock.
// Copy 0 inserts the even totals 2 to 400, copy 1 the odd ones 1 to 399.
int runCopy(const QString& folder, int copy) {
    platform::Form window{u"Form1"_s};
    const forms::Form1Controls form1 = designForm1(window);
    Settings settings;
    settings.bestListFile = folder + BestList::kFileName;
    BestList bestList;
    const QString counter = folder + u"zaehler"_s;
    for (int i = 1; i <= kInsertsPerCopy; ++i) {
        // Taken anew in each round and released at its end. The counter file is declared later and
        // so closed earlier, which gets its bytes written before the other copy can read them.
        const BestListLock lock(settings.bestListFile, std::chrono::seconds(30),
                                std::chrono::seconds(30));
        // The exit codes 3 and 4 tell the parent whether the lock or the counter file failed.
        if (!lock.held()) return 3;
        bestList.load(settings, form1);
        form1.NamenEingabe.text = copy == 0 ? u"A"_s : u"B"_s;
        BestList::InsertBestListEntry(2 * i - copy, u"24.12.2026"_s, u"Quiz"_s, form1);
        BestList::save(settings.bestListFile, form1);
        const int count = readCounter(counter);
        QFile file(counter);
        if (!file.open(QIODevice::WriteOnly)) return 4;
        file.write(QByteArray::number(count + 1));
    }
    return 0;
}

TEST(BestListCopies, TwoCopiesInsertingAtOnceLoseNothing) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QFile(folder + BestList::kFileName).open(QIODevice::WriteOnly);

    pid_t children[2];
    for (int copy = 0; copy < 2; ++copy) {
        children[copy] = ::fork();
        ASSERT_GE(children[copy], 0);
        // Leaves without running destructors: the child has its own copy of dir, which would
        // otherwise delete the shared folder.
        if (children[copy] == 0) ::_exit(runCopy(folder, copy));
    }

    int results[2] = {-1, -1};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (int copy = 0; copy < 2; ++copy) {
        int status = 0;
        // With WNOHANG the call returns 0 while the child is still running, so the deadline can be
        // checked between polls.
        while (::waitpid(children[copy], &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(children[0], SIGKILL);
                ::kill(children[1], SIGKILL);
                ::waitpid(children[copy], &status, 0);
                FAIL() << "the copies did not finish in time";
            }
            QThread::msleep(10);
        }
        // A copy ended by a signal has no exit code and is recorded as -1.
        results[copy] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    EXPECT_EQ(results[0], 0);
    EXPECT_EQ(results[1], 0);

    // Had both copies read the same count, one increment would be missing from the 400.
    EXPECT_EQ(readCounter(folder + u"zaehler"_s), 2 * kInsertsPerCopy);
    QFile file(folder + BestList::kFileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = splitBestListLines(file.readAll());
    ASSERT_EQ(lines.size(), kBestListLength);
    // The last insertion saw the 16 best of all before it: the 17 best of all stand on top.
    for (int place = 0; place <= kBestListPositionsFromFile; ++place) {
        // Place 0 must hold 400 from copy A, place 1 must hold 399 from copy B, and so on in turn.
        const int total = 2 * kInsertsPerCopy - place;
        const QString name = total % 2 == 0 ? u"A"_s : u"B"_s;
        EXPECT_EQ(lines.at(place),
                  formatBestListEntry(total, padBestListName(name), u"24.12.2026"_s, u"Quiz"_s));
    }
}

}  // namespace
