#pragma once

#include <QByteArray>
#include <QList>

// A question file as lines, so a test can spoil one line and name it by its number.
namespace check_test {

inline constexpr int kHeaderLines = 5;
inline constexpr int kSectionLines = 11;

// Offsets of the key lines within a section, after its header line.
enum KeyOffset { kFZ1 = 1, kFZ2, kFZ3, kMin, kMax, kAnswer1, kAnswer2, kAnswer3, kAnswer4 };

// The line number of section k's header line (k from 1).
constexpr int sectionLine(int k) {
    return kHeaderLines + 1 + kSectionLines * (k - 1);
}
constexpr int keyLine(int k, KeyOffset offset) {
    return sectionLine(k) + offset;
}

// A file that plays well: count questions, each with its own text, one right answer and the
// whole ladder as its range, so fifteen of them make one full game.
inline QList<QByteArray> cleanLines(int count = 15) {
    QList<QByteArray> lines = {"[Thema]", "Thema=Erdkunde", "Fragen=" + QByteArray::number(count),
                               "Autor=Frau Beispiel", ""};
    for (int k = 1; k <= count; ++k) {
        const QByteArray number = QByteArray::number(k);
        lines << "[" + number + "]"
              << "FZ1=Wie heißt Stadt " + number + "?"
              << "FZ2="
              << "FZ3="
              << "Min=0"
              << "Max=500000"
              << "Antwort_1=1Paris"
              << "Antwort_2=0Lyon"
              << "Antwort_3=0Nizza"
              << "Antwort_4=0Metz"
              << "";
    }
    return lines;
}

// Lines are 1-based here, as in an editor.
inline QByteArray& lineAt(QList<QByteArray>& lines, int number) {
    return lines[number - 1];
}

inline QByteArray joined(const QList<QByteArray>& lines, const QByteArray& lineEnd = "\r\n") {
    QByteArray bytes;
    for (const QByteArray& line : lines) bytes += line + lineEnd;
    return bytes;
}

}  // namespace check_test
