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

// A picture file that cannot be loaded.
class PictureError : public Error {
public:
    using Error::Error;
};

}  // namespace platform
