/*
 * Decodes text files for the readers and builds UTF-8 files for the writers. TextFileWriter keeps
 * one buffer whose size is the room taken, while used_ marks where the content ends; each add
 * method asks roomFor() for the most it may need, writes there and moves used_ on. take() cuts the
 * buffer to its content and ends the writing.
 */
#include "questions/exchange/text_file.h"

#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/text_codec.h"

namespace exchange {

namespace {

constexpr qsizetype kMostBytesPerUnit = 3;
constexpr qsizetype kSmallestRoom = 256;

}  // namespace

QString decodeTextFile(const QByteArray& bytes, QuestionCollector& collector) {
    // Stateless makes a sequence cut off at the end of the file an error, instead of being held
    // back for a next call that never comes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        collector.warning(0, QStringLiteral("Die Datei ist nicht in UTF-8 gespeichert; sie wurde "
                                            "als Windows-Text (Windows-1252) gelesen."));
        return platform::decodeWindows1252(bytes);
    }
    // A byte order mark left in would become the first character of the first line.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

QStringList splitLines(const QString& text) {
    QString unified = text;
    // Pairs go first, or each CR LF would become two line breaks. "a\r\nb\rc" gives three lines; a
    // line break at the very end gives an empty last one.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(u'\r', u'\n');
    return unified.split(u'\n');
}

TextFileWriter::TextFileWriter(qsizetype expectedBytes) {
    bytes_.resize(std::max<qsizetype>(expectedBytes, kSmallestRoom));
}

char* TextFileWriter::roomFor(qsizetype bytes) {
    // Doubling keeps the number of copies low; a larger request gets exactly what it needs.
    // Growing may move the buffer, so a pointer from an earlier call must not be used afterwards.
    if (used_ + bytes > bytes_.size()) bytes_.resize(std::max(bytes_.size() * 2, used_ + bytes));
    return bytes_.data() + used_;
}

void TextFileWriter::addAscii(QByteArrayView ascii) {
    std::memcpy(roomFor(ascii.size()), ascii.data(), static_cast<std::size_t>(ascii.size()));
    used_ += ascii.size();
}

void TextFileWriter::addNumber(int number) {
    // Room for the longest int, "-2147483648".
    constexpr qsizetype kLongestNumber = 11;
    char* write = roomFor(kLongestNumber);
    used_ = std::to_chars(write, write + kLongestNumber, number).ptr - bytes_.constData();
}

void TextFileWriter::add(QStringView text) {
    // A UTF-16 unit never takes more than three bytes; a pair takes four for its two units.
    char* write = roomFor(text.size() * kMostBytesPerUnit);
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit < 0x80) {
            *write++ = static_cast<char>(unit);
        } else if (unit < 0x800) {
            *write++ = static_cast<char>(0xC0 | (unit >> 6));
            *write++ = static_cast<char>(0x80 | (unit & 0x3F));
        } else if (QChar::isSurrogate(unit)) {
            // Half a pair has no UTF-8 form and becomes "?". Only this one unit is used up; the
            // next is looked at by itself.
            if (!QChar::isHighSurrogate(unit) || i + 1 == size ||
                !QChar::isLowSurrogate(units[i + 1])) {
                *write++ = '?';
                continue;
            }
            // Takes the second unit as well: D83D DE00 is U+1F600 and becomes F0 9F 98 80.
            const char32_t point = QChar::surrogateToUcs4(unit, units[++i]);
            *write++ = static_cast<char>(0xF0 | (point >> 18));
            *write++ = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            *write++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            *write++ = static_cast<char>(0x80 | (point & 0x3F));
        } else {
            *write++ = static_cast<char>(0xE0 | (unit >> 12));
            *write++ = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            *write++ = static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    used_ = write - bytes_.constData();
}

// Counts only the line breaks since the last call, so offsets must not go down from call to call.
int TextFileWriter::lineAt(qsizetype offset) {
    const char* counted = bytes_.constData() + linesCountedTo_;
    linesBefore_ += static_cast<int>(std::count(counted, bytes_.constData() + offset, '\n'));
    linesCountedTo_ = offset;
    return linesBefore_ + 1;
}

QByteArray TextFileWriter::take() {
    // Without this the unused room would end up in the file.
    bytes_.resize(used_);
    return std::move(bytes_);
}

qsizetype expectedFileSize(const QuestionSet& set, qsizetype perQuestion) {
    qsizetype characters = set.topic.size() + set.author.size();
    for (const Frage& question : set.questions) {
        characters += question.FZ1.size() + question.FZ2.size() + question.FZ3.size();
        for (const QString& answer : question.Antwort) characters += answer.size();
    }
    // Escapes and entities make a text somewhat longer than it is.
    return characters + characters / 4 + perQuestion * qsizetype(set.questions.size() + 1);
}

}  // namespace exchange
