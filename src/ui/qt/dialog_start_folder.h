#pragma once

#include <QString>

namespace ui::qt {

// The folder the real file dialog opens in when asked for `requested`: that folder when it
// exists; else its text up to the first line feed, for a settings file written with Unix
// line ends; else `fallback` (the example folder for opening, nothing for saving); else the
// home folder. An empty request keeps the platform's default.
QString dialogStartFolder(const QString& requested, const QString& fallback);

}  // namespace ui::qt
