#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

// The four answers of a question, numbered 1 to 4 as everywhere in the program; a number
// outside 1..4 throws std::out_of_range instead of touching a neighbour.
class Answers {
  public:
    static constexpr int kCount = 4;

    QString& operator[](int number);
    const QString& operator[](int number) const;

    auto begin() { return texts_.begin(); }
    auto end() { return texts_.end(); }
    auto begin() const { return texts_.begin(); }
    auto end() const { return texts_.end(); }

    bool operator==(const Answers&) const = default;

  private:
    std::array<QString, kCount> texts_;
};

// The question record. Each answer starts with its marker: "1" right, "0" wrong ("2" and
// "3" only in drawn copies); its lines are separated by CR LF in memory.
struct Frage {
    QString FZ1;  // the three question lines, at most kQuestionLineLength characters each
    QString FZ2;
    QString FZ3;
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    std::int32_t Nr = 0;
    Answers Antwort;
    bool Used = false;

    bool operator==(const Frage&) const = default;
};

inline constexpr qsizetype kQuestionLineLength = 120;
// Question numbers run from 1 to this.
inline constexpr int kQuestionPositions = 10000;
// A Min of this amount disables a question: it is marked used on loading and never asked.
inline constexpr std::int32_t kDisabledMin = 1000000;

// What a question line holds when text is stored into it: its first 120 characters.
QString cutQuestionLine(QStringView text);

// The content of an empty entry: a disabled question whose first answer is marked right.
Frage blankQuestion();
// What every entry holds when the program starts, before any file is read.
Frage startQuestion();

// A record's numbers without its texts: what counting and drawing questions look at.
struct QuestionStatus {
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    std::int32_t Nr = 0;
    bool Used = false;

    bool operator==(const QuestionStatus&) const = default;
};
inline QuestionStatus statusOf(const Frage& question) {
    return {question.Min, question.Max, question.Nr, question.Used};
}
