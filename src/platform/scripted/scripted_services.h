#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "platform/services.h"

namespace platform::scripted {

// One queued answer to a modal dialog or confirmation.
struct DialogAnswer {
    enum class Kind { Open, Save, Font, Confirm, SaveChanges, List };
    Kind kind = Kind::Open;
    bool cancel = false;  // for Confirm: true means No
    SaveChoice saveChoice = SaveChoice::Cancel;
    QString path;
    Font font;
    int row = 0;  // for List: the row picked, from 0
};

struct ShownMessage {
    QString text;
    bool isConfirmation = false;
    bool checked = false;
};

// Services for scenarios and tests: dialogs answered from a queue, a clock that moves only
// when told, and everything the program asked of the system recorded for checks.
class ScriptedServices : public Services {
  public:
    void showMessage(const QString& text) override;
    bool confirm(const QString& text) override;
    SaveChoice askToSaveChanges(const QString& text) override;
    std::optional<QString> openFileDialog(const FileDialogOptions& options) override;
    std::optional<QString> saveFileDialog(const FileDialogOptions& options) override;
    std::optional<Font> fontDialog(const Font& initial) override;
    std::optional<int> listDialog(const ListDialogOptions& options) override;
    int millisecondsSinceMidnight() override { return clock; }
    QString shortDate() override { return date; }
    QString userSetting(const QString& key) override { return userSettings.value(key); }
    void keepUserSetting(const QString& key, const QString& value) override {
        userSettings.insert(key, value);
    }
    bool shellOpen(const QString& target) override {
        opened.push_back(target);
        return !shellRefuses;
    }
    void setCursorPosition(int x, int y) override {
        cursorX = x;
        cursorY = y;
        cursorPlaced = true;
    }
    QString windowsFolder() override { return windowsFolderPath; }
    // A scripted run sees only the files of its own folder.
    QString installedDataFolder() override { return {}; }
    QStringList commandLine() override { return arguments; }
    QStringList displayedLines(const Control& control) override;

    // Set-up.
    std::deque<DialogAnswer> answers;
    int clock = 10 * 3600 * 1000;
    QString date = QStringLiteral("24.12.2026");
    QString windowsFolderPath;
    QStringList arguments;

    // Records.
    std::vector<ShownMessage> messages;
    std::vector<QString> opened;
    // The user's kept settings; a second program on the same services finds them.
    QHash<QString, QString> userSettings;
    bool shellRefuses = false;  // every open fails, as on a system with nothing to open it
    int cursorX = 0;
    int cursorY = 0;
    bool cursorPlaced = false;
    std::optional<FileDialogOptions> lastFileDialog;
    std::vector<ListDialogOptions> lists;
    // Set when a dialog came that no queued answer was for; the scenario fails on it.
    QString failure;

  private:
    std::optional<DialogAnswer> takeAnswer(DialogAnswer::Kind kind, const QString& what);
};

// Lines as a field of the given width shows them when every character is 7 pixels wide:
// broken at blanks, a word wider than the field broken where the field ends.
QStringList wrapAtFixedWidth(const QString& text, int widthInPixels);

}  // namespace platform::scripted
