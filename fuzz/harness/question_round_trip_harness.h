/*
 * Fills one store from the fuzz input, passes it through writeQuestions and readQuestions into a
 * second store, and returns an empty string or a text naming the first difference. While the store
 * is filled, the fits predicates settle whether equality may be demanded. A store that fails them
 * is still written and read, but then a platform::Error or a changed value is accepted. Both
 * stores are static and outlive the run, so each is reset before use.
 */
#pragma once

// The question file writer on arbitrary store contents, arbitrary UTF-16 included, then the
// reader on what it wrote: wherever every text fits the file (characters of the code page,
// within the reader's lengths, nothing the reader trims), the store reads back as written.
#include <cstdint>

#include "byte_source.h"
#include "platform/errors.h"
#include "platform/line_reader.h"
#include "platform/text_codec.h"
#include "questions/key_values.h"
#include "questions/question_data.h"
#include "questions/question_file_reader.h"
#include "questions/question_file_writer.h"
#include "support/silent_load_view.h"

namespace fuzz_support {

class QuietLoadView : public test_support::SilentLoadView {
  public:
    void reportFaultyQuestion(std::int32_t) override { questionError = true; }
    bool questionError = false;
};

inline bool isBlankOrControl(QChar c) {
    return c.unicode() <= 32;
}

// Every character in the code page, none a control one, within the length.
inline bool fitsLine(const QString& text, qsizetype maxLength) {
    if (text.size() > maxLength) return false;
    // A character the code page lacks does not survive encoding and decoding, so the comparison
    // exposes it. This holds for the UTF-8 encodings too.
    if (platform::decodeWindows1252(platform::encodeWindows1252(text)) != text) return false;
    for (const QChar c : text) {
        if (c.unicode() < 32 || c.unicode() == 0x7F) return false;
    }
    return true;
}

inline bool fitsTrimmed(const QString& text, qsizetype maxLength) {
    return fitsLine(text, maxLength) &&
           (text.isEmpty() || (!isBlankOrControl(text.front()) && !isBlankOrControl(text.back())));
}

// An answer: its marker, then lines joined by CR LF, none at either end.
inline bool fitsAnswer(const QString& answer) {
    QString joined = answer;
    // Each CR LF becomes one "|", so it counts as one character and passes the control check:
    // "1ab\r\ncd" is measured as the 6 characters "1ab|cd". A lone CR or LF stays and is refused.
    joined.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    // The check for a final line feed needs the original answer, because in joined a closing line
    // break has become a harmless "|".
    return !answer.isEmpty() && (answer.front() == u'0' || answer.front() == u'1') &&
           fitsTrimmed(joined, kAnswerLength) && !answer.endsWith(u'\n');
}

// The reader takes a Min or Max only from a line holding a "0".
inline bool fitsAmount(std::int32_t amount) {
    // So 0, 105 and 1000000 pass, while 25 does not.
    return QString::number(amount).contains(u'0');
}

inline bool fits(const Frage& question) {
    bool answers = true;
    for (int k = 1; k <= Answers::kCount; ++k) answers = answers && fitsAnswer(question.Antwort[k]);
    return answers && fitsTrimmed(question.FZ1, kQuestionLineLength) &&
           fitsTrimmed(question.FZ2, kQuestionLineLength) &&
           fitsTrimmed(question.FZ3, kQuestionLineLength) && fitsAmount(question.Min) &&
           fitsAmount(question.Max);
}

// compared, when given, tells whether the store fitted and was compared.
inline QString runQuestionRoundTrip(const std::uint8_t* data, std::size_t size,
                                    bool* compared = nullptr) {
    ByteSource source(data, size);
    static QuestionData* store = new QuestionData;
    QuestionData& written = *store;
    written.resetStoreToBlank();
    const platform::TextEncoding encodings[] = {platform::TextEncoding::windows1252,
                                                platform::TextEncoding::utf8,
                                                platform::TextEncoding::utf8WithByteOrderMark};
    written.questionFileEncoding = encodings[source.byte() % 3];
    written.topic = source.text(60);
    written.author = source.text(60);
    written.questionCount = 1 + source.byte() % 5;
    // The topic may begin with a blank but not end with one; the author may do neither.
    bool allFit = fitsLine(written.author, kHeaderValueLength) &&
                  fitsTrimmed(written.author, kHeaderValueLength) &&
                  fitsLine(written.topic, kHeaderValueLength) &&
                  (written.topic.isEmpty() || !isBlankOrControl(written.topic.back()));
    for (int position = 1; position <= written.questionCount; ++position) {
        Frage& question = written.questionStore.at(position);
        question.FZ1 = source.text(130);
        question.FZ2 = source.text(20);
        question.FZ3 = source.text(20);
        // An even byte picks the default, and both defaults contain a "0", so they pass
        // fitsAmount.
        question.Min = source.byte() % 2 ? source.integer() : 0;
        question.Max = source.byte() % 2 ? source.integer() : 1000000;
        for (int k = 1; k <= Answers::kCount; ++k) {
            QString answer = source.text(30);
            if (source.byte() % 2) answer += QStringLiteral("\r\n") + source.text(10);
            // The marker goes on last, so the first answer is the right one whatever the input
            // holds.
            question.Antwort[k] = (k == 1 ? u'1' : u'0') + answer;
        }
        // One question that does not fit lifts the demand for the whole store.
        allFit = allFit && fits(question);
    }

    const QByteArray bytes = writeQuestions(written);
    // A store apart from the written one, so a value the reader misses cannot match by being left
    // over.
    static QuestionData* readStore = new QuestionData;
    QuestionData& read = *readStore;
    read.resetStoreToBlank();
    read.questionCount = 0;
    QuietLoadView view;
    platform::LineReader reader(bytes);
    try {
        readQuestions(read, reader, view);
    } catch (const platform::Error&) {
        if (allFit) return QStringLiteral("a store that fits did not read back");
        return {};
    }
    if (!allFit) return {};
    // Set before the comparisons, so it is also true when a difference is returned.
    if (compared != nullptr) *compared = true;
    if (view.questionError) return QStringLiteral("question error on a store that fits");
    if (read.topic != written.topic) return QStringLiteral("topic differs");
    if (read.author != written.author) return QStringLiteral("author differs");
    if (read.questionCount != written.questionCount) return QStringLiteral("count differs");
    for (int position = 1; position <= written.questionCount; ++position) {
        Frage expected = written.questionStore.at(position);
        const Frage& actual = read.questionStore.at(position);
        // The reader numbers questions by position and marks one as used when its Min is
        // kDisabledMin, so the copy takes these values before comparing.
        expected.Nr = position;
        expected.Used = expected.Min == kDisabledMin;
        if (!(actual == expected)) return QStringLiteral("question %1 differs").arg(position);
    }
    return {};
}

}  // namespace fuzz_support
