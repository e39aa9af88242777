// kwislaro-scenario FILE...: runs scenario files headless and counts the files that pass.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "scenario_run.h"

// Runs each named scenario file in a temporary folder of its own, prints the failure text of those
// that do not pass, and ends with the two counts. The exit code is 0 when all passed, 1 when one
// or more failed and 2 when no file was named.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Best-list entries kept for later go to a test folder, never to the user's data.
    QStandardPaths::setTestModeEnabled(true);
    const QStringList files = application.arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: kwislaro-scenario FILE...\n");
        return 2;
    }
    const QString startFolder = QDir::currentPath();
    int passed = 0;
    int failed = 0;
    for (const QString& name : files) {
        QFile file(name);
        QString failure;
        if (!file.open(QIODevice::ReadOnly)) {
            failure = name + QStringLiteral(":0: cannot read the file");
        } else {
            QTemporaryDir folder;
            QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (QString& line : lines) {
                if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
            }
            // Relative paths used during the run now land in the temporary folder. The start
            // folder is restored afterwards, because the remaining file names may be relative to
            // it and the temporary folder is removed at the end of this block.
            QDir::setCurrent(folder.path());
            ScenarioRun run(QFileInfo(name).fileName(), lines, folder.path());
            failure = run.run();
            QDir::setCurrent(startFolder);
        }
        if (failure.isEmpty()) {
            ++passed;
        } else {
            ++failed;
            std::printf("%s\n", failure.toLocal8Bit().constData());
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
