#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <functional>

#include "questions/question_data.h"

// The two exports of the question store: a semicolon-separated spreadsheet file and the
// version-5 layout, whose lines become the paragraphs of a rich-text document.

// An answer as both exports write it: the text after its marker, at most 200 characters,
// with every CR LF turned into one blank. A TAB stays a TAB.
QString exportAnswerText(const QString& answer);

// The positions 1..4 in export order: the right answer first, then the others by position.
// The right one is the first answer marked "1"; without any, answer 1 leads, so that all four
// answers are written whatever the markers say.
std::array<int, Answers::kCount> exportAnswerOrder(const Answers& answers);

// Receives the lines of an export one by one; a line is valid only during the call.
using LineSink = std::function<void(QStringView line)>;

// The spreadsheet's column names.
QString spreadsheetHeader();
// One question line, fields quoted and separated by ";". A double quote inside a text is
// doubled, so that a spreadsheet reads the text back as it stands.
QString spreadsheetLine(int runningNumber, const Frage& question);
// Hands over the header and a line for every entry 1..questionCount with Min <= Max, built
// in one reused buffer; the others cannot be asked at any amount and are left out. The
// running numbers count the lines written.
void writeSpreadsheetLines(const QuestionData& data, const LineSink& sink);

// The marker that opens every version-5 file.
inline constexpr char kVersion5Marker[] = "QZR5";
// Hands over five header lines, then twenty lines for every entry 1..questionCount, none
// left out, built in one reused buffer.
void writeVersion5Lines(const QuestionData& data, const LineSink& sink);
