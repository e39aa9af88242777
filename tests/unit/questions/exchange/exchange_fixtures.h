/*
 * Gives the exchange tests their shared input and makes their failures readable. Fixture bytes
 * come from the source tree, expected questions are built in the form the readers return, and
 * findings are flattened to one string each so that a whole list can be compared at once. The two
 * printers stand in the global namespace because GoogleTest finds them by the namespace of the
 * printed type.
 */
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "questions/exchange/question_set.h"

namespace exchange_test {

inline QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(KWISLARO_SOURCE_DIR "/tests/data/exchange/") + QLatin1String(name));
    // EXPECT, since ASSERT cannot be used in a function that returns a value; a missing fixture is
    // reported and then yields empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// A question as the store holds it: answers with markers, line breaks as CR LF.
inline Frage question(const QString& fz1, const QString& fz2, const QString& fz3, std::int32_t min,
                      std::int32_t max, const std::array<QString, 4>& answers) {
    Frage record;
    record.FZ1 = fz1;
    record.FZ2 = fz2;
    record.FZ3 = fz3;
    record.Min = min;
    record.Max = max;
    record.Used = min == kDisabledMin;
    // Antwort is used from index 1 to 4, the array from 0 to 3.
    for (int k = 1; k <= 4; ++k) record.Antwort[k] = answers[static_cast<std::size_t>(k - 1)];
    return record;
}

// "Zeile: Frage n übersprungen …", compact for comparing whole lists.
inline QStringList findingTexts(const questions::check::Findings& findings) {
    QStringList texts;
    for (const auto& finding : findings) {
        texts << QStringLiteral("%1 %2 %3: %4")
                     .arg(finding.line)
                     .arg(finding.section)
                     .arg(questions::check::severityWord(finding.severity), finding.text);
    }
    return texts;
}

}  // namespace exchange_test

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const Frage& q, std::ostream* out) {
    *out << "{" << q.FZ1.toStdString() << "|" << q.FZ2.toStdString() << "|" << q.FZ3.toStdString()
         << " " << q.Min << "-" << q.Max;
    for (const QString& answer : q.Antwort) *out << " [" << answer.toStdString() << "]";
    *out << "}";
}
