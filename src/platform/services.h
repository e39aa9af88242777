#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "platform/control.h"

namespace platform {

struct FileFilter {
    QString description;  // "FragenDatei"
    QString pattern;      // "*.txt"
};

// The three answers to the question whether unsaved changes are to be saved first.
enum class SaveChoice { Save, Discard, Cancel };

struct FileDialogOptions {
    QString title;
    QString initialFolder;  // empty: the platform's default folder
    QString fileName;       // proposed name
    QString defaultExtension;
    std::vector<FileFilter> filters;
};

// A modal list to read and pick from: a heading, the rows, a few closing lines.
struct ListDialogOptions {
    enum class Mark { none, error, warning };
    QString title;
    QString heading;
    QStringList rows;
    std::vector<Mark> marks;  // one per row, or none at all
    QStringList footer;
    QString pickCaption;  // the button that picks the selected row, as a double-click does
};

// What the program asks of the system and of modal dialogs. One implementation shows real
// Qt dialogs; the scripted one answers from a queue for scenarios and tests.
class Services {
  public:
    virtual ~Services() = default;

    // Modal information box with one OK button.
    virtual void showMessage(const QString& text) = 0;
    // Modal Yes/No box; true for Yes.
    virtual bool confirm(const QString& text) = 0;
    // Modal box with "Speichern", "Verwerfen" and "Abbrechen"; closing it cancels.
    virtual SaveChoice askToSaveChanges(const QString& text) = 0;
    // The full name of the chosen file, or nothing when cancelled.
    virtual std::optional<QString> openFileDialog(const FileDialogOptions& options) = 0;
    virtual std::optional<QString> saveFileDialog(const FileDialogOptions& options) = 0;
    virtual std::optional<Font> fontDialog(const Font& initial) = 0;
    // The row (from 0) the user double-clicked, which closes the list; nothing when closed.
    virtual std::optional<int> listDialog(const ListDialogOptions& options) = 0;

    // Milliseconds since midnight, by the system's UTC clock.
    virtual int millisecondsSinceMidnight() = 0;
    // Today's date in the system's short date format.
    virtual QString shortDate() = 0;

    // Opens a file with its associated program, or an address in the browser. False when
    // it could not be opened: no such file, or nothing on the system that opens it.
    virtual bool shellOpen(const QString& target) = 0;
    // Why the last shellOpen that returned false could not open, for the user; may be empty.
    virtual QString shellOpenFailure() const { return {}; }
    // A choice of the user's that outlives the program (the font of the question); empty
    // when none was kept.
    virtual QString userSetting(const QString& key) = 0;
    virtual void keepUserSetting(const QString& key, const QString& value) = 0;
    // Places the mouse pointer at a screen position.
    virtual void setCursorPosition(int x, int y) = 0;
    // The folder that plays the Windows folder (where "QZSELECT.INI" lives).
    virtual QString windowsFolder() = 0;
    // Where the installation keeps the language file and its picture when the working
    // directory has none; empty when there is no installation to look in.
    virtual QString installedDataFolder() = 0;
    // The command-line parameters after the program name.
    virtual QStringList commandLine() = 0;

    // The text of a multi-line field (or word-wrapped label) as lines on screen.
    virtual QStringList displayedLines(const Control& control) = 0;
};

}  // namespace platform
