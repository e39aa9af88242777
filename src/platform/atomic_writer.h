#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>

namespace platform {

// Collects a text file's lines in Windows-1252, each ended by CR LF.
class LineWriter {
  public:
    void writeLine(QStringView line);
    void writeLine(QByteArrayView encodedLine);
    const QByteArray& bytes() const { return bytes_; }
    void reserve(qsizetype size) { bytes_.reserve(size); }
    // Whether a character of a line written so far became "?".
    bool charactersReplaced() const { return charactersReplaced_; }

  private:
    QByteArray bytes_;
    bool charactersReplaced_ = false;
};

// Replaces the file at path with bytes, atomically: the new content goes to a temporary
// file beside it, which replaces the old file only after every write and the flush to the
// disk succeeded. On any failure the old file stays exactly as it was, the temporary is
// gone and InputOutputError ("I/O-Fehler N") is thrown. Temporaries of the same target
// that a killed save left behind are removed first. A link is followed to the file it names;
// a device or FIFO is written through and stays (SaveTargetError when nothing reads it), a
// loop of links or a folder throws SaveTargetError.
void saveFileAtomically(const QString& path, const QByteArray& bytes);
// The same, asking mayReplace at the last moment, when the new content is on the disk:
// false keeps the old file (InputOutputError, "I/O-Fehler 5"). For a save that only the
// holder of a lock may make.
void saveFileAtomically(const QString& path, const QByteArray& bytes,
                        const std::function<bool()>& mayReplace);

}  // namespace platform
