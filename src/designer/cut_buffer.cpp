/*
 * Stores and takes back cut questions, pulling cutPosition into range before each use.
 */
#include "designer/cut_buffer.h"

#include <algorithm>

namespace designer {

namespace {

constexpr std::int32_t kLastSlot = QuestionData::kCutBufferSlots - 1;
constexpr std::int32_t kFull = QuestionData::kCutBufferSlots;

// Whatever cutPosition holds, no slot outside 0 to 50 is reached.
Frage& slot(QuestionData& questions, std::int32_t position) {
    return questions.cutBuffer.at(std::size_t(std::clamp(position, 0, kLastSlot)));
}

}  // namespace

void takeIntoCutBuffer(QuestionData& questions, const Frage& question) {
    std::int32_t& position = questions.cutPosition;
    position = std::clamp(position, 1, kFull);
    // At position 51 slot() falls back to slot 50, which is how a full buffer overwrites its
    // newest question.
    slot(questions, position) = question;
    if (position < kFull) ++position;
}

Frage takeOutOfCutBuffer(QuestionData& questions) {
    std::int32_t& position = questions.cutPosition;
    position = std::clamp(position, 0, kFull);
    // Stepping back comes before reading, as the position points past the newest question: from 3,
    // slot 2 is returned.
    if (position > 0) --position;
    return slot(questions, position);
}

}  // namespace designer
