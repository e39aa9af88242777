#pragma once

#include <QString>

namespace platform {

// The folder the installation put the program's data in (language file, handbook, example
// quiz): beside the program as installed, wherever the installation was moved to, else the
// folder the build was made for. An empty text when neither exists, as for a program run
// from its build folder before it was ever installed.
QString installedDataFolder();

// The installed example quiz's folder, or an empty text when there is none.
QString installedExampleFolder();

}  // namespace platform
