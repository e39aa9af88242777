#include "questions/question_import.h"

#include <algorithm>

#include "questions/key_values.h"
#include "questions/question_text.h"
#include "questions/section_reading.h"

namespace {

// The empty line and the next section header after a section's key lines.
constexpr int kLinesBetweenSections = 2;

void skipHeaderSection(platform::LineReader& reader) {
    QByteArrayView line;
    do {
        line = trimmedBytes(reader.readRawLine());
    } while (!opensSection(line) && !reader.atEnd());
}

}  // namespace

ImportResult ImportQuestions(QuestionData& data, platform::LineReader& reader) {
    ImportResult result{.opened = true};
    if (beginsNearStart(findHeaderLine(reader), "[Thema]")) skipHeaderSection(reader);
    // A negative count would name positions the store does not have; it means none in use.
    std::int32_t position = std::max(data.questionCount, 0);
    // Without a reset a key missing from a section keeps the previous question's value.
    Frage& question = data.workQuestion;
    while (!reader.atEnd()) {
        if (position >= QuestionTable::kSize) {
            result.stoppedAtLimit = true;
            break;
        }
        ++position;
        readSectionKeyLines(reader, question, kImportAnswers);
        question.Used = isSwitchedOff(question.Min);
        question.Nr = position;
        data.questionStore.at(position) = question;
        for (int i = 0; i < kLinesBetweenSections; ++i) reader.readRawLine();
    }
    data.questionCount = position;
    return result;
}

ImportResult ImportQuestions(QuestionData& data, const QString& fileName) {
    std::optional<platform::LineReader> reader = platform::LineReader::tryFromFile(fileName);
    if (!reader) return {};
    return ImportQuestions(data, *reader);
}
