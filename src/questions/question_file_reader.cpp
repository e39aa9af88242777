#include "questions/question_file_reader.h"

#include <QVarLengthArray>

#include "platform/errors.h"
#include "platform/text_encoding.h"
#include "questions/key_values.h"
#include "questions/question_text.h"
#include "questions/section_reading.h"

namespace {

using platform::LineReader;

// The first characters after the first "=" of a header line, still encoded.
QByteArrayView headerValue(QByteArrayView line, const LineReader& reader) {
    const QByteArrayView value = line.sliced(line.indexOf('=') + 1);
    return platform::firstCharacters(value, kHeaderValueLength, reader.encoding());
}

void takeAuthorLine(QuestionData& data, QByteArrayView line, const LineReader& reader,
                    QuestionLoadView& view) {
    if (!beginsNearStart(line, "Autor")) return;
    data.author = platform::decodeText(trimmedBytes(headerValue(line, reader)), reader.encoding());
    view.showAuthor(data.author);
}

// Returns the last header line read, trimmed.
QByteArrayView readHeader(QuestionData& data, LineReader& reader, QuestionLoadView& view) {
    QByteArrayView line;
    do {
        line = trimmedBytes(reader.readRawLine());
        if (beginsNearStart(line, "Thema")) {
            // The line is trimmed, the value is not: a blank after "=" stays in the topic.
            data.topic = platform::decodeText(headerValue(line, reader), reader.encoding());
            view.appendTopicToCaption(data.topic);
        } else {
            view.setStandardCaption();
        }
        takeAuthorLine(data, line, reader, view);
    } while (!line.startsWith("Fragen") && !reader.atEnd());
    return line;
}

// The line without its first "[" and first "]", trimmed, as an integer.
std::int32_t sectionNumber(QByteArrayView line, platform::TextEncoding encoding) {
    const qsizetype open = line.indexOf('[');
    const qsizetype close = line.indexOf(']');
    QVarLengthArray<char, 64> rest;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (i != open && i != close) rest.append(line[i]);
    }
    return readInteger(trimmedBytes(QByteArrayView(rest.data(), rest.size())), encoding);
}

bool hasValidMarker(const QString& answer) {
    return !answer.isEmpty() && (answer.front() == u'0' || answer.front() == u'1');
}

// The question loop; false when a question error stopped the load.
bool readSections(QuestionData& data, LineReader& reader, QuestionLoadView& view) {
    Frage& question = data.workQuestion;
    // Each question read is swapped into its place, so the next one decodes into the texts
    // the place held before; the work question is the last one read again at the end.
    std::int32_t lastStored = 0;
    const auto lastReadAgain = [&] {
        if (lastStored > 0) question = data.questionStore.at(lastStored);
    };
    const std::int32_t numberBefore = question.Nr;
    try {
        for (;;) {
            QByteArrayView line;
            do {
                line = trimmedBytes(reader.readRawLine());
                takeAuthorLine(data, line, reader, view);
            } while (!line.startsWith('[') && !reader.atEnd());
            if (!line.contains('[')) {
                lastReadAgain();
                view.reportFaultyQuestion(lastStored > 0 ? lastStored : numberBefore);
                return false;
            }
            const std::int32_t number = sectionNumber(line, reader.encoding());
            if (!QuestionTable::contains(number)) {
                lastReadAgain();
                view.reportFaultyQuestion(number);
                return false;
            }
            readSectionOverBlank(reader, question, data.blankQuestion);
            question.Used = false;
            question.Nr = number;
            // The answers' TABs became line breaks as they were read.
            for (const QString& answer : question.Antwort) {
                if (!hasValidMarker(answer)) {
                    view.reportFaultyQuestion(number);
                    return false;
                }
            }
            if (question.Min == kDisabledMin) question.Used = true;
            std::swap(data.questionStore.recordToOverwrite(number), question);
            lastStored = number;
            if (number >= data.questionCount || reader.atEnd()) {
                lastReadAgain();
                return true;
            }
        }
    } catch (...) {
        // A value that is no integer ends the load; the last question read stays at hand.
        lastReadAgain();
        throw;
    }
}

}  // namespace

QString questionCountErrorText(std::int32_t count) {
    return QStringLiteral("Die Fragendatei nennt %1 Fragen; erlaubt sind 0 bis %2.")
        .arg(count)
        .arg(QuestionTable::kSize);
}

void readQuestions(QuestionData& data, LineReader& reader, QuestionLoadView& view) {
    data.questionFileEncoding = reader.encoding();
    QByteArrayView line = findHeaderLine(reader);
    if (beginsNearStart(line, "[Thema]")) line = readHeader(data, reader, view);
    if (line.startsWith("Fragen")) {
        const std::int32_t count =
            readInteger(trimmedBytes(valueAfterEquals(line, kCountValueLength)), reader.encoding());
        if (count < 0 || count > QuestionTable::kSize) {
            throw platform::Error(questionCountErrorText(count));
        }
        data.questionCount = count;
        if (!readSections(data, reader, view)) return;
    }
    data.remainingCount = countRemainingQuestions(data);
    view.finishLoad(data.remainingCount);
}

void readQuestionFile(QuestionData& data, const QString& fileName, QuestionLoadView& view) {
    std::optional<LineReader> reader = LineReader::tryFromFile(fileName);
    if (!reader) {
        view.reportMissingFile(fileName);
        return;
    }
    readQuestions(data, *reader, view);
}
