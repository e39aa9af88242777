#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/text_encoding.h"
#include "questions/loaded_section.h"
#include "questions/question.h"

// Decodes a section into question: every text and number is overwritten.
void decodeSection(const LoadedSection& section, const Frage& blank,
                   platform::TextEncoding encoding, Frage& question);

// The sections of one loaded file whose texts are still the file's bytes, each kept in a
// few dozen bytes until a record is first reached. The load that makes it adds the sections;
// after that it is only read, so stores copied from each other share it, and the file's
// bytes live as long as one store still takes a record from them.
class PendingQuestions {
  public:
    PendingQuestions(QByteArray bytes, platform::TextEncoding encoding, const Frage& blank,
                     int expectedSections);

    // False when the section lies where a compact record cannot point (beyond 4 GiB): the
    // caller decodes it at once. A later section of a number replaces the earlier one.
    bool keep(int position, const LoadedSection& section);
    // The numbers of the position's last kept section.
    QuestionStatus statusAt(int position) const { return records_[slotAt(position)].status; }
    // Decodes the position's last kept section into question.
    void decodeInto(int position, Frage& question) const;
    const Frage& blank() const { return blank_; }
    platform::TextEncoding encoding() const { return encoding_; }

  private:
    struct Record {
        std::array<std::uint32_t, LoadedSection::kTexts> starts{};
        std::array<std::uint16_t, LoadedSection::kTexts> lengths{};
        std::uint8_t textsSet = 0;
        QuestionStatus status;
    };

    std::size_t slotAt(int position) const {
        return static_cast<std::size_t>(slotOf_[static_cast<std::size_t>(position - 1)]);
    }

    QByteArray bytes_;
    platform::TextEncoding encoding_;
    Frage blank_;
    std::vector<Record> records_;
    std::vector<std::int32_t> slotOf_;  // per position, its record in records_ or -1
};
