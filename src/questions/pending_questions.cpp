/*
 * Holds a loaded file's sections as offsets into its bytes and decodes one when its position is
 * asked for. keep() turns a section's views into a record and its text starts; decodeInto()
 * rebuilds the views, passes them to decodeSection() and drops the section. packTexts() can later
 * slide the held texts to the front of the buffer. From then on the starts are gone, offsets come
 * from adding up lengths, and keep() refuses further sections.
 */
#include "questions/pending_questions.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "questions/key_values.h"

namespace {

bool fitsRecord(qsizetype start, qsizetype length) {
    // Beyond these ranges the casts in keep() would silently cut the number: a start fits up to
    // 4294967295, a length up to 65535.
    return start >= 0 && length >= 0 && start <= std::numeric_limits<std::uint32_t>::max() &&
           length <= std::numeric_limits<std::uint16_t>::max();
}

}  // namespace

void decodeSection(const LoadedSection& section, const Frage& blank,
                   platform::TextEncoding encoding, Frage& question) {
    const auto take = [&](QString& field, const QString& blankText, int text) {
        // The bit decides, not an empty view: a line "FZ1=" sets an empty text, which must not
        // fall back to the blank's.
        if (!(section.textsSet & (1U << text))) {
            field = blankText;
        } else if (text >= LoadedSection::kFirstAnswer) {
            // The cut to the answer limit came before this, so an answer whose TABs expand can end
            // up longer than 254 characters.
            assignAnswerText(field, section.texts[text], kMainReaderAnswers, encoding);
        } else {
            platform::assignText(field, section.texts[text], encoding);
        }
    };
    take(question.FZ1, blank.FZ1, 0);
    take(question.FZ2, blank.FZ2, 1);
    take(question.FZ3, blank.FZ3, 2);
    for (int k = 1; k <= Answers::kCount; ++k) {
        // Answer 1 comes from texts[3], answer 4 from texts[6].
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
    // Only a hint for the reserve: -5 becomes 0 and 50000 becomes 10000, and a wrong count loses
    // no section.
    const auto expected =
        static_cast<std::size_t>(std::clamp(expectedSections, 0, kQuestionPositions));
    records_.reserve(expected);
    starts_.reserve(expected);
}

bool PendingQuestions::keep(int position, const LoadedSection& section) {
    if (packed()) return false;
    Record record;
    TextStarts starts{};
    for (int text = 0; text < LoadedSection::kTexts; ++text) {
        if (!(section.textsSet & (1U << text))) continue;
        const QByteArrayView bytes = section.texts[text];
        // Gives an offset only because the section's views point into the very buffer bytes_
        // holds.
        const qsizetype start = bytes.data() - bytes_.constData();
        // Refusing here leaves the members unchanged, so an earlier section of this position stays
        // held.
        if (!fitsRecord(start, bytes.size())) return false;
        starts[text] = static_cast<std::uint32_t>(start);
        record.lengths[text] = static_cast<std::uint16_t>(bytes.size());
    }
    record.textsSet = static_cast<std::uint8_t>(section.textsSet);
    record.status = section.status;
    std::int32_t& slot = slotOf_[index(position)];
    if (slot >= 0) {
        // A later section of the same number.
        records_[static_cast<std::size_t>(slot)] = record;
        // held_ stays, as the position is already counted. The slot may now point further into the
        // file than later slots, which textsFollowEachOther() detects.
        starts_[static_cast<std::size_t>(slot)] = starts;
        return true;
    }
    slot = static_cast<std::int32_t>(records_.size());
    records_.push_back(record);
    starts_.push_back(starts);
    ++held_;
    return true;
}

void PendingQuestions::decodeInto(int position, Frage& question) {
    // The position must be held: slotAt() would turn -1 into a huge index.
    const std::size_t slot = slotAt(position);
    const Record& record = records_[slot];
    const bool inPlace = !packed();
    std::uint32_t next = record.firstText;
    LoadedSection section;
    for (int text = 0; text < LoadedSection::kTexts; ++text) {
        if (!(record.textsSet & (1U << text))) continue;
        // Once packed, a text starts where the set texts before it end: with firstText 40 and a
        // 5-byte FZ1, the next set text starts at 45.
        const std::uint32_t start = inPlace ? starts_[slot][text] : next;
        section.texts[text] = QByteArrayView(bytes_).sliced(start, record.lengths[text]);
        next += record.lengths[text];
    }
    section.textsSet = record.textsSet;
    section.status = record.status;
    decodeSection(section, blank_, encoding_, question);
    forget(position);
}

void PendingQuestions::forget(int position) {
    std::int32_t& slot = slotOf_[index(position)];
    // A repeated call must not lower held_ twice.
    if (slot < 0) return;
    slot = -1;
    --held_;
}

// Only the first count entries mean anything. With FZ1 at 50 and FZ2 at 20 the order is 1, 0.
// Needs starts_, so it works only before packing.
std::array<int, LoadedSection::kTexts> PendingQuestions::textsInByteOrder(std::size_t slot,
                                                                          int& count) const {
    const Record& record = records_[slot];
    const TextStarts& starts = starts_[slot];
    std::array<int, LoadedSection::kTexts> order{};
    count = 0;
    for (int text = 0; text < LoadedSection::kTexts; ++text) {
        if (record.textsSet & (1U << text)) order[static_cast<std::size_t>(count++)] = text;
    }
    // A handful at most: an insertion sort.
    for (int i = 1; i < count; ++i) {
        for (int j = i; j > 0 && starts[order[j]] < starts[order[j - 1]]; --j) {
            std::swap(order[j], order[j - 1]);
        }
    }
    return order;
}

// Forgotten sections leave their records in records_; a record counts as live only while a
// position points to it.
std::vector<bool> PendingQuestions::liveRecords() const {
    std::vector<bool> live(records_.size(), false);
    for (const std::int32_t slot : slotOf_) {
        if (slot >= 0) live[static_cast<std::size_t>(slot)] = true;
    }
    return live;
}

bool PendingQuestions::textsFollowEachOther(const std::vector<bool>& live) const {
    // 64 bits wide, since a start near the 32-bit limit plus a length would wrap.
    std::uint64_t end = 0;
    for (std::size_t slot = 0; slot < records_.size(); ++slot) {
        if (!live[slot]) continue;
        int count = 0;
        const auto order = textsInByteOrder(slot, count);
        for (int i = 0; i < count; ++i) {
            const int text = order[static_cast<std::size_t>(i)];
            if (starts_[slot][text] < end) return false;
            end = std::uint64_t{starts_[slot][text]} + records_[slot].lengths[text];
        }
    }
    return true;
}

void PendingQuestions::packTexts() {
    // On shared bytes, data() below would first copy the whole file.
    if (held_ == 0 || packed() || !bytes_.isDetached()) return;
    const std::vector<bool> live = liveRecords();
    // Each section's texts move towards the front, over bytes already taken or given up:
    // what it writes ends before the next section's texts begin.
    if (!textsFollowEachOther(live)) return;
    char* const bytes = bytes_.data();
    QByteArray inTextOrder;
    std::uint32_t packed = 0;
    for (std::size_t slot = 0; slot < records_.size(); ++slot) {
        if (!live[slot]) continue;
        Record& record = records_[slot];
        record.firstText = packed;
        int count = 0;
        const auto order = textsInByteOrder(slot, count);
        // Most sections hold their texts in their own order, as the writer writes them;
        // the others go through a copy, so that no text is overwritten before it moved.
        const bool inOrder = std::is_sorted(order.begin(), order.begin() + count);
        inTextOrder.clear();
        // Written in index order whatever the order in the file, because decodeInto() adds up the
        // lengths in that order.
        for (int text = 0; text < LoadedSection::kTexts; ++text) {
            if (!(record.textsSet & (1U << text))) continue;
            const char* const from = bytes + starts_[slot][text];
            if (inOrder) {
                // Source and target can overlap, as when 10 bytes move from offset 4 to 0.
                std::memmove(bytes + packed, from, record.lengths[text]);
                packed += record.lengths[text];
            } else {
                inTextOrder.append(from, record.lengths[text]);
            }
        }
        if (!inOrder) {
            std::memcpy(bytes + packed, inTextOrder.constData(),
                        static_cast<std::size_t>(inTextOrder.size()));
            packed += static_cast<std::uint32_t>(inTextOrder.size());
        }
    }
    // The swap frees the memory, and the empty starts_ is what makes packed() true.
    std::vector<TextStarts>().swap(starts_);
    bytes_.resize(packed);
    // This may move the bytes, so views taken from bytes_ earlier no longer hold.
    bytes_.squeeze();
}
