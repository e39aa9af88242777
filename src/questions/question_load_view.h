#pragma once

#include <QString>
#include <cstdint>

// What loading a question file shows in the game window, in the order the reader meets it.
class QuestionLoadView {
  public:
    virtual ~QuestionLoadView() = default;

    // A header line other than "Thema" puts the standard title back.
    virtual void setStandardCaption() = 0;
    // The "Thema" line adds ", " and the topic to the caption.
    virtual void appendTopicToCaption(const QString& topic) = 0;
    virtual void showAuthor(const QString& author) = 0;
    virtual void reportMissingFile(const QString& fileName) = 0;
    // Also hides the game buttons, so the faulty file cannot be played.
    virtual void reportFaultyQuestion(std::int32_t number) = 0;
    // A load that no error stopped: the remaining-count suffix (when set) and the pointer.
    virtual void finishLoad(std::int32_t remainingCount) = 0;
};
