// One computer of the best-list drill: starts as the program starts in best-list mode (the
// folder prepared, the list loaded), then enters names one after the other through the
// program's own name entry. Prints nothing on success.
//
// kwislaro-best-list-drill FOLDER NAME AMOUNT COUNT [--lock-wait MS] [--stale-after MS]
//                          [--die-holding-lock]
// enters COUNT entries named NAME-1.. with the totals AMOUNT, AMOUNT+1, ...
// --die-holding-lock takes the list's lock and is killed while holding it, as a computer
// that crashes in the middle of a name entry.
#include <signal.h>

#include <QCoreApplication>
#include <QStringList>
#include <chrono>
#include <cstdio>

#include "forms/form1_design.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "program/settings.h"
#include "shell/best_list.h"
#include "shell/best_list_lock.h"

namespace {

int usage() {
    std::fputs(
        "usage: kwislaro-best-list-drill FOLDER NAME AMOUNT COUNT [--lock-wait MS] "
        "[--stale-after MS] [--die-holding-lock]\n",
        stderr);
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 4) return usage();
    const QString folder = arguments.takeFirst();
    const QString name = arguments.takeFirst();
    bool amountOk = false;
    bool countOk = false;
    const int amount = arguments.takeFirst().toInt(&amountOk);
    const int count = arguments.takeFirst().toInt(&countOk);
    if (!amountOk || !countOk) return usage();

    BestList bestList;
    bool dieHoldingLock = false;
    while (!arguments.isEmpty()) {
        const QString option = arguments.takeFirst();
        if (option == u"--die-holding-lock") {
            dieHoldingLock = true;
        } else if ((option == u"--lock-wait" || option == u"--stale-after") &&
                   !arguments.isEmpty()) {
            const std::chrono::milliseconds value(arguments.takeFirst().toInt());
            (option == u"--lock-wait" ? bestList.lockWait : bestList.staleLockTime) = value;
        } else {
            return usage();
        }
    }

    platform::Form window{QStringLiteral("Form1")};
    const forms::Form1Controls form1 = designForm1(window);
    Settings settings;
    try {
        bestList.PrepareBestListFile(folder, settings, form1);
        if (dieHoldingLock) {
            const BestListLock lock(settings.bestListFile, bestList.lockWait,
                                    bestList.staleLockTime);
            if (!lock.held()) return 3;
            ::raise(SIGKILL);
        }
        for (int i = 0; i < count; ++i) {
            form1.NamenEingabe.text = name + u'-' + QString::number(i + 1);
            const BestList::NameEntry entry = bestList.enterName(
                amount + i, QStringLiteral("24.12.2026"), QStringLiteral("Drill"), settings, form1);
            if (entry.keptForLater)
                std::fprintf(stderr, "%s-%d: kept for later\n", qPrintable(name), i + 1);
        }
    } catch (const platform::Error& error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(error.text()));
        return 2;
    }
    return 0;
}
