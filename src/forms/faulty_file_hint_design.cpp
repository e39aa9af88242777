#include "forms/faulty_file_hint_design.h"

#include "forms/design_helpers.h"

using namespace Qt::StringLiterals;
using namespace forms::detail;
using platform::Control;
using platform::ControlKind;
using platform::Form;

namespace {

// The row below the command buttons, left of where the search field opens; the export
// line below stays in sight.
constexpr int kTop = 510;
constexpr int kLeft = 8;
constexpr int kButtonWidth = 72;
constexpr int kButtonLeft = 628 - kButtonWidth;
constexpr int kHeight = 46;  // three lines of the 13-pixel font

constexpr platform::Rgb kNoticeYellow = 0xFFF3C4;
constexpr platform::Rgb kDarkRed = 0x8B0000;

Control& addHintLine(Form& form) {
    Control& line = addControl(form, u"faultyFileHint"_s, ControlKind::Label, kLeft, kTop,
                               kButtonLeft - 8 - kLeft, kHeight);
    line.wordWrap = true;
    line.color = kNoticeYellow;
    line.font = fontInPixels(u"Arial"_s, 13, 0, kDarkRed);
    line.visible = false;
    return line;
}

Control& addCheckButton(Form& form) {
    Control& button = addControl(form, u"faultyFileCheck"_s, ControlKind::Button, kButtonLeft,
                                 kTop + (kHeight - 32) / 2, kButtonWidth, 32);
    button.caption = u"Prüfen"_s;
    button.hint = u"Jeden Fehler der Datei mit seiner Zeile zeigen"_s;
    button.showHint = true;
    button.visible = false;
    return button;
}

}  // namespace

namespace forms {

FaultyFileHint::FaultyFileHint(Form& form)
    : faultyFileHint(addHintLine(form)), faultyFileCheck(addCheckButton(form)) {}

}  // namespace forms
