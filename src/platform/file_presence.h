#pragma once

#include <QString>

namespace platform {

// Whether a file is there. Only "no such file" counts as missing: a name the system cannot
// look up just now (a share that answers with an error) may well hold a good file.
enum class FilePresence { Present, Missing, Unknown };

FilePresence filePresence(const QString& path);

// Whether a folder is there. Missing: nothing of that name, a part of the path that is no
// folder, or a name that is no folder. Any other error of the lookup says nothing (a share
// answers "I/O error" for a moment while other computers work in the folder); errno then
// tells why.
FilePresence folderPresence(const QString& path);

}  // namespace platform
