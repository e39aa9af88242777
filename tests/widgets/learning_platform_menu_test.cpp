// The designer's real menu bar carries the export submenu, and its entries write their files.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "real_program.h"

namespace {

// Starts the program over a one-question file and opens the designer through the main window's own
// menu action, so each test begins with designer pointing at a live Form2. The ASSERT in SetUp
// keeps a test body from running when that window is missing.
class LearningPlatformMenu : public RealProgram {
  protected:
    void SetUp() override {
        start(
            "[Thema]\r\nThema=Tiere\r\nFragen=1\r\nAutor=Frau Meier\r\n\r\n[1]\r\n"
            "FZ1=Welches Tier bellt?\r\nFZ2=\r\nFZ3=\r\nMin=100\r\nMax=500\r\n"
            "Antwort_1=0Katze\r\nAntwort_2=1Hund\r\nAntwort_3=0Maus\r\nAntwort_4=0Kuh\r\n",
            {QStringLiteral("/F")});
        // The answer is queued before trigger(), because the action's directly connected slots run
        // before trigger() returns.
        platform::scripted::DialogAnswer cancel;
        cancel.cancel = true;
        services.answers.push_back(cancel);
        action(*view->window(QStringLiteral("Form1")), "Fragendateibearbeiten1")->trigger();
        designer = view->window(QStringLiteral("Form2"));
        ASSERT_NE(designer, nullptr);
    }

    // Looks the action up by object name, so captions may change freely. It uses EXPECT because
    // gtest's ASSERT macros need a function returning void.
    static QAction* action(ui::qt::FormWindow& window, const char* name) {
        auto* found = window.findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    ui::qt::FormWindow* designer = nullptr;
};

TEST_F(LearningPlatformMenu, OffersTheThreeFormatsAndWritesTheChosenOne) {
    QMenu* submenu = action(*designer, "learningPlatformExport")->menu();
    ASSERT_NE(submenu, nullptr);
    QStringList entries;
    for (const QAction* entry : submenu->actions()) entries << entry->objectName();
    EXPECT_EQ(entries, (QStringList{QStringLiteral("exportGift"), QStringLiteral("exportXml"),
                                    QStringLiteral("exportAiken")}));

    platform::scripted::DialogAnswer save;
    save.kind = platform::scripted::DialogAnswer::Kind::Save;
    // The path has no extension on purpose: the message and the file read below show that the
    // export appends .xml.
    save.path = QDir(folder.path()).filePath(QStringLiteral("tiere"));
    services.answers.push_back(save);
    action(*designer, "exportXml")->trigger();
    EXPECT_TRUE(services.failure.isEmpty()) << services.failure.toStdString();
    ASSERT_EQ(services.messages.size(), 1U);
    EXPECT_EQ(services.messages[0].text, QStringLiteral("1 Frage nach tiere.xml geschrieben."));
    QFile written(save.path + QStringLiteral(".xml"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray xml = written.readAll();
    // Antwort_2 is the right answer, marked by its leading 1, so it must get the full fraction.
    EXPECT_TRUE(xml.contains("<answer fraction=\"100\" format=\"html\">")) << xml.constData();
    EXPECT_TRUE(xml.contains("kwislaro: Min=100 Max=500"));
}

}  // namespace
