#pragma once

#include <QByteArray>
#include <QString>

#include "questions/question_data.h"

// The question file of topic, author and positions 1 to questionCount, in the file's encoding
// (a byte-order mark where it had one) with CR LF line ends. Each answer's CR LF become TABs for
// writing and every TAB becomes CR LF afterwards, so an answer that held a TAB holds a line break
// once written. Windows-1252 text whose bytes would read as UTF-8 is written in UTF-8 with the
// byte-order mark instead, and questionFileEncoding says so from then on.
QByteArray writeQuestions(QuestionData& data);

// Writes the file atomically: when anything fails the old file stays exactly as it was and
// platform::InputOutputError ("I/O-Fehler N") is thrown.
void saveQuestionFile(QuestionData& data, const QString& fileName);
