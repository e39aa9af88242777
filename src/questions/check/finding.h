#pragma once

#include <QList>
#include <QString>

namespace questions::check {

enum class Severity {
    error,    // the game refuses the file, or a question can never be played right
    warning,  // the file loads and plays, but not as its author probably meant
};

// One thing a teacher should know about a question file: where it is and what is wrong.
struct Finding {
    int line = 0;     // 1-based; 0 when the finding belongs to the whole file
    int section = 0;  // the question's number as the file gives it; 0 outside a question
    Severity severity = Severity::error;
    QString text;  // a complete German sentence

    friend bool operator==(const Finding&, const Finding&) = default;
};

using Findings = QList<Finding>;

// "Fehler" or "Warnung", the word a finding is printed with.
inline QString severityWord(Severity severity) {
    return severity == Severity::error ? QStringLiteral("Fehler") : QStringLiteral("Warnung");
}

inline bool hasErrors(const Findings& findings) {
    for (const Finding& finding : findings) {
        if (finding.severity == Severity::error) return true;
    }
    return false;
}

}  // namespace questions::check
