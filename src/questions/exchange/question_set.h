#pragma once

#include <QString>
#include <vector>

#include "questions/check/finding.h"
#include "questions/question.h"

namespace exchange {

// Questions on their way into or out of a file of another program: the topic and author that
// travel with them, and the questions in file order (answers with their "0"/"1" markers).
struct QuestionSet {
    QString topic;
    QString author;
    std::vector<Frage> questions;
};

// What reading a file of another format gave: the questions taken, and a finding for each
// one left out or changed. An error means the file as a whole could not be read.
struct ImportedQuestions {
    QuestionSet set;
    questions::check::Findings findings;
};

// A written file, how many questions it holds, and a finding for each question it could not
// hold and each text it could not carry as it stood.
struct ExportedQuestions {
    QByteArray bytes;
    int written = 0;
    questions::check::Findings findings;
};

}  // namespace exchange
