/*
 * Loads a question file straight into a QuestionData, decoding each section as it is met, so that
 * tests can compare another reader's result with it. read() takes the header, then the count, then
 * the sections, and ends with the number of remaining questions going to the view. Sections are
 * built in workQuestion and swapped into the store, so the exits after a stored section have to
 * copy the last one back. Bad numbers throw platform::Error, while faulty sections are reported to
 * the view and end the load without finishLoad.
 */
#pragma once

#include <QVarLengthArray>

#include "platform/errors.h"
#include "platform/line_reader.h"
#include "platform/text_encoding.h"
#include "questions/key_values.h"
#include "questions/question_data.h"
#include "questions/question_file_reader.h"
#include "questions/question_load_view.h"
#include "questions/question_text.h"
#include "questions/section_reading.h"

namespace question_test {

// The main reader as it was when it decoded every section while loading: the reference the
// store's undecoded sections must match once reached.
class EagerReferenceReader {
  public:
    EagerReferenceReader(QuestionData& data, platform::LineReader& reader, QuestionLoadView& view)
        : data_(data), reader_(reader), view_(view) {}

    void read() {
        data_.questionFileEncoding = reader_.encoding();
        QByteArrayView line = findHeaderLine(reader_);
        // Without a "[Thema]" header the line found is tested for "Fragen" as it stands.
        if (beginsNearStart(line, "[Thema]")) line = readHeader();
        if (line.startsWith("Fragen")) {
            const std::int32_t count = readInteger(
                trimmedBytes(valueAfterEquals(line, kCountValueLength)), reader_.encoding());
            if (count < 0 || count > QuestionTable::kSize) {
                throw platform::Error(questionCountErrorText(count));
            }
            data_.questionCount = count;
            if (!readSections()) return;
        }
        data_.remainingCount = countRemainingQuestions(data_);
        view_.finishLoad(data_.remainingCount);
    }

  private:
    // Without an equals sign indexOf gives -1, so the slice starts at 0 and the whole line is the
    // value. The cut counts characters in the file's encoding, not bytes.
    QByteArrayView headerValue(QByteArrayView line) const {
        return platform::firstCharacters(line.sliced(line.indexOf('=') + 1), kHeaderValueLength,
                                         reader_.encoding());
    }

    // Called for header lines and for the lines between sections, so an author line may also
    // follow "Fragen". A later one replaces an earlier one.
    void takeAuthorLine(QByteArrayView line) {
        if (!beginsNearStart(line, "Autor")) return;
        data_.author = platform::decodeText(trimmedBytes(headerValue(line)), reader_.encoding());
        view_.showAuthor(data_.author);
    }

    QByteArrayView readHeader() {
        QByteArrayView line;
        do {
            line = trimmedBytes(reader_.readRawLine());
            if (beginsNearStart(line, "Thema")) {
                data_.topic = platform::decodeText(headerValue(line), reader_.encoding());
                view_.appendTopicToCaption(data_.topic);
            } else {
                view_.setStandardCaption();
            }
            takeAuthorLine(line);
        } while (!line.startsWith("Fragen") && !reader_.atEnd());
        return line;
    }

    // Drops the first of each bracket wherever it stands and reads the rest as a number: "[12]"
    // gives 12, while "[4a]" leaves "4a", which is no integer.
    std::int32_t sectionNumber(QByteArrayView line) const {
        const qsizetype open = line.indexOf('[');
        const qsizetype close = line.indexOf(']');
        QVarLengthArray<char, 64> rest;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (i != open && i != close) rest.append(line[i]);
        }
        return readInteger(trimmedBytes(QByteArrayView(rest.data(), rest.size())),
                           reader_.encoding());
    }

    bool readSections() {
        Frage& question = data_.workQuestion;
        std::int32_t lastStored = 0;
        // After the swap workQuestion holds the slot's former content; this puts the question just
        // stored back into it.
        const auto lastReadAgain = [&] {
            if (lastStored > 0) question = data_.questionStore.at(lastStored);
        };
        // Taken before the loop overwrites Nr, as the number to report when the file ends before
        // any section was stored.
        const std::int32_t numberBefore = question.Nr;
        try {
            for (;;) {
                QByteArrayView line;
                do {
                    line = trimmedBytes(reader_.readRawLine());
                    takeAuthorLine(line);
                } while (!line.startsWith('[') && !reader_.atEnd());
                // The search also ends at the last line of the file, which may hold no bracket at
                // all.
                if (!line.contains('[')) {
                    lastReadAgain();
                    view_.reportFaultyQuestion(lastStored > 0 ? lastStored : numberBefore);
                    return false;
                }
                const std::int32_t number = sectionNumber(line);
                if (!QuestionTable::contains(number)) {
                    lastReadAgain();
                    view_.reportFaultyQuestion(number);
                    return false;
                }
                readSectionOverBlank(reader_, question, data_.blankQuestion);
                question.Used = false;
                question.Nr = number;
                // Checked before the swap, so a faulty section stays out of the store and remains
                // in workQuestion.
                for (const QString& answer : question.Antwort) {
                    if (answer.isEmpty() || (answer.front() != u'0' && answer.front() != u'1')) {
                        view_.reportFaultyQuestion(number);
                        return false;
                    }
                }
                if (question.Min == kDisabledMin) question.Used = true;
                std::swap(data_.questionStore.at(number), question);
                lastStored = number;
                // The section's own number decides, not how many were read: with a count of 15, a
                // section "[20]" ends the load. So does the end of the file right after a section,
                // even below the count.
                if (number >= data_.questionCount || reader_.atEnd()) {
                    lastReadAgain();
                    return true;
                }
            }
        } catch (...) {
            lastReadAgain();
            throw;
        }
    }

    QuestionData& data_;
    platform::LineReader& reader_;
    QuestionLoadView& view_;
};

}  // namespace question_test
