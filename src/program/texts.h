#pragma once

#include <QString>

// The texts of the interface that are not captions or hints of a control: what the language
// file may replace, with the language text numbers they are keyed to.
struct Texts {
    // Reset to their German defaults at every start-up sequence.
    QString namePrompt;           // 1022
    QString quitQuestion;         // 1023
    QString totalPrefix;          // 1024
    QString noQuestionsLine1;     // 1025
    QString noQuestionsLine2;     // 1026
    QString questionErrorPrefix;  // 1027
    QString remainingSuffix;      // 1028
    QString designerLeaveLine1;   // 2001
    QString designerLeaveLine2;   // 2002
    QString exportSpreadsheet;    // 2011
    QString exportVersion5;       // 2012
    // The ranking screen and its sheet (keys of their own, from 3000).
    QString rankingTitle;   // 3010
    QString rankingPlace;   // 3011
    QString rankingName;    // 3012
    QString rankingAmount;  // 3013
    QString rankingDate;    // 3014

    // Empty at program start and never reset: used only while a language is selected,
    // otherwise their users take the fixed German text.
    QString againCaption;           // 1003
    QString enterNameCaption;       // 1006
    QString audienceJokerHint;      // 1013
    QString nextQuestionJokerHint;  // 1014
    QString newPlayerCaption;       // 1021

    void assignDefaults();
};
