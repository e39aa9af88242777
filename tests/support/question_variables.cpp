/*
 * Turns question counters and single fields of the question store into text by name, so a check
 * can ask for a value with a plain string. A name matches only in its exact spelling, and a miss
 * gives an empty optional.
 */
#include "support/question_variables.h"

namespace test_support {

std::optional<QString> questionVariable(const QuestionData& data, const QString& name) {
    if (name == u"questionCount") return QString::number(data.questionCount);
    if (name == u"remainingCount") return QString::number(data.remainingCount);
    if (name == u"cutPosition") return QString::number(data.cutPosition);
    return std::nullopt;
}

std::optional<QString> storeFieldText(const QuestionData& data, int position,
                                      const QString& field) {
    // Checked before the store is read, so position 0 or 10001 ends here and never reaches at().
    if (!QuestionTable::contains(position)) return std::nullopt;
    const Frage& question = data.questionStore.at(position);
    if (field == u"FZ1") return question.FZ1;
    if (field == u"FZ2") return question.FZ2;
    if (field == u"FZ3") return question.FZ3;
    if (field == u"Min") return QString::number(question.Min);
    if (field == u"Max") return QString::number(question.Max);
    if (field == u"Nr") return QString::number(question.Nr);
    if (field == u"Used") return question.Used ? QStringLiteral("true") : QStringLiteral("false");
    // The answer names are built from the index, which starts at 1: k = 2 matches "Antwort2" and
    // reads Antwort[2].
    for (int k = 1; k <= Answers::kCount; ++k) {
        if (field == QStringLiteral("Antwort%1").arg(k)) return question.Antwort[k];
    }
    return std::nullopt;
}

}  // namespace test_support
