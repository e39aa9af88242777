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

QuestionTable::QuestionTable(const Frage& content) : records_(kSize, content) {}

Frage& QuestionTable::at(int position) {
    return records_[recordIndex(position)];
}

const Frage& QuestionTable::at(int position) const {
    return records_[recordIndex(position)];
}

void QuestionTable::fill(const Frage& content) {
    for (Frage& record : records_) record = content;
}
