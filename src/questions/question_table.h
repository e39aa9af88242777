#pragma once

#include <vector>

#include "questions/question.h"

// A fixed table of 10000 question records at positions 1 to 10000, allocated once. Every
// access goes through at(), which refuses positions outside the table.
class QuestionTable {
  public:
    static constexpr int kSize = 10000;

    explicit QuestionTable(const Frage& content = Frage{});

    static constexpr bool contains(int position) { return position >= 1 && position <= kSize; }

    // Throws std::out_of_range for a position outside 1..10000.
    Frage& at(int position);
    const Frage& at(int position) const;

    void fill(const Frage& content);

  private:
    std::vector<Frage> records_;
};
