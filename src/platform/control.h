#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

enum class ControlKind {
    Label,      // static text; may be transparent and word-wrapped
    Button,     // push button
    Edit,       // single-line edit field
    Memo,       // multi-line plain text field
    RichEdit,   // multi-line rich-text field (content kept as plain text here)
    ComboBox,   // drop-down list
    ListBox,    // list box (may be used as an invisible line buffer)
    Image,      // picture
    Shape,      // rectangle or ellipse with pen and fill
    UpDown,     // spin arrows bound to a number field
    LinkLabel,  // caption that opens an address when clicked
    Menu,       // top-level entry of a window's menu bar
    MenuItem,   // entry of a menu; parent names its menu
    Timer,      // not drawn: interval, enabled, tick handler
};

// Colours are 0xRRGGBB.
using Rgb = unsigned int;

enum class FontStyle : unsigned { None = 0, Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
inline unsigned operator|(FontStyle a, FontStyle b) {
    return static_cast<unsigned>(a) | static_cast<unsigned>(b);
}

// Screen fonts at 96 pixels per inch: pixel height and point size are two views of one value.
struct Font {
    QString name = QStringLiteral("Arial");
    int pixelHeight = 11;  // character height in pixels (8 points)
    unsigned style = 0;    // FontStyle bits
    Rgb color = 0x000000;

    int pointSize() const { return (pixelHeight * 72 + 48) / 96; }
    void setPointSize(int points) { pixelHeight = (points * 96 + 36) / 72; }
    bool has(FontStyle s) const { return (style & static_cast<unsigned>(s)) != 0; }
    void set(FontStyle s, bool on) {
        style = on ? (style | static_cast<unsigned>(s)) : (style & ~static_cast<unsigned>(s));
    }
    bool operator==(const Font&) const = default;
};

enum class Alignment { Left, Center, Right };
enum class ShapeKind { Rectangle, Ellipse, RoundRect };
// How a shape's pen combines with what lies below it.
enum class PenMode {
    Copy,         // the pen colour
    NotCopy,      // the inverted pen colour
    MergePenNot,  // pen colour OR the inverted screen colour
};
enum class MouseButton { Left, Right, Middle };

struct MouseEvent {
    MouseButton button = MouseButton::Left;
    bool shift = false;
    int x = 0;
    int y = 0;
};

// Labels whose text is fitted to a box of the design: in full screen at the largest size at
// which its lines fit (up to largestPixelHeight), in the window at most at its own font's
// size, and never smaller than smallestPixelHeight while that fits. The labels of one group
// share the smallest size any of them needs, so they match. A box of width 0: no fitting.
struct TextFit {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int smallestPixelHeight = 0;
    int largestPixelHeight = 0;
    QString group;

    bool any() const { return width > 0 && height > 0; }
};

// One control of a window: plain data the program reads and writes, plus the handlers
// its events call. The rendering (Qt or scripted) reads the data after every event.
struct Control {
    QString name;
    ControlKind kind = ControlKind::Label;
    QString parent;  // menu items: the name of their menu (or of a parent menu item)

    bool visible = true;
    bool enabled = true;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QString caption;  // labels, buttons, menus, link labels
    QString text;     // edit, memo and rich-text fields; lines separated by CR LF
    QString hint;
    bool showHint = false;
    // What a screen reader calls the control: its name while a label or button shows no
    // caption of its own, and its description always.
    QString accessibleName;
    // Labels: reached by Tab like a button, and clicked by Space or Enter.
    bool takesFocus = false;
    int maxLength = 0;  // 0: no limit
    // Multi-line fields: the lines the field shows and keeps. Typing that would put text
    // beyond them, or add a line beyond them, is refused with a notice. 0: no limit.
    int maxLines = 0;
    bool readOnly = false;

    Font font;
    Rgb color = 0xF0F0F0;      // background
    bool transparent = false;  // labels: no background drawn
    Alignment alignment = Alignment::Left;
    bool wordWrap = false;
    bool autoSize = false;
    TextFit fit;

    // Lists.
    QStringList items;
    int itemIndex = -1;
    int dropDownCount = 8;
    // Raised by one each time the program drops a drop-down list down.
    int dropDownRequests = 0;
    // Raised by one each time the program gives the control the keyboard focus.
    int focusRequests = 0;
    // Edit fields: the whole text is selected, so the next key typed replaces it.
    bool wholeTextSelected = false;

    // Pictures: a resource (":/assets/...") or a file path; empty shows nothing.
    QString picture;
    bool stretch = false;

    // Shapes.
    ShapeKind shape = ShapeKind::Rectangle;
    Rgb penColor = 0x000000;
    int penWidth = 1;
    PenMode penMode = PenMode::Copy;
    bool penVisible = true;
    Rgb brushColor = 0xFFFFFF;
    bool brushVisible = true;

    // Spin controls.
    int spinMin = 0;
    int spinMax = 100;
    int spinPosition = 0;
    int spinIncrement = 1;
    bool spinWrap = false;
    Control* associate = nullptr;  // the edit field that shows the position

    // Menus and menu items.
    bool checked = false;
    // Keys that trigger a menu item from anywhere in its window ("Ctrl+Z"); the first one is
    // shown beside the caption.
    QStringList shortcuts;
    // A key of the window's own shown beside the caption ("F11"): unlike a shortcut it is no
    // trigger of the item, it reaches the window as any key does.
    QString keyShown;

    // Timers.
    int interval = 1000;

    // Events. A handler left empty means the control does not react.
    std::function<void()> onClick;
    std::function<void(const MouseEvent&)> onMouseDown;
    std::function<void(int key, bool shift)> onKeyDown;
    std::function<void()> onChange;       // text typed, list entry chosen
    std::function<void(bool up)> onSpin;  // after a spin arrow moved the position
    std::function<void()> onTimer;

    bool isMultiLine() const { return kind == ControlKind::Memo || kind == ControlKind::RichEdit; }
    bool hasText() const {
        return kind == ControlKind::Edit || isMultiLine() || kind == ControlKind::ComboBox;
    }
};

}  // namespace platform
