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
        char* out = bytes_.data() + used_;
        const char16_t* units = value.utf16();
        const qsizetype size = value.size();
        for (qsizetype i = 0; i < size;) {
            const char16_t unit = units[i];
            if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
                *out++ = static_cast<char>(unit);
                ++i;
            } else {
                // Never more bytes than units, which is what reserveFor counted on.
                const platform::EncodedCharacter encoded =
                    platform::encodeWindows1252At(units, size, i);
                *out++ = encoded.byte;
                i += encoded.units;
            }
        }
        used_ = out - bytes_.data();
    }
    QByteArray take() {
        bytes_.truncate(used_);
        return std::move(bytes_);
    }

  private:
    bool utf8_;
    qsizetype bytesPerUnit_;
    QByteArray bytes_;
    qsizetype used_ = 0;
};

constexpr const char* kAnswerKeys[] = {"Antwort_1=", "Antwort_2=", "Antwort_3=", "Antwort_4="};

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

void writeSection(FileBytes& out, int position, const Frage& question) {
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
        writeLineBreaksAsTabs(question.Antwort[k], [&out](QStringView piece) { out.text(piece); });
        out.lineEnd();
    }
    out.lineEnd();
}

QByteArray writeQuestionsIn(QuestionData& data) {
    // Positions beyond the store do not exist, whatever the count says.
    const int last = std::clamp(data.questionCount, 0, QuestionTable::kSize);
    FileBytes out(data.questionFileEncoding);
    if (data.questionFileEncoding == platform::TextEncoding::utf8WithByteOrderMark) {
        out.reserveFor(1);
        out.raw(platform::kUtf8ByteOrderMark);
    }
    writeHeader(out, data);
    for (int position = 1; position <= last; ++position) {
        Frage& question = data.questionStore.at(position);
        writeSection(out, position, question);
        // Turning CR LF into TAB and every TAB back into CR LF leaves the CR LF as they were
        // and makes a line break of each TAB the answer held.
        for (QString& answer : question.Antwort) {
            if (answer.contains(u'\t')) answer = TabsToLineBreaks(std::move(answer));
        }
    }
    return out.take();
}

}  // namespace

QByteArray writeQuestions(QuestionData& data) {
    QByteArray bytes = writeQuestionsIn(data);
    // Windows-1252 bytes that happen to form valid UTF-8 ("Ã¤") would be read back as UTF-8,
    // as other text. Such a file goes out in UTF-8 with its mark, which no reader mistakes;
    // a second writing gives the same answers, as TABs and CR LF turn into each other.
    if (!platform::isUtf8(data.questionFileEncoding) &&
        platform::detectTextEncoding(bytes) != platform::TextEncoding::windows1252) {
        data.questionFileEncoding = platform::TextEncoding::utf8WithByteOrderMark;
        bytes = writeQuestionsIn(data);
    }
    return bytes;
}

void saveQuestionFile(QuestionData& data, const QString& fileName) {
    platform::saveFileAtomically(fileName, writeQuestions(data));
}
