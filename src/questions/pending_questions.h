#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/text_encoding.h"
#include "questions/key_classification.h"
#include "questions/question.h"

// A section as the reader found it: for each text a line set, the bytes it decodes from
// (cut and trimmed already), and the numbers. Texts are FZ1, FZ2, FZ3, answers 1 to 4.
struct LoadedSection {
    static constexpr int kTexts = 7;
    static constexpr int kFirstAnswer = 3;  // texts[3] is answer 1

    std::array<QByteArrayView, kTexts> texts;
    unsigned textsSet = 0;  // bit i: a line set texts[i]; the others take the blank's
    QuestionStatus status;
};

// The text a key sets, as an index into LoadedSection::texts; -1 for the other keys.
constexpr int loadedTextIndex(QuestionKey key) {
    const int value = static_cast<int>(key);
    if (key >= QuestionKey::FZ1 && key <= QuestionKey::FZ3) return value - 1;
    if (key >= QuestionKey::Answer1)
        return value - static_cast<int>(QuestionKey::Answer1) + LoadedSection::kFirstAnswer;
    return -1;
}

// Decodes a section into question: every text and number is overwritten.
void decodeSection(const LoadedSection& section, const Frage& blank,
                   platform::TextEncoding encoding, Frage& question);

// The sections of one loaded file whose texts are still the file's bytes, each kept in a
// few dozen bytes until its record is first reached. The file's bytes live as long as one
// section still points into them.
class PendingQuestions {
  public:
    PendingQuestions(QByteArray bytes, platform::TextEncoding encoding, const Frage& blank,
                     int expectedSections);

    // False when the section lies where a compact record cannot point (beyond 4 GiB), or the
    // texts are packed already: the caller decodes it at once.
    bool keep(int position, const LoadedSection& section);
    bool holds(int position) const { return slotOf_[index(position)] >= 0; }
    QuestionStatus statusAt(int position) const { return records_[slotAt(position)].status; }
    // Decodes the position's section into question and forgets the section.
    void decodeInto(int position, Frage& question);
    void forget(int position);
    bool empty() const { return held_ == 0; }
    // Keeps only the bytes the held texts decode from, each section's texts one after the
    // other, and gives the rest of the file back: its keys, numbers and line breaks. Does
    // nothing while another holder still shares the bytes (a reader not yet done), or when
    // a later section of a number replaced an earlier one, so that the texts no longer
    // follow each other in the file.
    void packTexts();
    qsizetype byteCount() const { return bytes_.size(); }
    const Frage& blank() const { return blank_; }
    platform::TextEncoding encoding() const { return encoding_; }

  private:
    using TextStarts = std::array<std::uint32_t, LoadedSection::kTexts>;

    struct Record {
        std::uint32_t firstText = 0;  // packed: where the set texts begin, in their order
        std::array<std::uint16_t, LoadedSection::kTexts> lengths{};
        std::uint8_t textsSet = 0;
        QuestionStatus status;
    };

    bool packed() const { return starts_.empty() && !records_.empty(); }
    // The record's set texts in the order their bytes lie in.
    std::array<int, LoadedSection::kTexts> textsInByteOrder(std::size_t slot, int& count) const;
    std::vector<bool> liveRecords() const;
    bool textsFollowEachOther(const std::vector<bool>& live) const;

    static std::size_t index(int position) { return static_cast<std::size_t>(position - 1); }
    std::size_t slotAt(int position) const {
        return static_cast<std::size_t>(slotOf_[index(position)]);
    }

    QByteArray bytes_;
    platform::TextEncoding encoding_;
    Frage blank_;
    std::vector<Record> records_;
    std::vector<TextStarts> starts_;    // per record, where each text lies; gone once packed
    std::vector<std::int32_t> slotOf_;  // per position, its record in records_ or -1
    int held_ = 0;
};
