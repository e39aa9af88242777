/*
 * Checks the topic, the author and then the questions' texts against an encoding, and returns one
 * German line for each place holding characters it cannot write.
 */
#include "questions/unencodable_texts.h"

#include <algorithm>

namespace {

QString placeLine(const QString& place, const QString& characters) {
    return place + QStringLiteral(": „") + characters + QStringLiteral("“");
}

}  // namespace

QStringList unencodableTexts(const QuestionData& data, platform::TextEncoding encoding) {
    using platform::unencodableCharacters;
    QStringList places;
    if (const QString found = unencodableCharacters(data.topic, encoding); !found.isEmpty()) {
        places << placeLine(QStringLiteral("Thema"), found);
    }
    if (const QString found = unencodableCharacters(data.author, encoding); !found.isEmpty()) {
        places << placeLine(QStringLiteral("Autor"), found);
    }
    // A questionCount beyond the table is clamped, so at() is asked only for positions 1 to kSize;
    // a count of 0 or below skips the loop.
    const int last = std::clamp(data.questionCount, 0, QuestionTable::kSize);
    for (int position = 1; position <= last; ++position) {
        const Frage& question = data.questionStore.at(position);
        // One pass over each text, in the order the file holds them; a question whose texts
        // fit allocates nothing.
        QString found;
        // found gathers over the three question lines and all answers, so a question adds at most
        // one line to the result.
        for (const QString* text : {&question.FZ1, &question.FZ2, &question.FZ3}) {
            platform::appendUnencodableCharacters(*text, encoding, found);
        }
        for (const QString& answer : question.Antwort) {
            platform::appendUnencodableCharacters(answer, encoding, found);
        }
        if (!found.isEmpty()) places << placeLine(QStringLiteral("Frage %1").arg(position), found);
    }
    return places;
}
