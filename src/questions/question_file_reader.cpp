#include "questions/question_file_reader.h"

#include "platform/errors.h"
#include "platform/text_encoding.h"
#include "questions/key_values.h"
#include "questions/question_file_bytes.h"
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
    } while (!isCountLine(line) && !reader.atEnd());
    return line;
}

// The markers are ASCII in both encodings and an answer's bytes are trimmed, so its first
// byte is its first character.
bool hasValidMarkers(const LoadedSection& section, const Frage& blank) {
    for (int k = 1; k <= Answers::kCount; ++k) {
        const int text = loadedTextIndex(
            static_cast<QuestionKey>(static_cast<int>(QuestionKey::Answer1) + k - 1));
        if (!(section.textsSet & (1U << text))) {
            if (!hasAnswerMarker(blank.Antwort[k])) return false;
            continue;
        }
        if (!hasAnswerMarker(section.texts[text])) return false;
    }
    return true;
}

// A section the load refuses or breaks off in is decoded as it always was, so the work
// question holds what an eager read leaves in it.
void readSectionEagerly(LineReader& reader, qsizetype sectionStart, QuestionData& data) {
    reader.rewindTo(sectionStart);
    readSectionOverBlank(reader, data.workQuestion, data.blankQuestion);
}

// The question loop; false when a question error stopped the load. Sections are stored
// undecoded; the work question is the last one stored, decoded, at the end.
bool readSections(QuestionData& data, LineReader& reader, QuestionLoadView& view) {
    Frage& question = data.workQuestion;
    std::int32_t lastStored = 0;
    const auto lastReadAgain = [&] {
        if (lastStored > 0) question = data.questionStore.at(lastStored);
    };
    const std::int32_t numberBefore = question.Nr;
    const auto pending = std::make_shared<PendingQuestions>(reader.content(), reader.encoding(),
                                                            data.blankQuestion, data.questionCount);
    LoadedSection section;
    try {
        for (;;) {
            QByteArrayView line;
            do {
                line = trimmedBytes(reader.readRawLine());
                takeAuthorLine(data, line, reader, view);
            } while (!opensSection(line) && !reader.atEnd());
            if (!namesSection(line)) {
                lastReadAgain();
                view.reportFaultyQuestion(lastStored > 0 ? lastStored : numberBefore);
                return false;
            }
            const std::int32_t number = sectionNumberOf(line, reader.encoding());
            if (!QuestionTable::contains(number)) {
                lastReadAgain();
                view.reportFaultyQuestion(number);
                return false;
            }
            const qsizetype sectionStart = reader.position();
            try {
                readLoadedSection(reader, data.blankQuestion, section);
            } catch (...) {
                // Throws the same error again, leaving the texts read before it.
                if (lastStored == 0) readSectionEagerly(reader, sectionStart, data);
                throw;
            }
            if (!hasValidMarkers(section, data.blankQuestion)) {
                readSectionEagerly(reader, sectionStart, data);
                question.Used = false;
                question.Nr = number;
                view.reportFaultyQuestion(number);
                return false;
            }
            section.status.Nr = number;
            section.status.Used = isSwitchedOff(section.status.Min);
            data.questionStore.putLoaded(number, section, pending);
            lastStored = number;
            if (endsTheLoad(number, data.questionCount) || reader.atEnd()) {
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
    if (isCountLine(line)) {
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
    std::optional<QByteArray> bytes = readQuestionFileBytes(fileName);
    if (!bytes) {
        view.reportMissingFile(fileName);
        return;
    }
    LineReader reader(std::move(*bytes));
    readQuestions(data, reader, view);
}
