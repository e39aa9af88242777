#pragma once

#include <optional>

#include "platform/services.h"

class QWidget;

namespace ui::qt {

// A modal list with a heading and closing lines; a double-click, Enter or the pick button
// chooses a row and closes it. Nothing when it was closed otherwise.
std::optional<int> runListDialog(QWidget* parent, const platform::ListDialogOptions& options);

}  // namespace ui::qt
