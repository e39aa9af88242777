#pragma once

#include <QString>

#include "program/classroom_settings.h"

// The settings of the game window, set from the command line at every start-up sequence.
struct Settings {
    bool bestListEnabled = false;
    int gamesPerPlayer = 0;
    QString bestListFile;
    bool questionFileGiven = false;
    bool languageSelected = false;
    QString languageCode;  // kept across start-up sequences
    bool nextQuestionJoker = true;
    bool shortDisplay = false;
    int shortDisplayTime = 0;  // kept across start-up sequences
    bool keepUsedQuestions = false;
    bool showRemainingCount = false;
    bool answersOnRequest = false;
    QString celebrationFile;  // kept across start-up sequences
    bool silentNextChange = true;
    bool startFullScreen = false;    // the V switch
    bool fullScreenStarted = false;  // the V switch took effect; kept across start-up sequences
    bool clearMarks = true;          // a menu choice, kept across start-up sequences
    ClassroomSettings classroom;
};
