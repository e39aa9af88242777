#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// The widget tests need one application object for the whole run. Test discovery runs this
// program outside CTest's environment, where there may be no display at all.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
