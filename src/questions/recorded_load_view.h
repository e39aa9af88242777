#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "questions/question_load_view.h"

// A load view that keeps what a load showed, in order, to show it on another view later.
class RecordedLoadView : public QuestionLoadView {
  public:
    void setStandardCaption() override;
    void appendTopicToCaption(const QString& topic) override;
    void showAuthor(const QString& author) override;
    void reportMissingFile(const QString& fileName) override;
    void reportFaultyQuestion(std::int32_t number) override;
    void finishLoad(std::int32_t remainingCount) override;

    void replayOn(QuestionLoadView& view) const;

  private:
    std::vector<std::function<void(QuestionLoadView&)>> calls_;
};
