#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>

#include "questions/pending_questions.h"
#include "questions/question.h"

// A fixed table of 10000 question records at positions 1 to 10000. Every access goes
// through at(), which refuses positions outside the table. A record is built in place the
// first time it is reached and never moves, and a record nobody reaches is never built.
// Filling is O(1): a record takes the fill's content when it is next reached. A loaded
// section stays undecoded until its record is first reached, so a load pays for bytes, not
// for texts nobody looks at.
class QuestionTable {
  public:
    static constexpr int kSize = kQuestionPositions;

    explicit QuestionTable(const Frage& content = Frage{});
    // A copy shares the original's pending sections: a record neither has reached is the
    // same undecoded section in both. Assigning keeps this table's records in their places.
    QuestionTable(const QuestionTable& other);
    QuestionTable& operator=(const QuestionTable& other);
    QuestionTable(QuestionTable&&) noexcept = default;
    QuestionTable& operator=(QuestionTable&&) noexcept = default;
    ~QuestionTable();

    static constexpr bool contains(int position) { return position >= 1 && position <= kSize; }

    // Throws std::out_of_range for a position outside 1..10000.
    Frage& at(int position) {
        if (Frage* record = builtRecord(position)) return *record;
        return reachedAt(position);
    }
    const Frage& at(int position) const {
        if (const Frage* record = builtRecord(position)) return *record;
        return unbuiltAt(position);
    }
    // Min, Max, Nr and Used of a record, without decoding its texts.
    QuestionStatus statusAt(int position) const {
        if (const Frage* record = builtRecord(position)) return statusOf(*record);
        return unbuiltStatusAt(position);
    }

    // Every record takes content; pending sections are dropped.
    void fill(const Frage& content);
    // Applies change to every record, as reaching each in turn would, without building the
    // records that still hold the fill's content: they are changed at once through it.
    void changeEveryRecord(const std::function<void(Frage&)>& change);

    // The section becomes the position's record, decoded from pending's bytes when first
    // reached. Sections still pending from another load are decoded first.
    void putLoaded(int position, const LoadedSection& section,
                   const std::shared_ptr<PendingQuestions>& pending);
    // True when both tables still take the position's record from the same undecoded
    // section: the records are equal, and comparing them needs no decoding.
    bool sharesPendingWith(const QuestionTable& other, int position) const {
        if (!contains(position) || !pending_ || pending_ != other.pending_) return false;
        const auto index = static_cast<std::size_t>(position - 1);
        return pendingHere_[index] && other.pendingHere_[index];
    }

  private:
    static constexpr std::size_t kBlockRecords = 32;
    static constexpr std::size_t kBlocks = (kSize + kBlockRecords - 1) / kBlockRecords;

    // Records are built in place in blocks taken on first touch, so they never move.
    struct Block {
        std::array<std::optional<Frage>, kBlockRecords> records;
        std::array<unsigned, kBlockRecords> fillsSeen{};  // per record, the fill it took; 0: none
    };

    // The game's draw and the designer's undo reach every record per click: the usual case,
    // a record built and current, stays inline.
    Frage* builtRecord(int position) const {
        if (!contains(position)) return nullptr;
        const auto index = static_cast<std::size_t>(position - 1);
        Block* block = blocks_[index / kBlockRecords].get();
        const std::size_t slot = index % kBlockRecords;
        return block && block->fillsSeen[slot] == fills_ ? &*block->records[slot] : nullptr;
    }
    Frage& reachedAt(int position) const;
    const Frage& unbuiltAt(int position) const;
    QuestionStatus unbuiltStatusAt(int position) const;
    // The record's place, its block taken if needed; the record itself may be unbuilt.
    std::optional<Frage>& placeOf(std::size_t index) const;
    bool isCurrent(std::size_t index) const;
    bool holdsPending(std::size_t index) const { return pending_ && pendingHere_[index]; }
    void decodePending(std::size_t index) const;
    void decodeAllPending() const;
    void dropPending() const;

    // Reaching a record is logically const: what at() returns does not depend on whether
    // it was built before.
    mutable std::array<std::unique_ptr<Block>, kBlocks> blocks_;
    mutable std::shared_ptr<PendingQuestions> pending_;
    mutable std::bitset<kSize> pendingHere_;  // the positions whose record pending_ still holds
    mutable int pendingCount_ = 0;
    unsigned fills_ = 1;
    Frage content_;  // the last fill's content
};
