/*
 * Trims text at both ends and turns the TABs of an answer from the file into CR LF. Trimming
 * yields a view into the caller's text, so that text must outlive the result.
 */
#include "questions/question_text.h"

namespace {

constexpr char16_t kLastTrimmedCode = 32;

}  // namespace

QStringView trimmedText(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= kLastTrimmedCode) ++begin;
    while (end > begin && text[end - 1].unicode() <= kLastTrimmedCode) --end;
    return text.sliced(begin, end - begin);
}

QString TabsToLineBreaks(QString text) {
    qsizetype tab = text.indexOf(u'\t');
    if (tab < 0) return text;
    // Built in one pass: this runs for every answer of a load.
    QString converted;
    // Each TAB grows by one character: "a", TAB, "b" needs 3 + 1 = 4.
    converted.reserve(text.size() + text.count(u'\t'));
    qsizetype from = 0;
    do {
        converted.append(QStringView(text).sliced(from, tab - from));
        converted.append(u"\r\n");
        from = tab + 1;
        tab = text.indexOf(u'\t', from);
    } while (tab >= 0);
    converted.append(QStringView(text).sliced(from));
    return converted;
}
