#pragma once

#include <QStringList>

#include "platform/control.h"

namespace ui::qt {

// The control's text as its widget shows it in lines: each CR LF paragraph broken at word
// boundaries to the width the widget's kind leaves for text. Needs a QApplication.
QStringList displayedLines(const platform::Control& control);
// The same for another text (lines separated by CR LF) in that control.
QStringList displayedLines(const platform::Control& control, const QString& text);

// How many pixels of a field's width its frame and margins take from the text.
int textInset(platform::ControlKind kind);

}  // namespace ui::qt
