/*
 * Gives checked access to the answers by number and builds the two contents an entry can start
 * from.
 */
#include "questions/question.h"

#include <stdexcept>

namespace {

std::size_t answerIndex(int number) {
    // Tested before the cast, where 0 would become a huge index.
    if (number < 1 || number > Answers::kCount) {
        throw std::out_of_range("answer number outside 1..4");
    }
    return static_cast<std::size_t>(number - 1);
}

}  // namespace

QString& Answers::operator[](int number) {
    return texts_[answerIndex(number)];
}

const QString& Answers::operator[](int number) const {
    return texts_[answerIndex(number)];
}

QString cutQuestionLine(QStringView text) {
    return text.left(kQuestionLineLength).toString();
}

Frage blankQuestion() {
    Frage question;
    question.Min = kDisabledMin;
    question.Antwort[1] = QStringLiteral("1\r\n");
    for (int k = 2; k <= Answers::kCount; ++k) question.Antwort[k] = QStringLiteral("0\r\n");
    return question;
}

Frage startQuestion() {
    Frage question;
    // Unlike the blank's, these answers have no line break, and Min stays 0, so the entry is not
    // disabled.
    for (QString& answer : question.Antwort) answer = QStringLiteral("0");
    return question;
}
