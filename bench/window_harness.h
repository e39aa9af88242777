#pragma once

// The whole program on its real widgets offscreen, started over a 10000-question file in a
// folder of its own, for benchmarks "in the window": an action goes through the desktop's
// dispatch, the property push and a flushed frame, as a user's click would.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "bench_questions.h"
#include "platform/scripted/scripted_services.h"
#include "platform/user_actions.h"
#include "ui/application.h"
#include "ui/qt/qt_desktop_view.h"

namespace bench {

// The one QApplication of the benchmark binary, made by the first benchmark that needs it,
// offscreen unless told otherwise. main destroys it before the process exits, while Qt's own
// globals still exist: left to the exit's destructors it would outlive some of them.
inline std::unique_ptr<QApplication>& applicationSlot() {
    static std::unique_ptr<QApplication> application;
    return application;
}

inline QApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "kwislaro-bench";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QApplication>& application = applicationSlot();
    if (!application) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        application = std::make_unique<QApplication>(argc, argv);
    }
    return *application;
}

class WindowHarness {
  public:
    // moreSwitches follow the /D switch that names the question file.
    explicit WindowHarness(const QStringList& moreSwitches = {})
        : WindowHarness(questionFile(), moreSwitches) {}
    // The same over a question file of the given bytes.
    explicit WindowHarness(const QByteArray& fileBytes, const QStringList& moreSwitches = {}) {
        qtApplication();
        questionFilePath = QDir(folder.path()).filePath(QStringLiteral("fragen.txt"));
        QFile file(questionFilePath);
        if (file.open(QIODevice::WriteOnly)) file.write(fileBytes);
        file.close();
        services.arguments = QStringList{QStringLiteral("/D") + questionFilePath} + moreSwitches;
        application = std::make_unique<Application>(services);
        view = std::make_unique<ui::qt::QtDesktopView>(application->desktop);
        application->start();
        flushFrame();
    }

    platform::Form& game() { return application->form1.form; }
    platform::Form& designer() { return application->form2.form; }
    QuestionData& questions() { return application->program.questions; }

    // Lets the widgets repaint what the last push changed and hand the frame to the screen.
    static void flushFrame() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    void click(platform::Control& control) {
        application->desktop.dispatch([&control] { platform::clickControl(control); });
        flushFrame();
    }
    void press(platform::Control& control, platform::MouseButton button) {
        application->desktop.dispatch([&control, button] {
            platform::pressControl(control, platform::MouseEvent{button, false, 0, 0});
        });
        flushFrame();
    }

    // The designer over the same file, opened from the game window's menu as a teacher would.
    void openDesigner() {
        platform::scripted::DialogAnswer open;
        open.kind = platform::scripted::DialogAnswer::Kind::Open;
        open.path = questionFilePath;
        services.answers.push_back(open);
        click(game()[QStringLiteral("Fragendateibearbeiten1")]);
    }

    // The next confirmation the program asks is answered with yes.
    void confirmNext() {
        platform::scripted::DialogAnswer yes;
        yes.kind = platform::scripted::DialogAnswer::Kind::Confirm;
        services.answers.push_back(yes);
    }

    // [Frage] once, then the question goes back, so every round draws from a full store.
    void frageRound() {
        platform::Control& frage = game()[QStringLiteral("Button_Frage")];
        frage.visible = true;
        application->program.game.questionOpen = false;
        click(frage);
        QuestionData& data = questions();
        data.questionStore.at(data.workQuestion.Nr).Used = false;
    }

    QTemporaryDir folder;
    QString questionFilePath;
    platform::scripted::ScriptedServices services;
    std::unique_ptr<Application> application;
    std::unique_ptr<ui::qt::QtDesktopView> view;
};

}  // namespace bench
