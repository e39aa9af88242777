#include "designer/search_match.h"

#include <gtest/gtest.h>

#include "designer/upper_case_german.h"

namespace {

Frage sample() {
    Frage question;
    question.FZ1 = QStringLiteral("Wie heißt die");
    question.FZ2 = QStringLiteral("Hauptstadt von Österreich?");
    question.FZ3 = QString();
    question.Antwort[1] = QStringLiteral("0Graz\r\n");
    question.Antwort[2] = QStringLiteral("1Wien\r\nan der Donau\r\n");
    question.Antwort[3] = QStringLiteral("0Linz\r\n");
    question.Antwort[4] = QStringLiteral("0Salzburg\r\n");
    return question;
}

TEST(QuestionContains, LooksWithinEachLineAndEachAnswerAsStored) {
    const struct {
        const char16_t* term;
        bool found;
    } cases[] = {
        {u"hauptstadt", true}, {u"ÖSTERREICH", true},
        {u"österreich", true}, {u"HEISST", false},     // ß is not folded
        {u"heißt", true},      {u"die Haupt", false},  // spans two question lines
        {u"Wien\r\nan", true},                         // the lines of one answer are one text
        {u"1Wien", true},                              // the marker belongs to the answer
        {u"0", true},          {u"burg\r\n", true},
        {u"Innsbruck", false}, {u" Wie", false},  // a blank before the line's first word
        {u"", false},
    };
    const Frage question = sample();
    for (const auto& c : cases) {
        const QString term = QString::fromUtf16(c.term);
        EXPECT_EQ(designer::questionContains(question, designer::UpperCaseGerman(term)), c.found)
            << term.toStdString();
    }
}

}  // namespace
