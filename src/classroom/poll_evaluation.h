#pragma once

#include <QByteArray>
#include <QStringList>
#include <vector>

#include "classroom/class_session.h"

namespace classroom {

// The teacher's evaluation of a lesson, one line per closed poll: the question, how many
// chose A, B, C and D, and the share of right votes ("65 %"; empty while the right answer
// is unknown or nobody voted). Semicolon-separated, as the question export.
QStringList evaluationLines(const std::vector<PollRecord>& records);
// The lines as the file holds them: Windows-1252, each ended by CR LF.
QByteArray evaluationFile(const std::vector<PollRecord>& records);

}  // namespace classroom
