#pragma once

#include <QString>

namespace platform {

// The file a save writes before it replaces its target: beside the target, named after it
// with a mark of this program ("quiz.txt.kwislaro-4f2a9c.tmp"), so that a leftover is
// recognisably ours and belongs to exactly one target. While a save writes it, the file
// carries an exclusive lock that ends with the process, however it ends. It is closed before
// the rename: a file server refuses to rename or remove a file that is still open.
class SaveTemporary {
  public:
    // Creates a new temporary for target; on failure isOpen() is false and errno says why.
    explicit SaveTemporary(const QString& target);
    ~SaveTemporary();  // closes it and removes it unless it was renamed
    SaveTemporary(const SaveTemporary&) = delete;
    SaveTemporary& operator=(const SaveTemporary&) = delete;

    bool isOpen() const { return handle_ >= 0; }
    int handle() const { return handle_; }
    const QByteArray& path() const { return path_; }
    // Closes it, the last step before the rename; false (errno set) when the close reports
    // that written data did not reach the disk.
    bool close();
    // After a successful rename the file is the target and must stay.
    void markRenamed() { renamed_ = true; }

    // Whether fileName is a temporary of target's name.
    static bool isTemporaryOf(const QString& fileName, const QString& targetName);
    // A fresh name for a temporary of target, beside it.
    static QString newNameFor(const QString& target);

  private:
    QByteArray path_;
    int handle_ = -1;
    bool renamed_ = false;
};

// Removes the temporaries of target that no running save holds: those a killed or crashed
// save left behind. A save on another computer that is writing its own temporary at this
// moment may lose it; its rename then fails and is tried again.
void removeLeftoverTemporaries(const QString& target);

// Removes the temporary at path unless a running save holds its lock.
void removeIfLeftOver(const QByteArray& path);

}  // namespace platform
