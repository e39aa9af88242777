#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

// An operation that fails throws one of these; its text is what the user reads.
// The dispatcher shows it in an OK box and the program goes on with the next event.
class Error : public std::runtime_error {
  public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

  private:
    QString text_;
};

// "'abc' ist kein gültiger Integerwert"
class ConversionError : public Error {
  public:
    using Error::Error;
};

// A file that cannot be opened, read or written ("I/O-Fehler 103").
class InputOutputError : public Error {
  public:
    using Error::Error;
};

// The run-time's error numbers for files.
namespace io_error {
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kReadFault = 100;
inline constexpr int kWriteFault = 101;
inline constexpr int kFileNotOpen = 103;
inline constexpr int kDiskFull = 112;
}  // namespace io_error

// "I/O-Fehler 5"
QString inputOutputErrorText(int code);
// The run-time's number for a system errno; fallback for anything without a closer match.
int inputOutputErrorCode(int errnoValue, int fallback);

// A picture file that cannot be loaded.
class PictureError : public Error {
  public:
    using Error::Error;
};

}  // namespace platform
