#pragma once

#include <QString>

namespace platform {

// Renames a file or directory in one step, replacing a file at to. 0 on success, else the
// system's error number (ENOENT: nothing at from).
int renamePath(const QString& from, const QString& to);

// Renames a directory to a name that must be free: fails (EEXIST or ENOTEMPTY) when
// anything stands at to, even an empty directory where the system would replace one.
int renameDirectoryNoReplace(const QString& from, const QString& to);

}  // namespace platform
