/*
 * Keeps the sections of a loaded file as offsets into its bytes and decodes one when it is asked
 * for. keep turns a section's views into a Record, and decodeInto turns the Record back into views
 * for decodeSection. slotOf_ leads from a position, counted from 1, to its Record.
 */
#include "questions/pending_questions.h"

#include <algorithm>
#include <limits>

#include "questions/key_values.h"

namespace {

bool fitsRecord(qsizetype start, qsizetype length) {
    return start >= 0 && length >= 0 && start <= std::numeric_limits<std::uint32_t>::max() &&
           length <= std::numeric_limits<std::uint16_t>::max();
}

}  // namespace

void decodeSection(const LoadedSection& section, const Frage& blank,
                   platform::TextEncoding encoding, Frage& question) {
    const auto take = [&](QString& field, const QString& blankText, int text) {
        // The bit decides, not the bytes: a text set to nothing stays empty instead of taking the
        // blank's.
        if (!(section.textsSet & (1U << text))) {
            field = blankText;
        } else if (text >= LoadedSection::kFirstAnswer) {
            assignAnswerText(field, section.texts[text], kMainReaderAnswers, encoding);
        } else {
            platform::assignText(field, section.texts[text], encoding);
        }
    };
    take(question.FZ1, blank.FZ1, 0);
    take(question.FZ2, blank.FZ2, 1);
    take(question.FZ3, blank.FZ3, 2);
    for (int k = 1; k <= Answers::kCount; ++k) {
        // Answers count from 1, so k = 1 reads texts[3].
        take(question.Antwort[k], blank.Antwort[k], LoadedSection::kFirstAnswer - 1 + k);
    }
    question.Min = section.status.Min;
    question.Max = section.status.Max;
    question.Nr = section.status.Nr;
    question.Used = section.status.Used;
}

PendingQuestions::PendingQuestions(QByteArray bytes, platform::TextEncoding encoding,
                                   const Frage& blank, int expectedSections)
    : bytes_(std::move(bytes)),
      encoding_(encoding),
      blank_(blank),
      slotOf_(kQuestionPositions, -1) {
    // The expected number only sizes the reserve, so it is clamped against negative or huge
    // values; more sections than expected still fit.
    records_.reserve(static_cast<std::size_t>(std::clamp(expectedSections, 0, kQuestionPositions)));
}

bool PendingQuestions::keep(int position, const LoadedSection& section) {
    Record record;
    for (int text = 0; text < LoadedSection::kTexts; ++text) {
        if (!(section.textsSet & (1U << text))) continue;
        const QByteArrayView bytes = section.texts[text];
        // The views must point into the very buffer bytes_ holds, or this difference means
        // nothing.
        const qsizetype start = bytes.data() - bytes_.constData();
        // Checked before the narrowing casts. Nothing has been stored yet, so an earlier record of
        // the position remains.
        if (!fitsRecord(start, bytes.size())) return false;
        record.starts[text] = static_cast<std::uint32_t>(start);
        record.lengths[text] = static_cast<std::uint16_t>(bytes.size());
    }
    record.textsSet = static_cast<std::uint8_t>(section.textsSet);
    record.status = section.status;
    std::int32_t& slot = slotOf_[static_cast<std::size_t>(position - 1)];
    if (slot >= 0) {
        // Reusing the slot keeps one record per position: positions 4, 2, 4 take slots 0, 1, 0.
        records_[static_cast<std::size_t>(slot)] = record;  // a later section of the number
    } else {
        slot = static_cast<std::int32_t>(records_.size());
        records_.push_back(record);
    }
    return true;
}

void PendingQuestions::decodeInto(int position, Frage& question) const {
    // The position must have been kept before, since a slot of -1 is no index into records_.
    const Record& record = records_[slotAt(position)];
    LoadedSection section;
    for (int text = 0; text < LoadedSection::kTexts; ++text) {
        if (!(record.textsSet & (1U << text))) continue;
        section.texts[text] =
            QByteArrayView(bytes_).sliced(record.starts[text], record.lengths[text]);
    }
    section.textsSet = record.textsSet;
    section.status = record.status;
    decodeSection(section, blank_, encoding_, question);
}
