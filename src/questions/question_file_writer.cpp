#include "questions/question_file_writer.h"

#include <algorithm>
#include <charconv>

#include "platform/atomic_writer.h"
#include "platform/text_codec.h"
#include "platform/text_encoding.h"
#include "questions/question_text.h"

namespace {

// The longest line start and number of the layout, for sizing the buffer ahead.
constexpr qsizetype kLongestKeyAndLineEnd = 16;
constexpr qsizetype kLongestNumber = 11;
constexpr qsizetype kUsualSectionCharacters = 384;

// Collects the file's bytes in a buffer grown ahead of each section, so that single
// characters go in without a size check.
class FileBytes {
  public:
    explicit FileBytes(platform::TextEncoding encoding)
        : utf8_(platform::isUtf8(encoding)), bytesPerUnit_(utf8_ ? 3 : 1) {}

    // Makes room for text of at most the given number of characters (UTF-16 units).
    void reserveFor(qsizetype characters) {
        const qsizetype needed = used_ + characters * bytesPerUnit_;
        if (needed > bytes_.size()) bytes_.resize(std::max(needed, bytes_.size() * 2));
    }
    void raw(QByteArrayView text) {
        std::copy(text.begin(), text.end(), bytes_.data() + used_);
        used_ += text.size();
    }
    void number(std::int32_t value) {
        char* out = bytes_.data() + used_;
        used_ += std::to_chars(out, out + kLongestNumber, value).ptr - out;
    }
    void lineEnd() { raw("\r\n"); }
    // In the file's encoding.
    void text(QStringView value) {
        if (utf8_) return raw(value.toUtf8());
        windows1252<false>(value);
    }
    // An answer in its file form, each CR LF one TAB; says whether the answer held a TAB.
    bool answer(QStringView value) {
        if (utf8_) {
            const bool tab = value.contains(u'\t');
            // Most answers hold no line break, and a search for CR alone is cheap.
            if (!value.contains(u'\r')) {
                text(value);
            } else {
                writeLineBreaksAsTabs(value, [this](QStringView piece) { text(piece); });
            }
            return tab;
        }
        return windows1252<true>(value);
    }
    QByteArray take() {
        bytes_.truncate(used_);
        return std::move(bytes_);
    }

  private:
    static constexpr qsizetype kBlock = 16;

    // ASCII and Latin-1's letters are their own byte in the code page; in an answer, the
    // control characters are looked at one by one, for its CR LF and TAB.
    template <bool kAnswer>
    static bool isOwnByte(char16_t unit) {
        const bool plain = kAnswer ? unit >= 0x20 && unit < 0x80 : unit < 0x80;
        return plain || (unit >= 0xA0 && unit <= 0xFF);
    }

    // Blocks of characters that are their own byte, the bulk of any text, go in with one
    // test a block. Every other character is encoded alone, never into more bytes than units, which
    // is what reserveFor counted on. Says whether an answer held a TAB.
    template <bool kAnswer>
    bool windows1252(QStringView value) {
        char* out = bytes_.data() + used_;
        const char16_t* units = value.utf16();
        const qsizetype size = value.size();
        bool tab = false;
        qsizetype i = 0;
        while (i < size) {
            bool plain = i + kBlock <= size;
            for (qsizetype k = 0; plain && k < kBlock; ++k)
                plain = isOwnByte<kAnswer>(units[i + k]);
            if (plain) {
                for (qsizetype k = 0; k < kBlock; ++k) out[k] = static_cast<char>(units[i + k]);
                out += kBlock;
                i += kBlock;
                continue;
            }
            for (const qsizetype end = std::min(i + kBlock, size); i < end;) {
                const char16_t unit = units[i];
                if (isOwnByte<kAnswer>(unit)) {
                    *out++ = static_cast<char>(unit);
                    ++i;
                } else if (kAnswer && unit == u'\r' && i + 1 < size && units[i + 1] == u'\n') {
                    *out++ = '\t';
                    i += 2;
                } else {
                    tab = tab || unit == u'\t';
                    const platform::EncodedCharacter encoded =
                        platform::encodeWindows1252At(units, size, i);
                    *out++ = encoded.byte;
                    i += encoded.units;
                }
            }
        }
        used_ = out - bytes_.data();
        return tab;
    }

    bool utf8_;
    qsizetype bytesPerUnit_;
    QByteArray bytes_;
    qsizetype used_ = 0;
};

constexpr QByteArrayView kAnswerKeys[] = {"Antwort_1=", "Antwort_2=", "Antwort_3=", "Antwort_4="};

qsizetype sectionSizeBound(const Frage& question) {
    qsizetype characters = 11 * kLongestKeyAndLineEnd + 3 * kLongestNumber;
    characters += question.FZ1.size() + question.FZ2.size() + question.FZ3.size();
    for (const QString& answer : question.Antwort) characters += answer.size();
    return characters;
}

void writeHeader(FileBytes& out, const QuestionData& data) {
    out.reserveFor(5 * kLongestKeyAndLineEnd + kLongestNumber + data.topic.size() +
                   data.author.size());
    out.raw("[Thema]\r\nThema=");
    out.text(data.topic);
    out.raw("\r\nFragen=");
    out.number(data.questionCount);
    out.raw("\r\nAutor=");
    out.text(data.author);
    out.raw("\r\n\r\n");
}

// Turning CR LF into TAB and every TAB back into CR LF leaves the CR LF as they were and makes
// a line break of each TAB an answer held: the store reads as the file it was saved to.
void writeSection(FileBytes& out, int position, Frage& question) {
    out.reserveFor(sectionSizeBound(question));
    out.raw("[");
    out.number(position);
    out.raw("]\r\nFZ1=");
    out.text(question.FZ1);
    out.raw("\r\nFZ2=");
    out.text(question.FZ2);
    out.raw("\r\nFZ3=");
    out.text(question.FZ3);
    out.raw("\r\nMin=");
    out.number(question.Min);
    out.raw("\r\nMax=");
    out.number(question.Max);
    out.lineEnd();
    for (int k = 1; k <= Answers::kCount; ++k) {
        out.raw(kAnswerKeys[k - 1]);
        QString& answer = question.Antwort[k];
        if (out.answer(answer)) answer = TabsToLineBreaks(std::move(answer));
        out.lineEnd();
    }
    out.lineEnd();
}

bool isAscii(char16_t unit) {
    return unit < 0x80;
}

// How a text's Windows-1252 bytes read: ASCII alone, UTF-8 beyond ASCII, or no UTF-8.
enum class Reading { ascii, utf8, notUtf8 };

Reading readingOf(QStringView text, QByteArray& bytes) {
    if (std::all_of(text.utf16(), text.utf16() + text.size(), isAscii)) return Reading::ascii;
    bytes.resize(0);
    platform::appendWindows1252(bytes, text);
    // What the code page cannot hold became "?"; the other bytes beyond ASCII either form
    // UTF-8 sequences or make the bytes no UTF-8 at all.
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return isAscii(byte & 0xFF); })) {
        return Reading::ascii;
    }
    return platform::detectTextEncoding(bytes) == platform::TextEncoding::windows1252
               ? Reading::notUtf8
               : Reading::utf8;
}

// Whether the file written in Windows-1252 would read as UTF-8: its bytes are valid UTF-8 and
// hold a sequence beyond ASCII. Only the texts have bytes beyond ASCII, and ASCII lies between
// any two of them, so no sequence spans two texts and each text decides alone. In a German
// file the first umlaut mostly ends the search, as no valid sequence starts with it.
bool windows1252TextsReadAsUtf8(const QuestionData& data) {
    QByteArray bytes;  // one text encoded, its buffer kept from one text to the next
    bool beyondAscii = false;
    const auto stillUtf8 = [&](QStringView text) {
        const Reading reading = readingOf(text, bytes);
        beyondAscii = beyondAscii || reading == Reading::utf8;
        return reading != Reading::notUtf8;
    };
    if (!stillUtf8(data.topic) || !stillUtf8(data.author)) return false;
    const int last = std::clamp(data.questionCount, 0, QuestionTable::kSize);
    for (int position = 1; position <= last; ++position) {
        const Frage& question = data.questionStore.at(position);
        for (const QString* text : {&question.FZ1, &question.FZ2, &question.FZ3}) {
            if (!stillUtf8(*text)) return false;
        }
        for (const QString& answer : question.Antwort) {
            if (!stillUtf8(answer)) return false;
        }
    }
    return beyondAscii;
}

QByteArray writeQuestionsIn(QuestionData& data) {
    // Positions beyond the store do not exist, whatever the count says.
    const int last = std::clamp(data.questionCount, 0, QuestionTable::kSize);
    FileBytes out(data.questionFileEncoding);
    // Room for sections of a usual size at once, so that the buffer seldom grows.
    out.reserveFor(qsizetype{last + 1} * kUsualSectionCharacters);
    if (data.questionFileEncoding == platform::TextEncoding::utf8WithByteOrderMark) {
        out.reserveFor(1);
        out.raw(platform::kUtf8ByteOrderMark);
    }
    writeHeader(out, data);
    for (int position = 1; position <= last; ++position) {
        Frage& question = data.questionStore.at(position);
        writeSection(out, position, question);
    }
    return out.take();
}

}  // namespace

QByteArray writeQuestions(QuestionData& data) {
    // Windows-1252 bytes that happen to form valid UTF-8 ("Ã¤") would be read back as UTF-8,
    // as other text. Such a file goes out in UTF-8 with its mark, which no reader mistakes.
    if (!platform::isUtf8(data.questionFileEncoding) && windows1252TextsReadAsUtf8(data)) {
        data.questionFileEncoding = platform::TextEncoding::utf8WithByteOrderMark;
    }
    return writeQuestionsIn(data);
}

void saveQuestionFile(QuestionData& data, const QString& fileName) {
    platform::saveFileAtomically(fileName, writeQuestions(data));
}
