#pragma once

#include <QByteArrayView>

#include "platform/line_reader.h"
#include "questions/file_rules.h"
#include "questions/key_values.h"
#include "questions/loaded_section.h"
#include "questions/question.h"

inline constexpr int kSectionKeyLines = 9;

// Reads lines until one contains "[Thema]" or the file ends; returns the last line read.
QByteArrayView findHeaderLine(platform::LineReader& reader);

// Reads exactly nine lines, whatever they hold, into question's fields.
void readSectionKeyLines(platform::LineReader& reader, Frage& question, AnswerRule answers);

// As readSectionKeyLines into a copy of blank, but copying only the texts no line set:
// a load copies no text twice. The texts a conversion error interrupts are left mixed.
void readSectionOverBlank(platform::LineReader& reader, Frage& question, const Frage& blank);

// The same nine lines as readSectionOverBlank reads, their texts left undecoded: views into
// the reader's content, into section (which a reader reuses: only what textsSet names is
// set). Numbers start as blank's. Throws where readSectionOverBlank throws.
void readLoadedSection(platform::LineReader& reader, const Frage& blank, LoadedSection& section);
