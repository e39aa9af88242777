#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "questions/exchange/question_set.h"

namespace exchange {

// The amounts a question is asked between. Files of other programs do not know it; ours
// carry it in a note those programs ignore ("kwislaro: Min=100 Max=500").
struct PrizeRange {
    std::int32_t min = 0;
    std::int32_t max = 0;
};
inline constexpr PrizeRange kRangeWithoutNote{0, 500000};

// "kwislaro: Min=100 Max=500", in ASCII and without an allocation: written once per question
// of an export.
class PrizeRangeNote {
  public:
    explicit PrizeRangeNote(const Frage& question);
    QByteArrayView text() const { return {chars_.data(), size_}; }

  private:
    std::array<char, 48> chars_{};
    qsizetype size_ = 0;
};
std::optional<PrizeRange> readPrizeRangeNote(QStringView note);

// "kwislaro: Thema=…" or "kwislaro: Autor=…" stores its value into set; a topic so given
// sets topicFromNote.
void readSetNote(QStringView note, QuestionSet& set, bool& topicFromNote);
QString topicNote(const QString& topic);
QString authorNote(const QString& author);

// A percentage of the points an answer gives: all of them mark it right, none or a penalty
// wrong, and a part of them is nothing the game knows.
std::optional<bool> rightByPercentage(double percentage);
QString partialCreditReason();

struct ExchangeAnswer {
    QString text;  // plain, lines separated by "\n"
    bool right = false;
};

// A question as another format holds it, its texts plain with "\n" between lines.
struct ExchangeQuestion {
    int number = 0;  // its place among the file's questions, from 1
    int line = 0;
    QString text;
    std::vector<ExchangeAnswer> answers;
    std::optional<PrizeRange> prizeRange;
    // What its HTML showed beyond text (pictures, sounds, links), which the game cannot.
    QStringList media;
    // Its texts came as HTML, whose blanks at either end are the text's own: kept as they are.
    bool keepsBlanks = false;
};

// Turns the questions a reader finds into records, or into findings for those left out.
class QuestionCollector {
  public:
    explicit QuestionCollector(ImportedQuestions& result) : result_(result) {}

    // Takes a question of four answers with one right, reporting everything else.
    void take(const ExchangeQuestion& question);
    // Reports a question of a kind the game cannot ask.
    void skip(int number, int line, const QString& reason);
    void error(int line, const QString& text);
    void warning(int line, const QString& text);
    // One warning for all questions that came without a prize range.
    void finish();

  private:
    // Pictures, sounds and links left behind, paragraphs run together.
    void reportWhatTheGameDoesNotShow(const ExchangeQuestion& question);

    ImportedQuestions& result_;
    std::vector<int> withoutRange_;
};

// A question of the store as the formats write it. A writer keeps one from question to
// question, so that its texts keep their buffers.
struct WritableQuestion {
    QString text;
    std::array<ExchangeAnswer, Answers::kCount> answers;
};
// Fills writable with the question; false after a finding that says why it cannot be written
// (not exactly one right answer).
bool makeWritable(const Frage& question, int number, questions::check::Findings& findings,
                  WritableQuestion& writable);

// Warnings for what the learning platform will not take as written: a question without text,
// an empty answer (which it leaves out).
void reportWhatThePlatformRefuses(const WritableQuestion& question, int number,
                                  questions::check::Findings& findings);

// "1 Frage", "12 Fragen"
QString questionCountText(qsizetype count);

// A path of the learning platform's categories whose last part is the topic, and back.
QString categoryForTopic(const QString& topic);
QString topicOfCategory(QStringView category);

}  // namespace exchange
