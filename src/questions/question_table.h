#pragma once

#include <vector>

#include "questions/question.h"

// A fixed table of 10000 question records at positions 1 to 10000, allocated once, so a
// record never moves. Every access goes through at(), which refuses positions outside the
// table. A record is built when first reached, and filling is O(1): a record takes the
// fill's content when it is next reached, so a load pays only for the records it reads.
class QuestionTable {
  public:
    static constexpr int kSize = 10000;

    explicit QuestionTable(const Frage& content = Frage{});

    static constexpr bool contains(int position) { return position >= 1 && position <= kSize; }

    // Throws std::out_of_range for a position outside 1..10000.
    Frage& at(int position) {
        // The game's draw reaches every record per click: the usual case stays inline.
        const auto index = static_cast<std::size_t>(position - 1);
        if (contains(position) && index < records_.size() && isCurrent(index)) {
            return records_[index];
        }
        return reachedAt(position);
    }
    const Frage& at(int position) const;

    void fill(const Frage& content);

    // The record as it lies, filled or not, for a caller that overwrites all of it: a reader
    // swaps its question in and reuses the old record's texts for the next one.
    Frage& recordToOverwrite(int position);

  private:
    // The index of the position, its record built if it was not yet.
    std::size_t reach(int position);
    Frage& reachedAt(int position);
    bool isCurrent(std::size_t index) const { return fillsSeen_[index] == fills_; }

    std::vector<Frage> records_;
    std::vector<unsigned> fillsSeen_;  // per record, the fill it has taken
    unsigned fills_ = 1;
    Frage content_;  // the last fill's content
};
