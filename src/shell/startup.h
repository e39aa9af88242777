#pragma once

#include <QString>
#include <cstdint>

#include "platform/services.h"
#include "program/settings.h"
#include "program/texts.h"
#include "questions/question_data.h"

// The start folder of the question-file dialog: the first line of "QZSELECT.INI" in the
// Windows folder, "C:\QZR" when there is no such file.
QString startFolderFromSettingsFile(platform::Services& services);

// The question file of a start-up sequence: the D switch's file, the one loaded already when
// keepLoadedFile, or the one picked in the dialog, with the store blanked for it. False when
// the dialog was cancelled, which ends the program.
bool chooseQuestionFile(platform::Services& services, const Settings& settings,
                        QuestionData& questions, bool keepLoadedFile = false);

// What loading a question file shows in the game window's caption and messages.
QString standardCaption();
QString missingQuestionFileMessage(const QString& fileName);
QString questionErrorMessage(const Texts& texts, std::int32_t number);
// The caption's end after a load: the remaining count when a switch asked for it.
QString remainingCountSuffix(const Settings& settings, std::int32_t remainingCount);
