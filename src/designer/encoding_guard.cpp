/*
 * Collects the places that do not fit the encoding and asks the user only when there are some;
 * agreeing changes the encoding kept with the questions.
 */
#include "designer/encoding_guard.h"

#include "questions/unencodable_texts.h"

namespace designer {

namespace {

constexpr qsizetype kPlacesShown = 8;

}  // namespace

bool encodingHoldsAllTexts(DesignerContext& context) {
    QuestionData& questions = context.questions;
    QStringList places = unencodableTexts(questions, questions.questionFileEncoding);
    if (places.isEmpty()) return true;
    // With 11 places, 8 are listed and the ninth line reads "und 3 weitere Stellen"; with 8 or
    // fewer, nothing is cut.
    const qsizetype more = places.size() - kPlacesShown;
    if (more > 0) {
        places.resize(kPlacesShown);
        places << QStringLiteral("und %1 weitere Stellen").arg(more);
    }
    const QString question =
        QStringLiteral(
            "Die Datei ist in %1 gespeichert; diese Zeichen kann sie nicht aufnehmen:"
            "\r\n%2\r\n\r\nAls UTF-8 speichern, das alle Zeichen aufnimmt?\r\n(Nein: "
            "Es wird nichts gespeichert.)")
            .arg(platform::encodingName(questions.questionFileEncoding),
                 places.join(QStringLiteral("\r\n")));
    if (!context.services.confirm(question)) return false;
    // The file itself is not touched here; the caller's save follows.
    questions.questionFileEncoding = platform::TextEncoding::utf8;
    return true;
}

}  // namespace designer
