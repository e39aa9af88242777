/*
 * Lists what two question exports lose: answer text beyond 200 characters and, for the
 * spreadsheet, characters Windows-1252 lacks. Both entry points walk the positions from 1 to
 * lastPosition, work out the output line a question lands on and pass it to the helpers, which
 * append warnings to one list. The line arithmetic must follow the layout of the exported files,
 * or the warnings point at the wrong line.
 */
#include "questions/store_export_findings.h"

#include <algorithm>

#include "platform/text_encoding.h"
#include "questions/question_export.h"

namespace {

using questions::check::Finding;
using questions::check::Findings;
using questions::check::Severity;

constexpr qsizetype kExportAnswerLength = 200;
// The version-5 file: its markup's first line, then one line per paragraph; five header
// paragraphs, then twenty per question, its answers in the sixth, ninth, twelfth and
// fifteenth.
constexpr int kVersion5FirstParagraphLine = 2;
constexpr int kVersion5HeaderParagraphs = 5;
constexpr int kVersion5BlockParagraphs = 20;
// Offsets from a block's first line, so the sixth paragraph is 5.
constexpr int kVersion5AnswerParagraphs[] = {5, 8, 11, 14};

// A negative count gives 0, so the loops do not run; a count above the table's size would
// otherwise make at() throw.
int lastPosition(const QuestionData& data) {
    return std::clamp(data.questionCount, 0, QuestionTable::kSize);
}

QString placeLetter(int place) {
    return QString(QChar(u'A' + place));
}

// The answers as the exports order them: A is the right one. Returns whether one was cut.
bool reportLongAnswers(const Frage& question, int position, int firstLine,
                       const std::array<int, Answers::kCount>& lines, Findings& findings) {
    const auto order = exportAnswerOrder(question.Antwort);
    bool cut = false;
    for (int place = 0; place < Answers::kCount; ++place) {
        // A stored answer's first character is not counted, just as reportUnencodable skips it: a
        // size of 201 gives 200 and passes, 202 gives 201 and is reported.
        const qsizetype length =
            question.Antwort[order[static_cast<std::size_t>(place)]].size() - 1;
        if (length <= kExportAnswerLength) continue;
        cut = true;
        findings.append(Finding{firstLine + lines[static_cast<std::size_t>(place)], position,
                                Severity::warning,
                                QStringLiteral("Frage %1: Antwort %2 hat %3 Zeichen; geschrieben "
                                               "sind die ersten %4.")
                                    .arg(position)
                                    .arg(placeLetter(place))
                                    .arg(length)
                                    .arg(kExportAnswerLength)});
    }
    return cut;
}

// Gathers the characters from the three FZ texts and the answers into one string, so a question
// gets at most one warning of this kind.
void reportUnencodable(const Frage& question, int position, int line, Findings& findings) {
    QString found;
    for (const QString* text : {&question.FZ1, &question.FZ2, &question.FZ3}) {
        platform::appendUnencodableCharacters(*text, platform::TextEncoding::windows1252, found);
    }
    for (int k = 1; k <= Answers::kCount; ++k) {
        platform::appendUnencodableCharacters(QStringView(question.Antwort[k]).mid(1),
                                              platform::TextEncoding::windows1252, found);
    }
    if (found.isEmpty()) return;
    findings.append(Finding{line, position, Severity::warning,
                            QStringLiteral("Frage %1: Windows-1252 kennt „%2“ nicht; dort "
                                           "steht jetzt „?“.")
                                .arg(position)
                                .arg(found)});
}

}  // namespace

Findings spreadsheetExportFindings(const QuestionData& data, bool charactersReplaced) {
    Findings findings;
    int line = 1;  // the header
    for (int position = 1; position <= lastPosition(data); ++position) {
        const Frage& question = data.questionStore.at(position);
        // A question skipped here does not advance line, so the numbers count only the questions
        // that pass.
        if (question.Min > question.Max) continue;
        ++line;
        // The cut part of an answer is searched too, though the file does not hold it.
        const bool cut = reportLongAnswers(question, position, line, {0, 0, 0, 0}, findings);
        if (charactersReplaced || cut) reportUnencodable(question, position, line, findings);
    }
    return findings;
}

Findings version5ExportFindings(const QuestionData& data) {
    Findings findings;
    std::array<int, Answers::kCount> lines{};
    std::copy(std::begin(kVersion5AnswerParagraphs), std::end(kVersion5AnswerParagraphs),
              lines.begin());
    for (int position = 1; position <= lastPosition(data); ++position) {
        const int blockLine = kVersion5FirstParagraphLine + kVersion5HeaderParagraphs +
                              (position - 1) * kVersion5BlockParagraphs;
        reportLongAnswers(data.questionStore.at(position), position, blockLine, lines, findings);
    }
    return findings;
}
