/*
 * Checks the questions of a loaded file for what would go unnoticed until play: texts that get
 * cut, amounts off the ladder, questions that are never asked or are asked twice. It works on the
 * CheckedFile that the load check filled and adds its messages there, without going back to the
 * bytes. The count is compared with the section numbers first; then the sections are taken in
 * ascending order, each checked on its own and then compared by text with those before it. Nothing
 * happens unless the count was read.
 */
#include <QHash>
#include <algorithm>

#include "questions/check/checked_file.h"
#include "questions/check/same_question_key.h"
#include "questions/display_limits.h"
#include "questions/file_rules.h"
#include "questions/ladder_amounts.h"

namespace questions::check {

namespace {

constexpr std::int32_t kAcceptedTopAmount = 2000000;  // shown as 1000000 by the designer

// Only exact amounts pass: 300 and 500 do, 400 between them does not.
bool isLadderAmount(std::int32_t amount) {
    return amount == kAcceptedTopAmount ||
           std::find(kLadderAmounts.begin(), kLadderAmounts.end(), amount) != kLadderAmounts.end();
}

// k counts from 1, and the four answer keys must have consecutive values.
QuestionKey answerKey(int k) {
    return static_cast<QuestionKey>(static_cast<int>(QuestionKey::Answer1) + k - 1);
}

// Checks a single question. It only borrows the file and the section, so it is built and run
// within one step of the loop in checkQuestions and must not be kept.
class QuestionCheck {
  public:
    QuestionCheck(CheckedFile& file, int number, const CheckedSection& section)
        : file_(file), number_(number), section_(section), question_(section.question) {}

    void run() {
        checkQuestionLines();
        // Stands behind checkQuestionLines on purpose: lines that are too long are reported for
        // switched-off questions too, everything below is not.
        if (isSwitchedOff(question_.Min)) return;    // switched off on purpose
        // If the 1 of the right answer is mistyped as another character, counting would add a
        // misleading message that no answer is right.
        if (allMarkersValid()) checkRightAnswers();  // a bad marker is reported on its own
        checkAmounts();
        for (int k = 1; k <= Answers::kCount; ++k) checkAnswerText(k);
    }

  private:
    // For messages about one key, placed at that key's line. What concerns the question as a whole
    // goes to file_.add with the header line instead.
    void add(QuestionKey key, Severity severity, const QString& text) {
        file_.add(section_.lineOf(key), number_, severity, text);
    }

    void checkQuestionLines() {
        for (int i = 0; i < 3; ++i) {
            // Uses the lengths measured while loading, because the stored texts may already be cut
            // to the limit and would then never exceed it.
            if (section_.questionLineLengths[i] <= kQuestionLineLength) continue;
            add(static_cast<QuestionKey>(static_cast<int>(QuestionKey::FZ1) + i), Severity::warning,
                QStringLiteral("Die Fragezeile hat %1 Zeichen; das Spiel nimmt nur die ersten %2.")
                    .arg(section_.questionLineLengths[i])
                    .arg(kQuestionLineLength));
        }
        if (isSwitchedOff(question_.Min)) return;
        // The limit applies to the three lines as joined with their line breaks, so lines of 60,
        // 60 and 50 characters make 174. A caption of exactly the shown length still passes.
        const qsizetype joined =
            question_.FZ1.size() + question_.FZ2.size() + question_.FZ3.size() + 4;  // two CR LF
        if (question_.FZ1.isEmpty() && question_.FZ2.isEmpty() && question_.FZ3.isEmpty()) {
            add(QuestionKey::FZ1, Severity::warning,
                QStringLiteral("Frage %1 hat keinen Fragetext.").arg(number_));
        } else if (joined > kShownCaptionLength) {
            add(QuestionKey::FZ3, Severity::warning,
                QStringLiteral("Die drei Fragezeilen sind zusammen zu lang; das Spiel zeigt nur "
                               "die ersten %1 Zeichen, der Rest der dritten Zeile fehlt.")
                    .arg(kShownCaptionLength));
        }
    }

    bool allMarkersValid() const {
        return std::all_of(question_.Antwort.begin(), question_.Antwort.end(),
                           [](const QString& a) { return hasAnswerMarker(a); });
    }

    // Expects that all markers are valid. The numbers are collected rather than just counted, so
    // that the message can name them, for instance "2, 4".
    void checkRightAnswers() {
        QStringList right;
        for (int k = 1; k <= Answers::kCount; ++k) {
            if (isRightAnswer(question_.Antwort[k])) right << QString::number(k);
        }
        if (right.isEmpty()) {
            file_.add(section_.headerLine, number_, Severity::error,
                      QStringLiteral("Frage %1 hat keine richtige Antwort; eine Antwort muss mit 1 "
                                     "beginnen.")
                          .arg(number_));
        } else if (right.size() > 1) {
            file_.add(section_.headerLine, number_, Severity::error,
                      QStringLiteral("Frage %1 hat %2 richtige Antworten (%3); nur eine darf mit 1 "
                                     "beginnen.")
                          .arg(number_)
                          .arg(right.size())
                          .arg(right.join(QStringLiteral(", "))));
        }
    }

    // The two ladder tests and the test of the range are independent: Min=400 with Max=300 brings
    // both the ladder warning and the error that Min is greater than Max.
    void checkAmounts() {
        const auto notOnLadder = [](const char* key, std::int32_t amount) {
            return QStringLiteral(
                       "%1 %2 ist kein Betrag der Gewinnleiter (0, 100, 200, 300, "
                       "500, 1000 … 500000, 1000000).")
                .arg(QLatin1String(key))
                .arg(amount);
        };
        if (!isLadderAmount(question_.Min)) {
            add(QuestionKey::Min, Severity::warning, notOnLadder("Min", question_.Min));
        }
        if (!isLadderAmount(question_.Max)) {
            add(QuestionKey::Max, Severity::warning, notOnLadder("Max", question_.Max));
        }
        if (question_.Min > question_.Max) {
            add(QuestionKey::Min, Severity::error,
                QStringLiteral("Min (%1) ist größer als Max (%2); die Frage wird nie gestellt.")
                    .arg(question_.Min)
                    .arg(question_.Max));
        } else if (question_.Min > kLadderAmounts[kLadderAmounts.size() - 2]) {
            // The last question is played for the next-to-last amount of the table. A Min of
            // 1000000 therefore passes the ladder test and is still out of reach. This is told
            // only when Min is not above Max, as one reason is enough.
            add(QuestionKey::Min, Severity::warning,
                QStringLiteral("Min %1 wird im Spiel nie erreicht (die letzte Frage geht um "
                               "500000); die Frage wird nie gestellt.")
                    .arg(question_.Min));
        }
    }

    void checkAnswerText(int k) {
        const QString& answer = question_.Antwort[k];
        // Also needed for the next line, since sliced(1) requires at least one character.
        if (answer.isEmpty()) return;  // reported with the markers
        // Drops the first character even if it is no valid marker, so "1Berlin" is measured as 6
        // here, while the length check during loading counts 7.
        const QStringView text = QStringView(answer).sliced(1);
        const QuestionKey key = answerKey(k);
        if (text.trimmed().isEmpty()) {
            add(key, Severity::warning,
                QStringLiteral("Die Antwort %1 hat hinter ihrer %2 keinen Text.")
                    .arg(k)
                    .arg(answer.front()));
        } else if (text.size() > kShownAnswerLength) {
            add(key, Severity::warning,
                QStringLiteral("Die Antwort %1 hat %2 Zeichen; das Spiel zeigt nur die ersten %3.")
                    .arg(k)
                    .arg(text.size())
                    .arg(kShownAnswerLength));
        }
        // Not tied to the tests above: an answer can be too long and have too many lines, and then
        // gets both warnings.
        if (hasMoreThanShownLines(text)) {
            add(key, Severity::warning,
                QStringLiteral("Die Antwort %1 hat %2 Zeilen; das Spiel zeigt höchstens %3.")
                    .arg(k)
                    .arg(text.count(u"\r\n") + 1)
                    .arg(kShownLines));
        }
    }

    CheckedFile& file_;
    int number_;
    const CheckedSection& section_;
    const Frage& question_;
};

// Numbers as a teacher writes them: "11 bis 14, 20".
QString numberRanges(const QList<int>& numbers) {
    QStringList parts;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        parts << (j == i ? QString::number(numbers[i])
                         : QStringLiteral("%1 bis %2").arg(numbers[i]).arg(numbers[j]));
        // Goes on behind the run just written, so no number is named twice.
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

void checkCountAgainstSections(CheckedFile& file) {
    QList<int> missing;
    auto section = file.sections.begin();  // the numbers in order, beside the sections in order
    for (int number = 1; number <= file.questionCount; ++number) {
        while (section != file.sections.end() && section->first < number) ++section;
        // The iterator only moves forward. With „Fragen=5“ and the sections 1, 2 and 5 it waits at
        // 5 while 3 and 4 are noted as missing.
        if (section == file.sections.end() || section->first != number) missing << number;
    }
    // When the load ended with an error, numbers are missing because of it, and that error has
    // been told already.
    if (!missing.isEmpty() && !file.gameReportsError) {
        file.add(file.countLine, 0, Severity::warning,
                 QStringLiteral("„Fragen=%1“, aber für %2 gibt es keine Frage; diese Stellen "
                                "bleiben leer.")
                     .arg(file.questionCount)
                     .arg(numberRanges(missing)));
    }
    for (const auto& [number, section] : file.sections) {
        // The count itself still belongs to the game: with „Fragen=20“ question 20 passes and 21
        // is reported.
        if (number <= file.questionCount) continue;
        file.add(section.headerLine, number, Severity::warning,
                 QStringLiteral("Frage %1 liegt hinter „Fragen=%2“ und wird nie gestellt.")
                     .arg(number)
                     .arg(file.questionCount));
    }
}

}  // namespace

void checkQuestions(CheckedFile& file) {
    // Without a valid count questionCount may hold a rejected number, and the comparisons below
    // would mean nothing.
    if (!file.countRead) return;
    checkCountAgainstSections(file);
    QHash<QString, int> firstWithText;
    firstWithText.reserve(static_cast<qsizetype>(file.sections.size()));
    for (const auto& [number, section] : file.sections) {
        // Already reported as lying behind the count, so its contents do not matter.
        if (number > file.questionCount) continue;
        QuestionCheck(file, number, section).run();
        // A switched-off question is neither reported as a repetition nor remembered as the first,
        // so a copy can be kept beside the one in play.
        if (isSwitchedOff(section.question.Min)) continue;
        const QString key = sameQuestionKey(section.question);
        // Questions with an empty key would otherwise all count as repetitions of one another.
        if (key.isEmpty()) continue;
        const auto first = firstWithText.constFind(key);
        if (first == firstWithText.cend()) {
            // Only the first question with a text is remembered. If 3, 8 and 12 are the same, 8
            // and 12 both refer to 3, which has the lowest number because the sections come in
            // ascending order.
            firstWithText.insert(key, number);
            continue;
        }
        file.add(section.headerLine, number, Severity::warning,
                 QStringLiteral("Frage %1 stellt dieselbe Frage wie Frage %2 (Zeile %3).")
                     .arg(number)
                     .arg(*first)
                     .arg(file.sections.at(*first).headerLine));
    }
}

}  // namespace questions::check
