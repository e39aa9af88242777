/*
 * Resolves a position to one of three sources: a built record whose stamp in fillsSeen equals
 * fills_, a section still held by pending_, or else content_, the last fill's record. Mutable
 * access builds and stamps the record, while const access can answer from content_ directly. No
 * position is both current and pending, and pendingCount_ equals the number of bits set in
 * pendingHere_; at zero this table lets go of pending_.
 */
#include "questions/question_table.h"

#include <stdexcept>
#include <string>

namespace {

// Also the range check behind the inline accessors, whose builtRecord gives null outside the
// table. Position 33 becomes index 32, slot 0 of block 1.
std::size_t recordIndex(int position) {
    if (!QuestionTable::contains(position)) {
        throw std::out_of_range("question position " + std::to_string(position) +
                                " outside 1..10000");
    }
    return static_cast<std::size_t>(position - 1);
}

int positionOf(std::size_t index) {
    return static_cast<int>(index) + 1;
}

}  // namespace

QuestionTable::QuestionTable(const Frage& content) : content_(content) {}

QuestionTable::QuestionTable(const QuestionTable& other) {
    *this = other;
}

QuestionTable& QuestionTable::operator=(const QuestionTable& other) {
    if (this == &other) return *this;
    pending_ = other.pending_;
    pendingHere_ = other.pendingHere_;
    pendingCount_ = other.pendingCount_;
    fills_ = other.fills_;
    content_ = other.content_;
    // Record by record into the places this table has, so references into it stay valid.
    for (std::size_t b = 0; b < kBlocks; ++b) {
        const Block* from = other.blocks_[b].get();
        std::unique_ptr<Block>& to = blocks_[b];
        if (!from) {
            if (to) to->fillsSeen.fill(0);  // none current: each takes the content when reached
            continue;
        }
        if (!to) {
            to = std::make_unique<Block>(*from);
            continue;
        }
        for (std::size_t slot = 0; slot < kBlockRecords; ++slot) {
            if (from->records[slot] && to->records[slot]) {
                *to->records[slot] = *from->records[slot];
            } else if (from->records[slot]) {
                to->records[slot].emplace(*from->records[slot]);
            }
        }
        // A slot built only in this table keeps its old record but takes the other table's stamp
        // of 0, so it is not current.
        to->fillsSeen = from->fillsSeen;
    }
    return *this;
}

QuestionTable::~QuestionTable() = default;

std::optional<Frage>& QuestionTable::placeOf(std::size_t index) const {
    std::unique_ptr<Block>& block = blocks_[index / kBlockRecords];
    // A new block's stamps are 0 and fills_ starts at 1, so its slots do not count as current yet.
    if (!block) block = std::make_unique<Block>();
    return block->records[index % kBlockRecords];
}

bool QuestionTable::isCurrent(std::size_t index) const {
    const Block* block = blocks_[index / kBlockRecords].get();
    return block && block->fillsSeen[index % kBlockRecords] == fills_;
}

void QuestionTable::decodePending(std::size_t index) const {
    std::optional<Frage>& record = placeOf(index);
    if (!record) record.emplace();
    // Decoding comes before the marks change: if it throws, the position still counts as pending.
    pending_->decodeInto(positionOf(index), *record);
    blocks_[index / kBlockRecords]->fillsSeen[index % kBlockRecords] = fills_;
    pendingHere_[index] = false;
    if (--pendingCount_ == 0) pending_.reset();  // this table points into the bytes no more
}

void QuestionTable::decodeAllPending() const {
    for (std::size_t index = 0; pending_ && index < static_cast<std::size_t>(kSize); ++index) {
        if (pendingHere_[index]) decodePending(index);
    }
}

void QuestionTable::dropPending() const {
    pending_.reset();
    pendingHere_.reset();
    pendingCount_ = 0;
}

Frage& QuestionTable::reachedAt(int position) const {
    const std::size_t index = recordIndex(position);
    if (isCurrent(index)) return *placeOf(index);
    if (holdsPending(index)) {
        decodePending(index);
        return *placeOf(index);
    }
    std::optional<Frage>& record = placeOf(index);
    record = content_;
    blocks_[index / kBlockRecords]->fillsSeen[index % kBlockRecords] = fills_;
    return *record;
}

// The result may be content_ itself, so a later fill or changeEveryRecord shows through the
// reference, and building the record later does not redirect it.
const Frage& QuestionTable::unbuiltAt(int position) const {
    if (holdsPending(recordIndex(position))) return reachedAt(position);
    return content_;  // an unreached record is the fill's content: nothing to build
}

QuestionStatus QuestionTable::unbuiltStatusAt(int position) const {
    if (holdsPending(recordIndex(position))) return pending_->statusAt(position);
    return statusOf(content_);
}

void QuestionTable::fill(const Frage& content) {
    content_ = content;
    // Makes built records stale without touching them: after the first fill fills_ is 2, and a
    // stamp of 1 no longer matches.
    ++fills_;
    dropPending();
}

// Pending sections become records first, as change works on a Frage. Stale records are skipped
// because they copy the changed content_ when next reached. One call on content_ stands for all of
// those, so the result of change may depend only on the record passed in.
void QuestionTable::changeEveryRecord(const std::function<void(Frage&)>& change) {
    decodeAllPending();
    for (std::size_t index = 0; index < static_cast<std::size_t>(kSize); ++index) {
        if (isCurrent(index)) change(*placeOf(index));
    }
    change(content_);
}

void QuestionTable::putLoaded(int position, const LoadedSection& section,
                              const std::shared_ptr<PendingQuestions>& pending) {
    const std::size_t index = recordIndex(position);
    // The table holds sections of a single load at a time, since pendingHere_ does not say which
    // load a bit belongs to.
    if (pending_ != pending) {
        decodeAllPending();
        dropPending();
        pending_ = pending;
    }
    if (pending->keep(position, section)) {
        // A record built before no longer holds the position's content.
        if (isCurrent(index)) blocks_[index / kBlockRecords]->fillsSeen[index % kBlockRecords] = 0;
        // A repeated number replaces the section but is counted once, or the count would not get
        // back to zero.
        if (!pendingHere_[index]) ++pendingCount_;
        pendingHere_[index] = true;
        return;
    }
    if (pendingHere_[index]) {
        pendingHere_[index] = false;  // an earlier section of the same number
        --pendingCount_;
    }
    std::optional<Frage>& record = placeOf(index);
    if (!record) record.emplace();
    decodeSection(section, pending->blank(), pending->encoding(), *record);
    blocks_[index / kBlockRecords]->fillsSeen[index % kBlockRecords] = fills_;
    if (pendingCount_ == 0) pending_.reset();
}
