/*
 * Answers the platform's calls with fixed values, so that code under test runs without windows,
 * clock or stored settings. Messages gather in call order in one list, which the test reads
 * afterwards and which is not cleared here. Questions and dialogs return at once as if the user
 * had backed out.
 */
#pragma once

#include <QStringList>

#include "platform/services.h"

// Records the messages; every dialog is cancelled.
class FakeServices : public platform::Services {
  public:
    QStringList messages;

    void showMessage(const QString& text) override { messages.append(text); }
    bool confirm(const QString&) override { return false; }
    platform::SaveChoice askToSaveChanges(const QString&) override {
        return platform::SaveChoice::Cancel;
    }
    std::optional<QString> openFileDialog(const platform::FileDialogOptions&) override {
        return std::nullopt;
    }
    std::optional<QString> saveFileDialog(const platform::FileDialogOptions&) override {
        return std::nullopt;
    }
    std::optional<platform::Font> fontDialog(const platform::Font&) override {
        return std::nullopt;
    }
    std::optional<int> listDialog(const platform::ListDialogOptions&) override {
        return std::nullopt;
    }
    // Time and date stand still, so results do not depend on when the test runs.
    int millisecondsSinceMidnight() override { return 0; }
    QString shortDate() override { return QStringLiteral("01.01.2000"); }
    bool shellOpen(const QString&) override { return true; }
    QString userSetting(const QString&) override { return {}; }
    // The value is dropped: userSetting still returns an empty string afterwards.
    void keepUserSetting(const QString&, const QString&) override {}
    void setCursorPosition(int, int) override {}
    QString windowsFolder() override { return {}; }
    QString installedDataFolder() override { return {}; }
    QStringList commandLine() override { return {}; }
    QStringList displayedLines(const platform::Control&) override { return {}; }
};
