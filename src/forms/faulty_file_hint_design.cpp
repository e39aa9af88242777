/*
 * Adds the notice's three controls to the designer's form, all hidden, and keeps references to
 * them. The text and the button are placed relative to the frame's constants, so the notice can be
 * moved by kLeft and kTop alone. The frame has to be added first, or it would cover the other two.
 */
#include "forms/faulty_file_hint_design.h"

#include "forms/design_helpers.h"

using namespace Qt::StringLiterals;
using namespace forms::detail;
using platform::Control;
using platform::ControlKind;
using platform::Form;

namespace {

// The row below the command buttons, left of where the search field opens, above the
// export line.
constexpr int kLeft = 8;
constexpr int kTop = 510;
constexpr int kWidth = 620;
constexpr int kHeight = 46;
constexpr int kPadding = 8;
constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 32;
// 8 + 620 - 8 - 72 = 548, so the button ends at 620, 8 pixels inside the frame's right edge.
constexpr int kButtonLeft = kLeft + kWidth - kPadding - kButtonWidth;

constexpr platform::Rgb kNoticeYellow = 0xFFF3C4;
constexpr platform::Rgb kNoticeBorder = 0xD9A400;
constexpr platform::Rgb kDarkRed = 0x8B0000;

Control& addFrame(Form& form) {
    Control& frame =
        addControl(form, u"faultyFileFrame"_s, ControlKind::Shape, kLeft, kTop, kWidth, kHeight);
    frame.brushColor = kNoticeYellow;
    frame.penColor = kNoticeBorder;
    frame.visible = false;
    return frame;
}

// Three lines of the 12-pixel font: the fault with its line, and what it means.
Control& addHintLine(Form& form) {
    // The width is 548 - 8 - 16 = 524, so the text runs from 16 to 540 and leaves 8 pixels before
    // the button. Longer text wraps within 42 pixels of height.
    Control& line = addControl(form, u"faultyFileHint"_s, ControlKind::Label, kLeft + kPadding,
                               kTop + 2, kButtonLeft - kPadding - (kLeft + kPadding), kHeight - 4);
    line.wordWrap = true;
    line.transparent = true;
    line.font = fontInPixels(u"Arial"_s, 12, 0, kDarkRed);
    line.visible = false;
    return line;
}

Control& addCheckButton(Form& form) {
    // Centred in the frame's height: (46 - 32) / 2 = 7, so the top is at 517.
    Control& button = addControl(form, u"faultyFileCheck"_s, ControlKind::Button, kButtonLeft,
                                 kTop + (kHeight - kButtonHeight) / 2, kButtonWidth, kButtonHeight);
    button.caption = u"Prüfen"_s;
    button.hint = u"Jeden Fehler der Datei mit seiner Zeile zeigen"_s;
    button.showHint = true;
    button.visible = false;
    return button;
}

}  // namespace

namespace forms {

FaultyFileHint::FaultyFileHint(Form& form)
    : faultyFileFrame(addFrame(form)),
      faultyFileHint(addHintLine(form)),
      faultyFileCheck(addCheckButton(form)) {}

}  // namespace forms
