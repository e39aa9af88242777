#pragma once

#include <QStringList>

#include "platform/control.h"

namespace ui::qt {

// The control's text as its widget shows it in lines: each CR LF paragraph broken at word
// boundaries to the width the widget's kind leaves for text. Needs a QApplication.
QStringList displayedLines(const platform::Control& control);

// How many pixels of a field's width its frame and margins take from the text.
int textInset(platform::ControlKind kind);

}  // namespace ui::qt
