#pragma once

#include <QByteArrayView>
#include <array>
#include <map>

#include "platform/text_encoding.h"
#include "questions/check/finding.h"
#include "questions/key_classification.h"
#include "questions/question.h"

namespace questions::check {

inline constexpr int kKeyCount = 10;  // the QuestionKey values, Ignored included

// A section as the game read it, with the lines its values came from.
struct CheckedSection {
    int headerLine = 0;
    std::array<int, kKeyCount> keyLines{};  // by QuestionKey; 0 when the key was missing
    // Characters of each question line's value before the game cut it.
    std::array<qsizetype, 3> questionLineLengths{};
    Frage question;

    int lineOf(QuestionKey key) const {
        const int line = keyLines[static_cast<int>(key)];
        return line ? line : headerLine;
    }
};

// What the reader's pass over the file leaves for the later checks.
struct CheckedFile {
    platform::TextEncoding encoding = platform::TextEncoding::windows1252;
    bool countRead = false;
    std::int32_t questionCount = 0;
    int countLine = 0;
    bool gameReportsError = false;
    std::map<int, CheckedSection> sections;  // by section number, as stored
    Findings findings;

    void add(int line, int section, Severity severity, const QString& text) {
        findings.append(Finding{line, section, severity, text});
    }
};

// The reader's own pass: everything that stops the load or loses a line, at the line.
CheckedFile checkLoading(QByteArrayView bytes);

// What loads but plays wrong, question by question.
void checkQuestions(CheckedFile& file);

}  // namespace questions::check
