/*
 * Splits a scenario line into words and builds two forms of each side by side, Unicode text and
 * Windows-1252 bytes. tokenize walks the line with a single index, which it lends to appendEscape
 * to step over an escape. Errors are thrown, so a caller never gets a partial list.
 */
#include "scenario_tokens.h"

#include <stdexcept>

#include "platform/text_codec.h"

namespace {

int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

void appendCharacter(Token& token, QChar c) {
    token.text.append(c);
    platform::appendWindows1252(token.bytes, QStringView(&c, 1));
}

// On entry i is at the backslash, on return at the last character of the escape, so that the
// caller's ++i lands on the next unread one.
void appendEscape(Token& token, const QString& line, qsizetype& i) {
    if (i + 1 >= line.size()) throw std::runtime_error("unterminated escape");
    const QChar e = line.at(++i);
    switch (e.unicode()) {
        case u'r':
            appendCharacter(token, QLatin1Char('\r'));
            return;
        case u'n':
            appendCharacter(token, QLatin1Char('\n'));
            return;
        case u't':
            appendCharacter(token, QLatin1Char('\t'));
            return;
        case u'"':
            appendCharacter(token, QLatin1Char('"'));
            return;
        case u'\\':
            appendCharacter(token, QLatin1Char('\\'));
            return;
        case u'x': {
            // A missing digit counts as -1, like a character that is not hexadecimal, so \x always
            // needs two digits.
            const int high = i + 1 < line.size() ? hexValue(line.at(i + 1)) : -1;
            const int low = i + 2 < line.size() ? hexValue(line.at(i + 2)) : -1;
            if (high < 0 || low < 0) throw std::runtime_error("bad \\x escape");
            i += 2;
            // The byte is stored as it is and only the text is decoded from it: \xE4 gives 14 * 16
            // + 4 = 228.
            const char byte = static_cast<char>(high * 16 + low);
            token.bytes.append(byte);
            token.text.append(platform::decodeWindows1252(QByteArrayView(&byte, 1)));
            return;
        }
        default:
            throw std::runtime_error("unknown escape");
    }
}

}  // namespace

std::vector<Token> tokenize(const QString& line) {
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        if (line.at(i).isSpace()) {
            ++i;
            continue;
        }
        Token token;
        // A quote opens a string only at the start of a word: ab"c stays one bare word. After the
        // closing quote no space is needed, so "a"b gives two tokens, and "" gives an empty quoted
        // one.
        if (line.at(i) == QLatin1Char('"')) {
            token.quoted = true;
            ++i;
            bool closed = false;
            for (; i < n; ++i) {
                const QChar c = line.at(i);
                if (c == QLatin1Char('"')) {
                    closed = true;
                    ++i;
                    break;
                }
                if (c == QLatin1Char('\\')) {
                    appendEscape(token, line, i);
                } else {
                    appendCharacter(token, c);
                }
            }
            if (!closed) throw std::runtime_error("unterminated string");
        } else {
            while (i < n && !line.at(i).isSpace()) appendCharacter(token, line.at(i++));
        }
        tokens.push_back(std::move(token));
    }
    // Empty for a blank line.
    return tokens;
}

// Escapes are not interpreted here: a backslash in a block stays a backslash.
QByteArray encodeBlockLine(const QString& line) {
    return platform::encodeWindows1252(line);
}
