#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/control.h"
#include "platform/table_screen.h"

namespace platform {

// A window: a named set of controls in creation order, plus its own caption and size.
// Controls live in a deque so references to them stay valid as the form grows.
class Form {
  public:
    explicit Form(QString name) : name_(std::move(name)) {}
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return name_; }

    QString caption;
    int left = 0;
    int top = 0;
    int clientWidth = 640;  // the area below the menu bar
    int clientHeight = 480;
    Rgb color = 0xF0F0F0;
    Font font;
    bool visible = false;
    bool showHint = true;
    // Presentation: the window fills the screen without its menu bar; the screen is black
    // until the next key.
    bool fullScreen = false;
    bool blanked = false;
    // Over the whole client area until the next key or click.
    TableScreen table;

    // Called when the window becomes the active one after it was hidden (or at start).
    std::function<void()> onActivate;
    // The frame's close button; without a handler the window just hides.
    std::function<void()> onCloseButton;
    // A key pressed while the window has the focus and no text field has it; true when the
    // window took the key, so that no control sees it.
    std::function<bool(int key, bool shift)> onKeyPreview;
    // After every event of the program, whichever window it came to, once the windows it
    // showed are activated: for what a window shows of its state as a whole (a mark of
    // unsaved changes in its caption, the marks over the answer fields).
    std::function<void()> onEventHandled;

    Control& add(Control control);
    // Null when there is no control of that name.
    Control* find(const QString& name);
    const Control* find(const QString& name) const;
    // Throws std::out_of_range when there is no control of that name: a design error.
    Control& operator[](const QString& name);

    std::deque<Control>& controls() { return controls_; }
    const std::deque<Control>& controls() const { return controls_; }

    void show() { visible = true; }
    void hide() { visible = false; }
    // Asks to close the window; for the main window this ends the program.
    void close() { closeRequested = true; }
    bool closeRequested = false;

  private:
    QString name_;
    std::deque<Control> controls_;
};

}  // namespace platform
