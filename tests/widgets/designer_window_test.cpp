/*
 * Drives the designer window the way a user does, with clicks, typed keys and menu entries, and
 * checks the outcome in the widgets, the window title and the saved quiz file. The fixture writes
 * a file of two questions, starts the program on it and opens the designer from the game window.
 * Tests edit through the small widget helpers, save, and then compare the file's bytes, in which
 * umlauts are single bytes such as \xe4 while the widgets show them as Unicode.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "qt_printers.h"
#include "real_program.h"
#include "ui/qt/line_limited_text_edit.h"

namespace {

// The designer ends every answer it stores with a line break, which the file holds as a TAB.
QByteArray questionSection(const QByteArray& number, const QByteArray& text,
                           const QByteArray& right, const QByteArray& answerEnd = "") {
    // Files given to the program leave answerEnd empty, and files expected back from it pass "\t":
    // "Antwort_2=0Katze" then becomes "Antwort_2=0Katze" with a TAB before the line end. The
    // answer passed as right goes first, with the digit 1; the other three have 0.
    const QByteArray end = answerEnd + "\r\n";
    return "[" + number + "]\r\nFZ1=" + text + "\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=500\r\n" +
           "Antwort_1=1" + right + end + "Antwort_2=0Katze" + end + "Antwort_3=0Maus" + end +
           "Antwort_4=0Kuh" + end;
}

// Fragen has to agree with the number of sections put behind the header, which is two both in
// SetUp and in the file expected after cutting and inserting.
const QByteArray kHeader = "[Thema]\r\nThema=Tiere\r\nFragen=2\r\nAutor=Frau Meier\r\n\r\n";

// The real designer on real widgets, offscreen, opened from the game window's menu over a
// file of two questions.
class DesignerWindow : public RealProgram {
  protected:
    void SetUp() override {
        start(kHeader + questionSection("1", "Welches Tier bellt?", "Hund") + "\r\n" +
                  questionSection("2", "Welches Tier kr\xe4ht?", "Hahn"),
              {QStringLiteral("/F")});
        // Opening the designer offers a file to open; going on with the one in use.
        platform::scripted::DialogAnswer cancel;
        cancel.cancel = true;
        services.answers.push_back(cancel);
        trigger(*view->window(QStringLiteral("Form1")), "Fragendateibearbeiten1");
        designer = view->window(QStringLiteral("Form2"));
        ASSERT_NE(designer, nullptr);
        ASSERT_TRUE(designer->isVisible());
    }

    // A missing entry is reported by name and ends just this helper, not the calling test.
    static void trigger(ui::qt::FormWindow& window, const char* entry) {
        auto* action = window.findChild<QAction*>(QLatin1String(entry));
        ASSERT_NE(action, nullptr) << entry;
        action->trigger();
    }

    // Looks a widget up by type and object name. ASSERT cannot be used in a function that returns
    // a value, so a missing widget is recorded as a failure and null is returned.
    template <typename T>
    T* widget(const char* name) const {
        T* found = designer->clientArea()->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Replaces a field's text as a user would: select everything, then type.
    template <typename Edit>
    void retype(const char* name, const QString& text) {
        // With everything selected, the first key replaces the whole old text, including the empty
        // second and third lines of a question.
        Edit* edit = widget<Edit>(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QByteArray savedFile() const {
        QFile file(quizPath);
        // The placeholder keeps a file that cannot be opened apart from one that is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    ui::qt::FormWindow* designer = nullptr;
};

TEST_F(DesignerWindow, EditingCuttingInsertingAndSavingWriteTheFile) {
    EXPECT_EQ(widget<QPlainTextEdit>("Fragentext")->toPlainText(),
              QStringLiteral("Welches Tier bellt?\n\n"));

    // The edited first question is cut and given back behind the other one.
    retype<QPlainTextEdit>("Fragentext", QStringLiteral("Welches Tier bellt laut?"));
    QTest::mouseClick(widget<QPushButton>("Button_Frage_ausschneiden"), Qt::LeftButton);
    EXPECT_EQ(widget<QPlainTextEdit>("Fragentext")->toPlainText(),
              QStringLiteral("Welches Tier kräht?\n\n"));
    // After the cut one question is left, so 2 is the place behind it, and the insert puts the cut
    // question there.
    retype<QLineEdit>("FragenPointer", QStringLiteral("2"));
    QTest::mouseClick(widget<QPushButton>("Button_Frage_einfuegen"), Qt::LeftButton);
    EXPECT_EQ(widget<QPlainTextEdit>("Fragentext")->toPlainText(),
              QStringLiteral("Welches Tier bellt laut?\n\n"));

    trigger(*designer, "Speichern1");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(services.failure.isEmpty()) << services.failure.toStdString();
    // The questions have changed places and are numbered anew: the former second one is now [1].
    // Saving also puts an empty line behind the last section, which the file written in SetUp does
    // not have.
    EXPECT_EQ(savedFile(),
              kHeader + questionSection("1", "Welches Tier kr\xe4ht?", "Hahn", "\t") + "\r\n" +
                  questionSection("2", "Welches Tier bellt laut?", "Hund", "\t") + "\r\n");
}

TEST_F(DesignerWindow, CtrlZInAFieldTakesBackTheDesignersStepAndTheTitleShowsUnsavedChanges) {
    EXPECT_EQ(designer->windowTitle(), QStringLiteral("Kwislaro - Fragendesigner"));
    QTest::mouseClick(widget<QPushButton>("Button_Frage_loeschen"), Qt::LeftButton);
    // The star stands for unsaved changes. Taking the deletion back below returns to the state of
    // the file, so the star has to go without any saving.
    EXPECT_EQ(designer->windowTitle(), QStringLiteral("Kwislaro - Fragendesigner *"));
    auto* undo = designer->findChild<QAction*>(QStringLiteral("Rueckgaengig1"));
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text(), QStringLiteral("Rückgängig: Frage 1 löschen"));

    // The text field would take Ctrl+Z for its own typing; the designer's step goes first.
    QPlainTextEdit* text = widget<QPlainTextEdit>("Fragentext");
    designer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(designer));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Welches Tier bellt?\n\n"));
    EXPECT_EQ(designer->windowTitle(), QStringLiteral("Kwislaro - Fragendesigner"));
    // Ctrl+Shift+Z repeats the deletion, so the former second question shows again.
    QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Welches Tier kräht?\n\n"));
    EXPECT_TRUE(services.failure.isEmpty()) << services.failure.toStdString();
}

// Runs the same typing through the question field and the four answer fields, then saves once, so
// the file shows both ways of storing three lines: a question as FZ1 to FZ3, an answer on one line
// with TABs between.
TEST_F(DesignerWindow, TextFieldsShowTheirThreeLinesWholeAndRefuseTextBeyondThem) {
    designer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(designer));
    for (const char* name :
         {"Fragentext", "E_Antwort_A", "E_Antwort_B", "E_Antwort_C", "E_Antwort_D"}) {
        SCOPED_TRACE(name);
        QPlainTextEdit* field = widget<QPlainTextEdit>(name);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("eins"));
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClicks(field, QStringLiteral("zwei"));
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClicks(field, QStringLiteral("drei"));
        // All three lines fit the field: nothing is scrolled out of sight.
        EXPECT_EQ(field->verticalScrollBar()->maximum(), 0);
        // A fourth line is refused, begun with Enter or by a line that would wrap.
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClicks(field, QStringLiteral("vier"));
        // The refused Enter leaves the cursor where it was, so "vier" continues the third line.
        EXPECT_EQ(field->toPlainText(), QStringLiteral("eins\nzwei\ndreivier"));
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClicks(field, QStringLiteral("und "));
        EXPECT_EQ(field->toPlainText(), QStringLiteral("eins\nzwei\nund dreivier"));
        // Typed behind "und ", the letters are taken until the third line would wrap, and the rest
        // is refused. No other text typed here contains an x, so counting them tells how many got
        // in; fewer than 80 proves the refusal.
        QTest::keyClicks(field, QString(80, u'x'));
        const QString typed = field->toPlainText();
        EXPECT_TRUE(typed.startsWith(QStringLiteral("eins\nzwei\nund x"))) << typed.toStdString();
        EXPECT_TRUE(typed.endsWith(QStringLiteral("xdreivier"))) << typed.toStdString();
        EXPECT_LT(typed.count(u'x'), 80);
        EXPECT_EQ(field->verticalScrollBar()->maximum(), 0);
    }
    trigger(*designer, "Speichern1");
    EXPECT_TRUE(services.failure.isEmpty()) << services.failure.toStdString();
    EXPECT_TRUE(savedFile().contains("FZ2=zwei\r\nFZ3=und x")) << savedFile().toStdString();
    EXPECT_TRUE(savedFile().contains("xdreivier\r\nMin="));
    // The answer keeps its leading 1: changing its text does not change which answer is right.
    EXPECT_TRUE(savedFile().contains("Antwort_1=1eins\tzwei\tund x"));
}

TEST_F(DesignerWindow, CtrlEndReachesTheThirdLineAndWhatIsTypedThereIsSaved) {
    designer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(designer));
    QPlainTextEdit* field = widget<QPlainTextEdit>("Fragentext");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
    // Block numbers start at 0, so 2 is the third line. It can be reached because the field holds
    // the two empty lines after the question's text.
    EXPECT_EQ(field->textCursor().blockNumber(), 2);
    QTest::keyClicks(field, QStringLiteral("Ein Haustier"));
    EXPECT_EQ(field->toPlainText(), QStringLiteral("Welches Tier bellt?\n\nEin Haustier"));
    trigger(*designer, "Speichern1");
    EXPECT_TRUE(services.failure.isEmpty()) << services.failure.toStdString();
    // The second line stays empty and is still written, so the new text lands in FZ3 and does not
    // move up.
    EXPECT_TRUE(savedFile().contains("FZ2=\r\nFZ3=Ein Haustier\r\n")) << savedFile().toStdString();
}

TEST_F(DesignerWindow, CtrlSSavesTheFile) {
    designer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(designer));
    retype<QPlainTextEdit>("Fragentext", QStringLiteral("Wer bellt?"));
    // The key goes to the text field, not to the window, so the shortcut has to work while a field
    // is being edited.
    QTest::keyClick(widget<QPlainTextEdit>("Fragentext"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(services.failure.isEmpty()) << services.failure.toStdString();
    EXPECT_TRUE(savedFile().contains("FZ1=Wer bellt?\r\n")) << savedFile().toStdString();
    EXPECT_EQ(designer->windowTitle(), QStringLiteral("Kwislaro - Fragendesigner"));
}

}  // namespace
