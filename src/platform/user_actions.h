#pragma once

#include <QString>

#include "platform/control.h"
#include "platform/form.h"

namespace platform {

// What a user's action does to a control's data before its handler runs. Both renderings
// call these inside Desktop::dispatch, so a click means the same in a scenario and on screen.

// Whether a click could reach the control now: its window shows, it is visible and enabled,
// and no control drawn above it covers its middle.
bool canBeClicked(const Form& form, const Control& control);
// A left click: the press, then the click.
void clickControl(Control& control);
void pressControl(Control& control, const MouseEvent& event);
void keyDownOnControl(Control& control, int virtualKey, bool shift);
// A key the window itself gets (no text field has the focus). A blanked window takes any
// key to come back and does nothing else with it, as does a window showing its table.
// True when the window took the key.
bool keyDownOnWindow(Form& form, int virtualKey, bool shift);
// The field's text becomes text (as typing would leave it), then its change handler runs.
void typeIntoControl(Control& control, const QString& text);
// Keys typed one by one into an edit field: a selected whole text is replaced by the first,
// each further one is added at the end (within the field's limit); the change handler runs
// after each.
void typeKeys(Control& control, const QString& keys);
// Chooses entry index of a list; the text of a drop-down list follows.
void selectInControl(Control& control, int index);
// One arrow press of a spin control: the position moves by its increment within its range
// (or wraps), the associated number field shows it, then the spin handler runs.
void spinControl(Control& control, bool up);

}  // namespace platform
