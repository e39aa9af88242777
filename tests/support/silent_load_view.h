#pragma once

#include "questions/question_load_view.h"

namespace test_support {

// A load that shows nothing, for the benchmarks and fuzzers that time or stress the
// reading alone; override what a caller wants to note.
class SilentLoadView : public QuestionLoadView {
  public:
    void setStandardCaption() override {}
    void appendTopicToCaption(const QString&) override {}
    void showAuthor(const QString&) override {}
    void reportMissingFile(const QString&) override {}
    void reportFaultyQuestion(std::int32_t) override {}
    void finishLoad(std::int32_t) override {}
};

}  // namespace test_support
