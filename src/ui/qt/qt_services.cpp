/*
 * Answers the program's requests to the system through Qt, each as one blocking call. Those that
 * open a dialog go through prepareModal() first, which refreshes the windows behind and picks the
 * parent; both file dialogs then share runFileDialog(). A cancelled file, font or list dialog
 * comes back as an empty optional, not as an error. Between calls only the reason of the last
 * failed shellOpen() is kept; settings are read and written afresh each time.
 */
#include "ui/qt/qt_services.h"

#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include "forms/design_constants.h"
#include "platform/installed_data.h"
#include "ui/qt/desktop_opener.h"
#include "ui/qt/dialog_start_folder.h"
#include "ui/qt/displayed_lines.h"
#include "ui/qt/file_dialog_layout.h"
#include "ui/qt/font_color_dialog.h"
#include "ui/qt/list_dialog.h"
#include "ui/qt/qt_conversions.h"

namespace ui::qt {

namespace {

// Qt reads the patterns from the parentheses: a description "Quiz" with the pattern "*.*" becomes
// "Quiz (*)", while "*.txt" stays as it is.
QStringList nameFilters(const std::vector<platform::FileFilter>& filters) {
    QStringList result;
    for (const platform::FileFilter& filter : filters) {
        // "*.*" means every file, also those without a dot in their name.
        QString pattern = filter.pattern;
        pattern.replace(QLatin1String("*.*"), QLatin1String("*"));
        result.append(filter.description + QLatin1String(" (") + pattern + QLatin1Char(')'));
    }
    return result;
}

// Runs until the user answers; empty on cancel, otherwise the absolute path of the one file
// chosen.
std::optional<QString> runFileDialog(QWidget* parent, const platform::FileDialogOptions& options,
                                     QFileDialog::AcceptMode mode) {
    // A teacher opening a file for the first time finds the example quiz; a new file is
    // never proposed inside the installation.
    const QString fallback =
        mode == QFileDialog::AcceptOpen ? platform::installedExampleFolder() : QString();
    QFileDialog dialog(parent, options.title, dialogStartFolder(options.initialFolder, fallback));
    layOutFileDialog(dialog);
    // ExistingFile accepts only a file that is there, while AnyFile also takes a new name typed in
    // for saving.
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Saving over a file is what the user asked for; the program never asks again.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!options.filters.empty()) dialog.setNameFilters(nameFilters(options.filters));
    // Qt puts its own dot before the suffix when a typed name has none, so ".txt" is handed over
    // as "txt".
    QString suffix = options.defaultExtension;
    if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (!options.fileName.isEmpty()) dialog.selectFile(options.fileName);
    // The check for an empty selection protects constFirst() below, which needs at least one
    // entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

}  // namespace

// The hook runs before the active window is read, since it may show or hide windows. An empty hook
// must be skipped, as calling it would throw. The result is null when no window of the program is
// active, and the dialog then has no parent.
QWidget* QtServices::prepareModal() {
    if (beforeModal) beforeModal();
    return QApplication::activeWindow();
}

void QtServices::showMessage(const QString& text) {
    QWidget* parent = prepareModal();
    QMessageBox::information(parent, kProgramTitle, text, QMessageBox::Ok);
}

// Enter answers yes, the default button; Escape or closing the box counts as no.
bool QtServices::confirm(const QString& text) {
    QWidget* parent = prepareModal();
    return QMessageBox::question(parent, kProgramTitle, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

// Whatever is neither save nor discard ends as Cancel, including Escape and closing the box, so
// changes are dropped only on an explicit click.
platform::SaveChoice QtServices::askToSaveChanges(const QString& text) {
    QMessageBox box(QMessageBox::Warning, kProgramTitle, text, QMessageBox::NoButton,
                    prepareModal());
    QPushButton* save = box.addButton(QStringLiteral("&Speichern"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QStringLiteral("&Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    // With buttons of its own, exec() returns no standard button value, so the clicked one is told
    // by its pointer. The box owns the buttons and outlives these comparisons.
    if (box.clickedButton() == save) return platform::SaveChoice::Save;
    if (box.clickedButton() == discard) return platform::SaveChoice::Discard;
    return platform::SaveChoice::Cancel;
}

std::optional<QString> QtServices::openFileDialog(const platform::FileDialogOptions& options) {
    return runFileDialog(prepareModal(), options, QFileDialog::AcceptOpen);
}

std::optional<QString> QtServices::saveFileDialog(const platform::FileDialogOptions& options) {
    return runFileDialog(prepareModal(), options, QFileDialog::AcceptSave);
}

// The colour travels beside the font, since a QFont holds none. rgb() sets the top byte to full
// opacity and the mask removes it again: 0xFF102030 becomes 0x102030.
std::optional<platform::Font> QtServices::fontDialog(const platform::Font& initial) {
    QWidget* parent = prepareModal();
    const auto chosen = chooseFontAndColor(toQFont(initial), QColor(QRgb(initial.color)), parent);
    if (!chosen) return std::nullopt;
    return fromQFont(chosen->first, chosen->second.rgb() & 0xFFFFFFU);
}

std::optional<int> QtServices::listDialog(const platform::ListDialogOptions& options) {
    return runListDialog(prepareModal(), options);
}

// Midnight is that of UTC, so daylight saving never shifts the value. It runs from 0 to 86399999
// and then starts again at 0, so a later reading can be the smaller one.
int QtServices::millisecondsSinceMidnight() {
    return QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay();
}

// The local date in the format of the system's locale, so its form differs between machines.
QString QtServices::shortDate() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

// A success also clears the reason left by an earlier failure.
bool QtServices::shellOpen(const QString& target) {
    const std::optional<QString> failure = openWithDesktop(target);
    shellOpenFailure_ = failure.value_or(QString());
    return !failure;
}

// A key never stored reads as an empty string, just like one stored empty. The two names must
// match those in keepUserSetting(), or kept values are not found.
QString QtServices::userSetting(const QString& key) {
    return QSettings(QStringLiteral("Kwislaro"), QStringLiteral("Kwislaro")).value(key).toString();
}

void QtServices::keepUserSetting(const QString& key, const QString& value) {
    QSettings(QStringLiteral("Kwislaro"), QStringLiteral("Kwislaro")).setValue(key, value);
}

void QtServices::setCursorPosition(int x, int y) {
    QCursor::setPos(x, y);
}

// The variable overrides the folder on every platform; set but empty, it counts as unset.
QString QtServices::windowsFolder() {
    QString folder = qEnvironmentVariable("KWISLARO_WINDIR");
    if (!folder.isEmpty()) return folder;
#ifdef Q_OS_WIN
    return qEnvironmentVariable("WINDIR");
#else
    // The system-wide settings folder plays the Windows folder elsewhere.
    return QStringLiteral("/etc/kwislaro");
#endif
}

// The namespace is needed: the bare name would find this method again and recurse without end.
QString QtServices::installedDataFolder() {
    return platform::installedDataFolder();
}

// A list given at construction is returned whole, even when empty. Otherwise Qt's arguments serve,
// without the first, which is the program itself.
QStringList QtServices::commandLine() {
    if (commandLine_) return *commandLine_;
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty()) arguments.removeFirst();
    return arguments;
}

// Qualified so that the free function is called and not this method itself.
QStringList QtServices::displayedLines(const platform::Control& control) {
    return ui::qt::displayedLines(control);
}

}  // namespace ui::qt
