#include "questions/question_table.h"

#include <stdexcept>
#include <string>

namespace {

std::size_t recordIndex(int position) {
    if (!QuestionTable::contains(position)) {
        throw std::out_of_range("question position " + std::to_string(position) +
                                " outside 1..10000");
    }
    return static_cast<std::size_t>(position - 1);
}

}  // namespace

QuestionTable::QuestionTable(const Frage& content) : content_(content) {
    // Reserved, not built: memory is taken as records are reached, and it never moves.
    records_.reserve(kSize);
    fillsSeen_.reserve(kSize);
}

std::size_t QuestionTable::reach(int position) {
    const std::size_t index = recordIndex(position);
    if (index >= records_.size()) {
        records_.resize(index + 1);
        fillsSeen_.resize(index + 1, 0);
    }
    return index;
}

Frage& QuestionTable::reachedAt(int position) {
    const std::size_t index = reach(position);
    if (!isCurrent(index)) {
        records_[index] = content_;
        fillsSeen_[index] = fills_;
    }
    return records_[index];
}

const Frage& QuestionTable::at(int position) const {
    const std::size_t index = recordIndex(position);
    return index < records_.size() && isCurrent(index) ? records_[index] : content_;
}

void QuestionTable::fill(const Frage& content) {
    content_ = content;
    ++fills_;
}

Frage& QuestionTable::recordToOverwrite(int position) {
    const std::size_t index = reach(position);
    fillsSeen_[index] = fills_;
    return records_[index];
}
