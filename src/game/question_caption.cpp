#include "game/question_caption.h"

#include "questions/display_limits.h"

namespace game {

namespace {

constexpr QStringView kLineBreak = u"\r\n";
// Enough for three lines that all start empty.
constexpr int kLeadingPasses = 4;

}  // namespace

QString questionCaption(const QString& line1, const QString& line2, const QString& line3) {
    const QString lineBreak = kLineBreak.toString();
    QString text = (line1 + lineBreak + line2 + lineBreak + line3).left(kShownCaptionLength);
    qsizetype begin = 0;
    for (int pass = 0; pass < kLeadingPasses; ++pass) {
        while (begin < text.size() && text[begin] == u' ') ++begin;
        if (QStringView(text).sliced(begin).startsWith(kLineBreak)) begin += kLineBreak.size();
    }
    qsizetype end = text.size();
    while (end > begin && text[end - 1] == u' ') --end;
    // Blanks in front of a trailing line break stay.
    while (end - begin >= kLineBreak.size() &&
           QStringView(text).sliced(begin, end - begin).endsWith(kLineBreak)) {
        end -= kLineBreak.size();
    }
    return text.sliced(begin, end - begin);
}

}  // namespace game
