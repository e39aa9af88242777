#pragma once

#include <QStringList>
#include <functional>
#include <optional>

#include "platform/services.h"

class QWidget;

namespace ui::qt {

// The real system: Qt's dialogs and message boxes, the clock, the shell and the pointer.
class QtServices : public platform::Services {
  public:
    QtServices() = default;
    // The parameters exactly as the program was started with, before Qt took out its own
    // options (such as "-reverse"), which the program reads as switches like any other.
    explicit QtServices(QStringList commandLine) : commandLine_(std::move(commandLine)) {}

    // Called before any dialog shows, so the windows behind it show the state of the moment.
    std::function<void()> beforeModal;

    void showMessage(const QString& text) override;
    bool confirm(const QString& text) override;
    platform::SaveChoice askToSaveChanges(const QString& text) override;
    std::optional<QString> openFileDialog(const platform::FileDialogOptions& options) override;
    std::optional<QString> saveFileDialog(const platform::FileDialogOptions& options) override;
    std::optional<platform::Font> fontDialog(const platform::Font& initial) override;
    std::optional<int> listDialog(const platform::ListDialogOptions& options) override;

    int millisecondsSinceMidnight() override;
    QString shortDate() override;

    bool shellOpen(const QString& target) override;
    QString shellOpenFailure() const override { return shellOpenFailure_; }
    // In the user's own settings (QSettings), so every start of the program finds them.
    QString userSetting(const QString& key) override;
    void keepUserSetting(const QString& key, const QString& value) override;
    void setCursorPosition(int x, int y) override;
    QString windowsFolder() override;
    QString installedDataFolder() override;
    QStringList commandLine() override;

    QStringList displayedLines(const platform::Control& control) override;

  private:
    QString shellOpenFailure_;
    QWidget* prepareModal();

    std::optional<QStringList> commandLine_;
};

}  // namespace ui::qt
