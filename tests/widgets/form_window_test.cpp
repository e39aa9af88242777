/*
 * Runs a small form through the whole rendering path: form data goes to a desktop, a view turns it
 * into real Qt widgets, and simulated mouse and keyboard input comes back through the handlers.
 * Handlers and dispatch() change the form data, and the tests check that the widgets follow;
 * typing and closing are checked in the opposite direction. The fixture starts all this anew for
 * each test and records what the handlers saw in counters and lists.
 */
#include "ui/qt/form_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "fake_services.h"
#include "platform/desktop.h"
#include "platform/errors.h"
#include "qt_printers.h"
#include "ui/qt/qt_desktop_view.h"
#include "ui/qt/scaled_client_view.h"

using platform::Control;
using platform::ControlKind;

namespace {

// Empty bounds give position 0, 0 and size 0, which is what the timer and the menu entries pass.
Control control(ControlKind kind, const char* name, QRect bounds) {
    Control c;
    c.kind = kind;
    c.name = QString::fromLatin1(name);
    c.left = bounds.left();
    c.top = bounds.top();
    c.width = bounds.width();
    c.height = bounds.height();
    return c;
}

// A small game-like window: a button that writes into a label, a name field, a click field,
// a timer and a menu; and a second window that only hides when closed.
class FormRendering : public ::testing::Test {
  protected:
    FormRendering() {
        main.caption = QStringLiteral("Spiel");
        main.clientWidth = 320;
        main.clientHeight = 200;

        Control& label = main.add(control(ControlKind::Label, "Anzeige", {10, 10, 150, 20}));
        // The markup is bait: a label that guessed its format would render it as bold text, so the
        // first test insists on plain text.
        label.caption = QStringLiteral("<b>vorher</b>");
        Control& button = main.add(control(ControlKind::Button, "Knopf", {10, 40, 100, 25}));
        button.caption = QStringLiteral("Frage");
        button.onMouseDown = [this](const platform::MouseEvent& event) {
            buttonPresses.push_back(event);
        };
        // Changes the form's data and leaves the QLabel alone, so the new caption on screen shows
        // that the view pushed it after the handler.
        button.onClick = [this] {
            ++clicks;
            main[QStringLiteral("Anzeige")].caption = QStringLiteral("nachher");
        };
        Control& edit = main.add(control(ControlKind::Edit, "NamenEingabe", {10, 80, 150, 22}));
        edit.onChange = [this] { ++changes; };
        edit.onKeyDown = [this](int key, bool) { keys.push_back(key); };
        Control& shape = main.add(control(ControlKind::Shape, "Feld", {200, 10, 40, 40}));
        // With neither outline nor filling the shape has nothing to paint, yet it must still take
        // mouse presses.
        shape.penVisible = false;
        shape.brushVisible = false;
        shape.onMouseDown = [this](const platform::MouseEvent& event) { presses.push_back(event); };
        shape.onClick = [this] { ++shapeClicks; };
        Control& timer = main.add(control(ControlKind::Timer, "Timer1", {}));
        // Off at the start so that it does not tick during the other tests. The handler switches
        // it off again, which limits a run to one tick.
        timer.enabled = false;
        timer.interval = 5;
        timer.onTimer = [this] {
            ++ticks;
            main[QStringLiteral("Timer1")].enabled = false;
        };
        Control& menu = main.add(control(ControlKind::Menu, "Datei", {}));
        menu.caption = QStringLiteral("Datei");
        Control& item = main.add(control(ControlKind::MenuItem, "Oeffnen", {}));
        item.caption = QStringLiteral("Öffnen");
        item.parent = QStringLiteral("Datei");
        // Throws out of a handler called from Qt's event code, to show that the desktop catches
        // the error and reports it.
        item.onClick = [] { throw platform::Error(QStringLiteral("I/O-Fehler 103")); };

        other.clientWidth = 100;
        other.clientHeight = 80;

        desktop.addForm(main);
        desktop.addForm(other);
        view = std::make_unique<ui::qt::QtDesktopView>(desktop);
        desktop.start();
        window = view->window(main.name());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    template <typename T>
    T* widget(const char* name) const {
        return window->clientArea()->findChild<T*>(QString::fromLatin1(name));
    }

    // Members are built in this order and destroyed in reverse. The desktop works on the services
    // and the forms, and the view on the desktop, so each must be declared after what it uses.
    FakeServices services;
    platform::Form main{QStringLiteral("Form1")};
    platform::Form other{QStringLiteral("Form2")};
    platform::Desktop desktop{services};
    std::unique_ptr<ui::qt::QtDesktopView> view;
    // Points to the window the view handed out for the main form; it is not released here.
    ui::qt::FormWindow* window = nullptr;

    int clicks = 0;
    int changes = 0;
    int shapeClicks = 0;
    int ticks = 0;
    std::vector<int> keys;
    std::vector<platform::MouseEvent> presses;
    std::vector<platform::MouseEvent> buttonPresses;
};

TEST_F(FormRendering, ButtonClickRunsHandlerAndPushesChangedCaption) {
    EXPECT_EQ(widget<QLabel>("Anzeige")->textFormat(), Qt::PlainText);
    QTest::mouseClick(widget<QPushButton>("Knopf"), Qt::LeftButton, Qt::ShiftModifier);

    EXPECT_EQ(clicks, 1);
    // One click is a press and a release: the press reaches onMouseDown with its modifiers, the
    // completed click reaches onClick.
    ASSERT_EQ(buttonPresses.size(), 1u);
    EXPECT_TRUE(buttonPresses[0].shift);
    EXPECT_EQ(widget<QLabel>("Anzeige")->text(), QStringLiteral("nachher"));
}

TEST_F(FormRendering, ButtonPressedByKeyClicksWithoutMousePress) {
    auto* button = widget<QPushButton>("Knopf");
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);

    // The space bar completes a click without any mouse event, so onClick must not depend on
    // onMouseDown having run.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(buttonPresses.empty());
}

TEST_F(FormRendering, TypingUpdatesTextRunsChangeAndReportsVirtualKeys) {
    auto* edit = widget<QLineEdit>("NamenEingabe");
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Ab"));
    QTest::keyClick(edit, Qt::Key_Return);

    EXPECT_EQ(main[QStringLiteral("NamenEingabe")].text, QStringLiteral("Ab"));
    // Three keys but two changes, because Return leaves the text as it is. The key codes name keys
    // and not characters: the small b arrives as 'B', and Return as 13.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(keys, (std::vector<int>{'A', 'B', 13}));
}

TEST_F(FormRendering, DataChangeOfEditKeepsCursorWhileTextIsUnchanged) {
    auto* edit = widget<QLineEdit>("NamenEingabe");
    QTest::keyClicks(edit, QStringLiteral("Hallo"));
    edit->setCursorPosition(2);
    // An empty dispatch still pushes the data to the widgets. Setting the same text again would
    // move the cursor from 2 to the end at 5, so the push has to skip unchanged text.
    desktop.dispatch([] {});
    EXPECT_EQ(edit->cursorPosition(), 2);

    desktop.dispatch([this] { main[QStringLiteral("NamenEingabe")].text = QStringLiteral("X"); });
    EXPECT_EQ(edit->text(), QStringLiteral("X"));
}

TEST_F(FormRendering, PressOnInvisibleShapeReachesMouseDownWithShiftAndPosition) {
    auto* shape = widget<QWidget>("Feld");
    QTest::mouseClick(shape, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 7));
    QTest::mouseClick(shape, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));

    // Both buttons report a press. Positions count from the shape's own corner, so the first is 5,
    // 7 and not 205, 17 in the form.
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].button, platform::MouseButton::Right);
    EXPECT_TRUE(presses[0].shift);
    EXPECT_EQ(presses[0].x, 5);
    EXPECT_EQ(presses[0].y, 7);
    EXPECT_FALSE(presses[1].shift);
    // Only the left button clicks, and the press is not reported a second time.
    EXPECT_EQ(shapeClicks, 1);
}

TEST_F(FormRendering, EnlargedWindowScalesTheDesignAndHandsHandlersItsCoordinates) {
    auto& view = window->scaledView();
    // The design is 320 by 200. The width would allow a factor of 740 / 320 = 2.3, the height 400
    // / 200 = 2, and the smaller one counts. The menu bar is added unscaled.
    window->resize(640 + 100, 400 + window->menuBar()->height());
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(view.factor(), 2.0);
    // Centred: the 100 extra pixels of width are split as margins.
    EXPECT_EQ(view.viewRectOf(QRectF(200, 10, 40, 40)), QRectF(450, 20, 80, 80));

    // The shape starts at 50 + 200 * 2 = 450 across and 10 * 2 = 20 down. The click lies 10 and 14
    // pixels inside it, which the factor of 2 turns back into 5 and 7. The widget itself keeps its
    // design geometry.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(450 + 10, 20 + 14));
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].x, 5);
    EXPECT_EQ(presses[0].y, 7);
    EXPECT_EQ(widget<QWidget>("Feld")->geometry(), QRect(200, 10, 40, 40));
}

TEST_F(FormRendering, ErrorOfMenuHandlerBecomesMessage) {
    QAction* open = window->findChild<QAction*>(QStringLiteral("Oeffnen"));
    ASSERT_NE(open, nullptr);
    open->trigger();

    EXPECT_EQ(services.messages, QStringList{QStringLiteral("I/O-Fehler 103")});
}

TEST_F(FormRendering, HiddenOrDisabledControlHidesOrDisablesItsWidget) {
    // The pointer is fetched once and used after hiding and showing again, so the widget has to be
    // kept and not rebuilt.
    auto* button = widget<QPushButton>("Knopf");
    desktop.dispatch([this] {
        main[QStringLiteral("Knopf")].visible = false;
        main[QStringLiteral("NamenEingabe")].enabled = false;
    });
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(widget<QLineEdit>("NamenEingabe")->isEnabled());

    desktop.dispatch([this] { main[QStringLiteral("Knopf")].visible = true; });
    EXPECT_TRUE(button->isVisible());
}

TEST_F(FormRendering, ClientAreaIsExactlyTheFormSizeBelowTheMenuBar) {
    const QWidget* client = window->clientArea();
    EXPECT_EQ(client->size(), QSize(320, 200));
    // The central widget is what the window shows; at factor 1 it has the size of the client area
    // inside it, and the menu bar's height comes on top of the form's.
    const QWidget* shown = window->centralWidget();
    EXPECT_EQ(shown->y(), window->menuBar()->height());
    EXPECT_EQ(shown->size(), QSize(320, 200));
    EXPECT_EQ(window->size(), QSize(320, 200 + window->menuBar()->height()));
    EXPECT_DOUBLE_EQ(window->scaledView().factor(), 1.0);
}

TEST_F(FormRendering, GraphicControlsLieBelowWindowedOnes) {
    // The label comes later in the form but must not cover the button.
    desktop.dispatch([this] {
        Control& label = main[QStringLiteral("Anzeige")];
        label.top = 40;
        label.transparent = true;
    });
    // The point 20, 50 lies inside both: the label now covers 40 to 59 down, the button 40 to 64.
    // childAt() returns the topmost child there.
    EXPECT_EQ(window->clientArea()->childAt(20, 50), widget<QPushButton>("Knopf"));
}

TEST_F(FormRendering, EnabledTimerTicksThroughTheDesktop) {
    desktop.dispatch([this] { main[QStringLiteral("Timer1")].enabled = true; });
    // Waiting runs the event loop, without which no timer fires. The handler disables the control,
    // and the push after it must stop the Qt timer too.
    EXPECT_TRUE(QTest::qWaitFor([this] { return ticks > 0; }));
    EXPECT_FALSE(window->timerView(QStringLiteral("Timer1"))->timer().isActive());
    EXPECT_EQ(ticks, 1);
}

TEST_F(FormRendering, CloseButtonHidesASecondWindowAndEndsWithTheMainOne) {
    desktop.dispatch([this] { other.show(); });
    QWidget* second = view->window(other.name());
    ASSERT_TRUE(second->isVisible());
    second->close();
    // Closing has to reach the form's data as well as the widget; otherwise the next push could
    // show the window again.
    EXPECT_FALSE(other.visible);
    EXPECT_FALSE(second->isVisible());
    EXPECT_FALSE(desktop.ended());

    window->close();
    EXPECT_TRUE(desktop.ended());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FormRendering, MemoShowsCrLfLinesAndTypingWritesThemBack) {
    Control& memo = main.add(control(ControlKind::Memo, "Fragentext", {10, 110, 200, 60}));
    memo.text = QStringLiteral("eins\r\nzwei");
    // The memo was added to a running form, so a dispatch is needed before its widget can be
    // looked up.
    desktop.dispatch([] {});
    auto* area = widget<QPlainTextEdit>("Fragentext");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->toPlainText(), QStringLiteral("eins\nzwei"));

    // The cursor goes to the end first so that the typing is appended. The widget separates lines
    // with \n, the form's data with \r\n, and both directions have to convert.
    area->moveCursor(QTextCursor::End);
    QTest::keyClick(area, Qt::Key_Return);
    QTest::keyClicks(area, QStringLiteral("drei"));
    EXPECT_EQ(memo.text, QStringLiteral("eins\r\nzwei\r\ndrei"));
}

}  // namespace

// The push reads no text it has not seen change; these are the cases where a change hides.
TEST_F(FormRendering, HiddenFieldGetsItsTextOnlyOnceShownAndAWindowItsLatestData) {
    Control& field = main.add(control(ControlKind::RichEdit, "Exporttext", {10, 110, 200, 60}));
    field.visible = false;
    field.text = QStringLiteral("eins\r\nzwei");
    Control& label = other.add(control(ControlKind::Label, "Zeile", {0, 0, 80, 20}));
    // The second window is still hidden during both changes. Once shown it must hold the later
    // caption, so a change made while hidden may be put off but not lost.
    desktop.dispatch([&label] { label.caption = QStringLiteral("erst"); });
    desktop.dispatch([&label] { label.caption = QStringLiteral("dann"); });
    auto* area = widget<QTextEdit>("Exporttext");
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->toPlainText().isEmpty());

    desktop.dispatch([this, &field] {
        field.visible = true;
        other.show();
    });
    EXPECT_EQ(area->toPlainText(), QStringLiteral("eins\nzwei"));
    EXPECT_EQ(view->window(other.name())
                  ->clientArea()
                  ->findChild<QLabel*>(QStringLiteral("Zeile"))
                  ->text(),
              QStringLiteral("dann"));
}

TEST_F(FormRendering, TypedTextThatTheHandlerTakesBackLeavesTheField) {
    Control& edit = main.add(control(ControlKind::Edit, "Zahl", {10, 110, 100, 22}));
    edit.text = QStringLiteral("12");
    const QString kept = edit.text;
    // After the handler the form holds "12" again, just as before the key, while the field shows
    // the typed x. Comparing the form's text with its earlier value would find no change, so the
    // push has to notice that the field differs.
    edit.onChange = [&edit, kept] { edit.text = kept; };
    desktop.dispatch([] {});
    auto* field = widget<QLineEdit>("Zahl");
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("x"));
    EXPECT_EQ(field->text(), QStringLiteral("12"));
}
