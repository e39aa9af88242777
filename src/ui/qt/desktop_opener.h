#pragma once

#include <QString>
#include <optional>

namespace ui::qt {

// Opens a file with the program the desktop associates with it, or an address in the
// browser. Nothing when it started; otherwise why it could not, in words for the user.
// Files go to the desktop's opener (xdg-open on free desktops) started as a process of its
// own, so a missing opener is reported instead of passing unnoticed.
std::optional<QString> openWithDesktop(const QString& target);

}  // namespace ui::qt
