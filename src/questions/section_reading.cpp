/*
 * Reads the header and the fixed-length key sections of a question file, handing each section line
 * to storeKeyLine. The three section readers consume nine lines each and differ in what becomes of
 * texts no line sets: kept from before, copied from blank, or left out of textsSet.
 */
#include "questions/section_reading.h"

#include "questions/file_rules.h"
#include "questions/key_values.h"

QByteArrayView findHeaderLine(platform::LineReader& reader) {
    QByteArrayView line;
    do {
        line = reader.readRawLine();
    } while (!holdsHeaderMark(line) && !reader.atEnd());
    // At the end of the file this may be a line without the mark, so callers must test it.
    return line;
}

void readSectionKeyLines(platform::LineReader& reader, Frage& question, AnswerRule answers) {
    for (int i = 0; i < kSectionKeyLines; ++i)
        storeKeyLine(question, reader.readRawLine(), answers, reader.encoding());
}

void readSectionOverBlank(platform::LineReader& reader, Frage& question, const Frage& blank) {
    question.Min = blank.Min;
    question.Max = blank.Max;
    question.Nr = blank.Nr;
    question.Used = blank.Used;
    unsigned textsSet = 0;
    for (int i = 0; i < kSectionKeyLines; ++i) {
        const QuestionKey key =
            storeKeyLine(question, reader.readRawLine(), kMainReaderAnswers, reader.encoding());
        // One bit per key returned; bits of keys that are not texts are set too but not looked at
        // below.
        textsSet |= 1U << static_cast<unsigned>(key);
    }
    auto keep = [&](QString& text, const QString& blankText, QuestionKey key) {
        if (!(textsSet & (1U << static_cast<unsigned>(key)))) text = blankText;
    };
    keep(question.FZ1, blank.FZ1, QuestionKey::FZ1);
    keep(question.FZ2, blank.FZ2, QuestionKey::FZ2);
    keep(question.FZ3, blank.FZ3, QuestionKey::FZ3);
    keep(question.Antwort[1], blank.Antwort[1], QuestionKey::Answer1);
    keep(question.Antwort[2], blank.Antwort[2], QuestionKey::Answer2);
    keep(question.Antwort[3], blank.Antwort[3], QuestionKey::Answer3);
    keep(question.Antwort[4], blank.Antwort[4], QuestionKey::Answer4);
}

void readLoadedSection(platform::LineReader& reader, const Frage& blank, LoadedSection& section) {
    // Clearing the bits is enough to discard the texts of a reused section.
    section.textsSet = 0;
    section.status = {blank.Min, blank.Max, blank.Nr, blank.Used};
    for (int i = 0; i < kSectionKeyLines; ++i)
        storeKeyLine(section, reader.readRawLine(), reader.encoding());
}
