#pragma once

#include <QString>
#include <vector>

// Makes files and folders unwritable for the program, root included: the write bits go, and
// where the file system allows it the entry is also made immutable, which even root cannot
// write through. Everything is made writable again when this goes, so the folder can be
// removed.
class ReadOnlyFiles {
  public:
    ReadOnlyFiles() = default;
    ReadOnlyFiles(const ReadOnlyFiles&) = delete;
    ReadOnlyFiles& operator=(const ReadOnlyFiles&) = delete;
    ~ReadOnlyFiles();

    // False when there is no such file or folder.
    bool makeReadOnly(const QString& path);

  private:
    std::vector<QString> immutable_;
};
