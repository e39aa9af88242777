#pragma once

#include <QStringList>

#include "platform/text_encoding.h"
#include "questions/question_data.h"

// Where the texts a save would write hold characters the encoding cannot: one line per
// place, such as "Frage 5: „ł“"; empty when the file can be written as it is.
QStringList unencodableTexts(const QuestionData& data, platform::TextEncoding encoding);
