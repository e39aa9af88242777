#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// One word of a scenario line: a bare word, or a double-quoted string with escapes.
struct Token {
    QString text;      // as Unicode; \xHH gives the Windows-1252 character of that byte
    QByteArray bytes;  // as Windows-1252; \xHH gives the byte itself
    bool quoted = false;
};

// Splits a line into tokens; throws std::runtime_error on an unterminated string or a bad escape.
std::vector<Token> tokenize(const QString& line);

// The bytes of a block line as written to a file (Windows-1252).
QByteArray encodeBlockLine(const QString& line);
