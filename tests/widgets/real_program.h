#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "platform/scripted/scripted_services.h"
#include "ui/application.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_desktop_view.h"

// The whole program on real widgets, offscreen, started over one question file in a folder
// of its own; only dialogs and messages are scripted.
class RealProgram : public ::testing::Test {
  protected:
    // Writes quiz.txt and starts with /D naming it, then the further switches.
    void start(const QByteArray& questionFile, const QStringList& moreSwitches = {}) {
        ASSERT_TRUE(folder.isValid());
        quizPath = QDir(folder.path()).filePath(QStringLiteral("quiz.txt"));
        QFile file(quizPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(questionFile);
        file.close();
        services.arguments = QStringList{QStringLiteral("/D") + quizPath} + moreSwitches;
        application = std::make_unique<Application>(services);
        view = std::make_unique<ui::qt::QtDesktopView>(application->desktop);
        application->start();
    }

    QTemporaryDir folder;
    QString quizPath;
    platform::scripted::ScriptedServices services;
    std::unique_ptr<Application> application;
    std::unique_ptr<ui::qt::QtDesktopView> view;
};
