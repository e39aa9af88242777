/*
 * Turns each call into a stored function that repeats it on whichever view it is given, so a load
 * can run without the real view and be shown afterwards.
 */
#include "questions/recorded_load_view.h"

void RecordedLoadView::setStandardCaption() {
    calls_.emplace_back([](QuestionLoadView& view) { view.setStandardCaption(); });
}

// The text is captured by value, as the caller's string may be gone by the replay.
void RecordedLoadView::appendTopicToCaption(const QString& topic) {
    calls_.emplace_back([topic](QuestionLoadView& view) { view.appendTopicToCaption(topic); });
}

void RecordedLoadView::showAuthor(const QString& author) {
    calls_.emplace_back([author](QuestionLoadView& view) { view.showAuthor(author); });
}

void RecordedLoadView::reportMissingFile(const QString& fileName) {
    calls_.emplace_back([fileName](QuestionLoadView& view) { view.reportMissingFile(fileName); });
}

void RecordedLoadView::reportFaultyQuestion(std::int32_t number) {
    calls_.emplace_back([number](QuestionLoadView& view) { view.reportFaultyQuestion(number); });
}

void RecordedLoadView::finishLoad(std::int32_t remainingCount) {
    calls_.emplace_back(
        [remainingCount](QuestionLoadView& view) { view.finishLoad(remainingCount); });
}

// The list is kept, so a replay can be repeated; view must be another object, since replaying onto
// itself would grow calls_ during the loop.
void RecordedLoadView::replayOn(QuestionLoadView& view) const {
    for (const auto& call : calls_) call(view);
}
