#include "questions/check/same_question_key.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

using questions::check::sameQuestionKey;

Frage lines(const QString& fz1, const QString& fz2, const QString& fz3) {
    Frage question;
    question.FZ1 = fz1;
    question.FZ2 = fz2;
    question.FZ3 = fz3;
    return question;
}

// The key is Qt's simplified and case-folded join, for every character of the first 256 and
// beyond them, blanks of every kind at the ends, inside and between the lines.
TEST(SameQuestionKey, IsTheSimplifiedCaseFoldedJoinOfTheLines) {
    QString every;
    for (char16_t unit = 0; unit < 256; ++unit) every += QChar(unit);
    const Frage cases[] = {
        lines(every, every.sliced(100), QString()),
        lines(u"  Wie HEISST\t die\u00a0Stadt?\r\n"_s, u""_s, u" ÄÖÜ ß µ ÿ "_s),
        lines(u""_s, u"\u0085x\u000b"_s, u""_s),
        lines(u""_s, u""_s, u""_s),
        lines(u"Straße Ωmega İ"_s, u"ǅ"_s, u"\U0001D400"_s),
    };
    for (const Frage& question : cases) {
        const QString byQt =
            (question.FZ1 + u' ' + question.FZ2 + u' ' + question.FZ3).simplified().toCaseFolded();
        EXPECT_EQ(sameQuestionKey(question), byQt) << question.FZ1.toStdString();
    }
}

}  // namespace
