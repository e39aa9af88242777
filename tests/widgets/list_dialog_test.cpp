/*
 * Runs the real modal list dialog with two fixed findings and checks what it returns: the index of
 * an activated row, or nullopt after a rejection. Since the call blocks until the dialog closes,
 * each test hands over a function that a timer runs from inside the dialog's event loop.
 */
#include "ui/qt/list_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTimer>
#include <functional>

namespace {

using Mark = platform::ListDialogOptions::Mark;

platform::ListDialogOptions findings() {
    platform::ListDialogOptions options;
    options.title = QStringLiteral("Prüfen");
    options.heading = QStringLiteral(
        "1 Fehler, 1 Warnung in „quiz.txt“ (Windows-1252, so wie die "
        "Datei gespeichert ist). Ein Doppelklick zeigt die Frage.");
    options.rows = {QStringLiteral("Zeile 24 (Frage 2): Fehler: Die Antwort beginnt mit „2“; "
                                   "erlaubt sind 0 (falsch) und 1 (richtig)."),
                    QStringLiteral("Zeile 30 (Frage 3): Warnung: Frage 3 hat keinen Fragetext.")};
    // Marks go by position: the first belongs to the error in row 0, the second to the warning in
    // row 1.
    options.marks = {Mark::error, Mark::warning};
    options.footer = {QStringLiteral("3 spielbare Fragen, je Stufe: 1 (0 €): 3, …")};
    options.pickCaption = QStringLiteral("Frage zeigen");
    return options;
}

// Runs the dialog and acts on it once it shows.
std::optional<int> runAndThen(const std::function<void(QDialog&, QListWidget&)>& act) {
    // The timer must be set before the blocking call below. With a delay of 0 it fires as soon as
    // an event loop runs, and by then the dialog is the active modal widget.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        act(*dialog, *list);
    });
    return ui::qt::runListDialog(nullptr, findings());
}

TEST(ListDialog, ActivatedRowIsTheAnswer) {
    const auto picked = runAndThen([](QDialog& dialog, QListWidget& list) {
        EXPECT_EQ(list.count(), 2);
        EXPECT_FALSE(list.item(0)->icon().isNull());
        // With KWISLARO_SHOT set to a file name, the run also saves a picture of the dialog there.
        if (const QByteArray shot = qgetenv("KWISLARO_SHOT"); !shot.isEmpty()) {
            dialog.grab().save(QString::fromLocal8Bit(shot));
        }
        list.setCurrentRow(1);
        // The signal is emitted directly, so the test does not depend on the platform's rule for
        // single or double clicks. Row 1 rather than 0 tells a real index from a default.
        emit list.itemActivated(list.item(1));
    });
    EXPECT_EQ(picked, 1);
}

TEST(ListDialog, ClosingPicksNothing) {
    EXPECT_EQ(runAndThen([](QDialog& dialog, QListWidget& list) {
                  // A row is selected first, to show that a selection alone is no answer.
                  list.setCurrentRow(0);
                  dialog.reject();
              }),
              std::nullopt);
}

}  // namespace
