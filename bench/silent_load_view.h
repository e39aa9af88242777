#pragma once

#include "questions/question_load_view.h"

namespace bench {

// A load that shows nothing: the benchmarks time the reading alone.
class SilentLoadView : public QuestionLoadView {
  public:
    void setStandardCaption() override {}
    void appendTopicToCaption(const QString&) override {}
    void showAuthor(const QString&) override {}
    void reportMissingFile(const QString&) override {}
    void reportFaultyQuestion(std::int32_t) override {}
    void finishLoad(std::int32_t) override {}
};

}  // namespace bench
