#pragma once

#include <QString>

namespace platform {

// Whether a file is there. Only "no such file" counts as missing: a name the system cannot
// look up just now (a share that answers with an error) may well hold a good file.
enum class FilePresence { Present, Missing, Unknown };

FilePresence filePresence(const QString& path);

}  // namespace platform
