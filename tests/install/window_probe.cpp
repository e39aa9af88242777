// Preloaded into the installed program by the install test: once the file dialog is up, it
// writes every text the windows show, and the dialog's folder, to $KWISLARO_PROBE_OUTPUT and
// ends the program. The program itself is left exactly as installed.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kPollMilliseconds = 100;
constexpr int kGiveUpAfterPolls = 300;

// One line per text: what it is, the object showing it, the text.
void writeLine(QTextStream& out, const char* what, const QObject& object, const QString& value) {
    if (!value.isEmpty()) out << what << '\t' << object.objectName() << '\t' << value << '\n';
}

void writeTexts(QTextStream& out) {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->isWindow()) writeLine(out, "title", *widget, widget->windowTitle());
        writeLine(out, "text", *widget, widget->property("text").toString());
        writeLine(out, "hint", *widget, widget->toolTip());
        for (QAction* action : widget->actions()) writeLine(out, "menu", *action, action->text());
        if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
            writeLine(out, "dialog-folder", *dialog, dialog->directory().absolutePath());
        }
    }
}

QFileDialog* shownFileDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

void poll(int round) {
    const bool dialogShown = shownFileDialog() != nullptr;
    if (!dialogShown && round < kGiveUpAfterPolls) {
        QTimer::singleShot(kPollMilliseconds, [round] { poll(round + 1); });
        return;
    }
    QFile file(qEnvironmentVariable("KWISLARO_PROBE_OUTPUT"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream out(&file);
        writeTexts(out);
    }
    file.close();
    // A modal dialog is running: leave at once, without unwinding the program's event loops.
    ::_exit(dialogShown ? 0 : 3);
}

void startProbe() {
    QTimer::singleShot(0, [] { poll(0); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
