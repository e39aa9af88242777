/*
 * Builds the same question store on every run, as each value is fixed or computed from the loop
 * index, and turns it into file bytes. fillStore writes into a store the caller owns; questionFile
 * fills one of its own, serialises it and keeps the bytes for later callers. Readers, writers and
 * plain copies can thus be compared over identical content.
 */
#pragma once

// A store of 10000 varied questions (umlauts, a euro sign, two-line answers, all ladder
// amounts) and its question file: the size the benchmarks measure at.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "questions/question_data.h"
#include "questions/question_file_writer.h"

namespace bench {

constexpr int kQuestions = 10000;

inline void fillStore(QuestionData& data) {
    static const std::array<std::int32_t, 15> kLadder = {
        0, 100, 200, 300, 500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 125000, 250000, 500000};
    data.topic = QStringLiteral("Allgemeinwissen für die Klasse 7b");
    data.author = QStringLiteral("Frau Müller, Städtisches Gymnasium");
    data.questionCount = kQuestions;
    for (int i = 1; i <= kQuestions; ++i) {
        Frage& question = data.questionStore.at(i);
        question.FZ1 = QStringLiteral(
                           "Frage %1: Welche der folgenden Aussagen über die Größe "
                           "und Lage")
                           .arg(i);
        question.FZ2 = QStringLiteral("des Bodensees, der an drei Länder grenzt, trifft zu?");
        question.FZ3 =
            i % 3 == 0 ? QStringLiteral("Es gibt nur eine richtige Antwort.") : QString();
        // Min takes the lower eight amounts and Max the upper seven, so Min stays below Max.
        // Question 15 gets kLadder[7] = 4000 and kLadder[9] = 16000.
        question.Min = kLadder[i % 8];
        question.Max = kLadder[8 + i % 7];
        question.Nr = i;
        question.Antwort[1] = QStringLiteral("1Er ist etwa 536 km² groß und tief");
        question.Antwort[2] = QStringLiteral("0Er liegt ganz in Österreich\r\nund der Schweiz");
        question.Antwort[3] = QStringLiteral("0Er kostet 5 € Eintritt");
        question.Antwort[4] = QStringLiteral("0Er ist der größte See Europas");
        question.Used = false;
    }
}

// The question file of fillStore's store, about 3 MB.
inline const QByteArray& questionFile() {
    // Built on the first call only, so a benchmark calls questionFile outside its timed loop to
    // keep this work uncounted.
    static const QByteArray content = [] {
        auto data = std::make_unique<QuestionData>();
        fillStore(*data);
        return writeQuestions(*data);
    }();
    return content;
}

}  // namespace bench
