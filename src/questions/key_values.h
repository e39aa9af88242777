#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>

#include "platform/text_encoding.h"
#include "questions/file_rules.h"
#include "questions/key_classification.h"
#include "questions/loaded_section.h"
#include "questions/question.h"

// Limits of the values taken from key lines, in characters (one byte each in Windows-1252).
// The values are decoded in the file's encoding; Windows-1252 unless a reader says otherwise.
inline constexpr qsizetype kQuestionLineValueLength = 200;
inline constexpr qsizetype kAmountValueLength = 20;
inline constexpr qsizetype kHeaderValueLength = 200;
inline constexpr qsizetype kCountValueLength = 100;
inline constexpr qsizetype kAnswerLength = 254;
inline constexpr qsizetype kImportedAnswerLength = 200;

// At most limit characters after the first "="; the whole line's start when it has none.
QByteArrayView valueAfterEquals(QByteArrayView line, qsizetype limit);

// How a reader takes answers: the main reader cuts them at 254 and turns their TABs into
// CR LF, the import cuts at 200 and keeps the TABs.
struct AnswerRule {
    qsizetype limit;
    bool tabsToLineBreaks;
};
inline constexpr AnswerRule kMainReaderAnswers{kAnswerLength, true};
inline constexpr AnswerRule kImportAnswers{kImportedAnswerLength, false};

// Decodes an answer's bytes into answer, its TABs turned into CR LF when the rule says so.
void assignAnswerText(QString& answer, QByteArrayView bytes, AnswerRule rule,
                      platform::TextEncoding encoding);

// Classifies a section line and stores its value into the field it names; lines without a
// known key change nothing. Returns the key.
QuestionKey storeKeyLine(Frage& question, QByteArrayView line, AnswerRule answers,
                         platform::TextEncoding encoding = platform::TextEncoding::windows1252);

// The same rules for the main reader, keeping the text's bytes undecoded in section.
QuestionKey storeKeyLine(LoadedSection& section, QByteArrayView line,
                         platform::TextEncoding encoding);
