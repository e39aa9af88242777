#pragma once

#include <QString>

#include "platform/errors.h"

namespace platform {

// What a save finds at the name it is to write.
struct SaveTarget {
    enum class Kind {
        File,         // a regular file, or nothing yet: replaced atomically
        SpecialFile,  // a device, FIFO or socket: written through, never replaced
    };
    QString path;  // the file itself, after following every link
    Kind kind = Kind::File;
};

// A save refused for what its target is; the text names the target and the reason.
class SaveTargetError : public InputOutputError {
  public:
    using InputOutputError::InputOutputError;
};

// Follows the links from path to the file they name. Throws SaveTargetError for a chain of
// links that never ends (a loop).
SaveTarget resolveSaveTarget(const QString& path);

// Writes bytes straight into a device or FIFO, as any program writing to it would: opened
// without creating or truncating it, and never waiting for a reader that is not there.
// Throws SaveTargetError when nothing takes the bytes (a FIFO nobody reads, a socket), and
// InputOutputError when a write fails.
void writeThroughSpecialFile(const QString& path, const QByteArray& bytes);

}  // namespace platform
