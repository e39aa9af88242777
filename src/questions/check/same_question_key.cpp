#include "questions/check/same_question_key.h"

#include <array>

namespace questions::check {

namespace {

// Qt's own folding and blanks for the first 256 characters, which most question texts stay
// within: the key of such a text is built in one pass, without Qt's two passes and copies.
struct Latin1Rules {
    std::array<char16_t, 256> folded{};
    std::array<bool, 256> blank{};
    std::array<bool, 256> simple{};  // folds to one character, blank exactly when it was one
};

const Latin1Rules& latin1Rules() {
    static const Latin1Rules rules = [] {
        Latin1Rules made;
        for (char16_t unit = 0; unit < 256; ++unit) {
            const QChar character(unit);
            const QString folded = QString(character).toCaseFolded();
            made.blank[unit] = character.isSpace();
            made.simple[unit] = folded.size() == 1 && folded[0].isSpace() == character.isSpace();
            made.folded[unit] = folded[0].unicode();
        }
        return made;
    }();
    return rules;
}

QString keyByQt(const Frage& question) {
    return (question.FZ1 + u' ' + question.FZ2 + u' ' + question.FZ3).simplified().toCaseFolded();
}

}  // namespace

QString sameQuestionKey(const Frage& question) {
    const Latin1Rules& rules = latin1Rules();
    QString key(question.FZ1.size() + question.FZ2.size() + question.FZ3.size() + 2,
                Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(key.data());
    char16_t* out = begin;
    bool blankBefore = false;
    for (const QString* line : {&question.FZ1, &question.FZ2, &question.FZ3}) {
        for (const QChar character : *line) {
            const char16_t unit = character.unicode();
            if (unit > 0xFF || !rules.simple[unit]) return keyByQt(question);
            if (rules.blank[unit]) {
                blankBefore = out != begin;
                continue;
            }
            if (blankBefore) *out++ = u' ';
            blankBefore = false;
            *out++ = rules.folded[unit];
        }
        blankBefore = out != begin;  // the blank the lines are joined by
    }
    key.truncate(out - begin);
    return key;
}

}  // namespace questions::check
