#include "questions/display_limits.h"

namespace {

constexpr QStringView kLineBreak = u"\r\n";

}  // namespace

int CountLines(QStringView text) {
    if (text.isEmpty()) return 0;
    int lines = 1;
    if (text.contains(kLineBreak)) ++lines;
    const qsizetype firstLineFeed = text.indexOf(u'\n');
    if (firstLineFeed >= 0 && text.sliced(firstLineFeed + 1).contains(kLineBreak)) ++lines;
    return lines;
}

bool hasMoreThanShownLines(QStringView text) {
    // Most texts hold no CR at all, which a search for one character finds out quickest.
    return text.contains(u'\r') && text.count(kLineBreak) >= kShownLines;
}
