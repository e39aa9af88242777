// One computer of the best-list drill (tools/network-share-drill.sh). Prints nothing on
// success.
//
// kwislaro-best-list-drill FOLDER NAME AMOUNT COUNT [OPTIONS] [--die-holding-lock]
//   starts as the program starts in best-list mode (the folder prepared, the list loaded),
//   then enters COUNT names NAME-1.. with the totals AMOUNT, AMOUNT+1, ... through the
//   program's own name entry. --die-holding-lock takes the list's lock and is killed while
//   holding it, as a computer that crashes in the middle of a name entry.
// kwislaro-best-list-drill --hold FOLDER LOG [OPTIONS] [--hold-ms N]
//   takes the list's lock once, holds it N ms (default 5) and gives it back; appends to LOG
//   "HELD START_NS END_NS CONFIRMED" (times of this system's real-time clock, the moment
//   the lock was had and the moment before it is given back; CONFIRMED 1 when the lock was
//   still this computer's at the end), or "NONE" when it could not be had in time.
// OPTIONS: --lock-wait MS, --stale-after MS, --start-at EPOCH_MS (wait for that moment
//   first, so computers started apart arrive together).
#include <signal.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <optional>

#include "forms/form1_design.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "program/settings.h"
#include "shell/best_list.h"
#include "shell/best_list_lock.h"

namespace {

using Clock = std::chrono::system_clock;

int usage() {
    std::fputs(
        "usage: kwislaro-best-list-drill FOLDER NAME AMOUNT COUNT [--lock-wait MS] "
        "[--stale-after MS] [--start-at EPOCH_MS] [--die-holding-lock]\n"
        "       kwislaro-best-list-drill --hold FOLDER LOG [--lock-wait MS] [--stale-after MS] "
        "[--start-at EPOCH_MS] [--hold-ms N]\n",
        stderr);
    return 64;
}

struct Options {
    BestList bestList;
    bool dieHoldingLock = false;
    std::optional<qint64> startAt;
    int holdMs = 5;
};

// The options after the positional arguments; nothing when one is not understood.
std::optional<Options> readOptions(QStringList arguments) {
    Options options;
    while (!arguments.isEmpty()) {
        const QString option = arguments.takeFirst();
        if (option == u"--die-holding-lock") {
            options.dieHoldingLock = true;
            continue;
        }
        if (arguments.isEmpty()) return std::nullopt;
        bool ok = false;
        const qint64 value = arguments.takeFirst().toLongLong(&ok);
        if (!ok) return std::nullopt;
        if (option == u"--lock-wait") {
            options.bestList.lockWait = std::chrono::milliseconds(value);
        } else if (option == u"--stale-after") {
            options.bestList.staleLockTime = std::chrono::milliseconds(value);
        } else if (option == u"--start-at") {
            options.startAt = value;
        } else if (option == u"--hold-ms") {
            options.holdMs = static_cast<int>(value);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

void waitForStart(const Options& options) {
    if (!options.startAt) return;
    const qint64 now =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
            .count();
    if (*options.startAt > now) QThread::msleep(static_cast<unsigned long>(*options.startAt - now));
}

qint64 nanosecondsNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

int holdOnce(const QString& folder, const QString& log, const Options& options) {
    const QString listFile = folder + u'/' + BestList::kFileName;
    waitForStart(options);
    QByteArray line;
    {
        BestListLock lock(listFile, options.bestList.lockWait, options.bestList.staleLockTime);
        if (lock.held()) {
            const qint64 start = nanosecondsNow();
            QThread::msleep(static_cast<unsigned long>(options.holdMs));
            const bool confirmed = lock.confirm();
            line = "HELD " + QByteArray::number(start) + ' ' +
                   QByteArray::number(nanosecondsNow()) + ' ' + (confirmed ? "1" : "0") + '\n';
        } else {
            line = "NONE\n";
        }
    }
    QFile file(log);
    if (!file.open(QIODevice::Append) || file.write(line) != line.size()) return 2;
    return 0;
}

int enterNames(const QString& folder, const QString& name, int amount, int count,
               Options& options) {
    platform::Form window{QStringLiteral("Form1")};
    const forms::Form1Controls form1 = designForm1(window);
    Settings settings;
    BestList& bestList = options.bestList;
    try {
        bestList.PrepareBestListFile(folder, settings, form1);
        if (options.dieHoldingLock) {
            const BestListLock lock(settings.bestListFile, bestList.lockWait,
                                    bestList.staleLockTime);
            if (!lock.held()) return 3;
            ::raise(SIGKILL);
        }
        waitForStart(options);
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            form1.NamenEingabe.text = name + u'-' + QString::number(i + 1);
            const BestList::NameEntry entry = bestList.enterName(
                amount + i, QStringLiteral("24.12.2026"), QStringLiteral("Drill"), settings, form1);
            if (entry.keptForLater) ++kept;
        }
        if (kept > 0) {
            std::fprintf(stderr, "%s: %d entries kept for later\n", qPrintable(name), kept);
            return 4;
        }
    } catch (const platform::Error& error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(error.text()));
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.value(0) == u"--hold") {
        if (arguments.size() < 3) return usage();
        std::optional<Options> options = readOptions(arguments.mid(3));
        if (!options) return usage();
        return holdOnce(arguments[1], arguments[2], *options);
    }
    if (arguments.size() < 4) return usage();
    bool amountOk = false;
    bool countOk = false;
    const int amount = arguments[2].toInt(&amountOk);
    const int count = arguments[3].toInt(&countOk);
    std::optional<Options> options = readOptions(arguments.mid(4));
    if (!amountOk || !countOk || !options) return usage();
    return enterNames(arguments[0], arguments[1], amount, count, *options);
}
