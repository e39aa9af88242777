#pragma once

#include <functional>

#include "platform/services.h"

class QWidget;

namespace ui::qt {

// The real system: Qt's dialogs and message boxes, the clock, the shell and the pointer.
class QtServices : public platform::Services {
  public:
    QtServices() = default;

    // Called before any dialog shows, so the windows behind it show the state of the moment.
    std::function<void()> beforeModal;

    void showMessage(const QString& text) override;
    bool confirm(const QString& text) override;
    std::optional<QString> openFileDialog(const platform::FileDialogOptions& options) override;
    std::optional<QString> saveFileDialog(const platform::FileDialogOptions& options) override;
    std::optional<platform::Font> fontDialog(const platform::Font& initial) override;

    int millisecondsSinceMidnight() override;
    QString shortDate() override;

    void shellOpen(const QString& target) override;
    void setCursorPosition(int x, int y) override;
    QString windowsFolder() override;
    QStringList commandLine() override;

    QStringList displayedLines(const platform::Control& control) override;

  private:
    QWidget* prepareModal();
};

}  // namespace ui::qt
