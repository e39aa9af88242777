#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

// The presentation tests run offscreen on one screen the size of a classroom projector.
int main(int argc, char** argv) {
    // One file per process: CTest runs every test in a process of its own, in parallel, and a
    // file rewritten while another process reads it is a screen Qt cannot parse.
    const QString config = QDir::temp().filePath(
        QStringLiteral("kwislaro-screen-1920x1080-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 2;
    file.write(R"({"screens": [{"name": "projector", "x": 0, "y": 0, "width": 1920,
                    "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    QFile::remove(config);
    return result;
}
