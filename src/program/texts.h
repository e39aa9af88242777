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
    // The class mode: menu captions it switches, the projector's captions and the teacher's
    // messages (keys from 3200). %1 and %2 stand for the numbers filled in.
    QString classStartItem;        // 3202
    QString classStopItem;         // 3203
    QString classShowJoinItem;     // 3204
    QString classHideJoinItem;     // 3205
    QString classOnePhone;         // 3222
    QString classPhones;           // 3223
    QString classMoreNames;        // 3224
    QString classVotedCount;       // 3225
    QString classVoting;           // 3230
    QString classVotedOne;         // 3231
    QString classVotedMany;        // 3232
    QString classRankingTitle;     // 3240
    QString classPoints;           // 3241
    QString classUnavailable;      // 3250
    QString classCannotStart;      // 3251
    QString classPortUnavailable;  // 3252
    QString classRemoveTitle;      // 3253
    QString classRemoveHeading;    // 3254
    QString classRemoveButton;     // 3255
    QString classNobodyJoined;     // 3256
    QString classNoVoteYet;        // 3257
    QString classEvaluationTitle;  // 3258
    QString classEvaluation;       // 3259
    // The shared best list's save (keys from 3300). In bestListNotSaved %1 stands for the
    // player's name and %2 for the amount.
    QString bestListSaving;        // 3301
    QString bestListKeptForLater;  // 3302
    QString bestListNotSaved;      // 3303

    // Empty at program start and never reset: used only while a language is selected,
    // otherwise their users take the fixed German text.
    QString againCaption;           // 1003
    QString enterNameCaption;       // 1006
    QString audienceJokerHint;      // 1013
    QString nextQuestionJokerHint;  // 1014
    QString newPlayerCaption;       // 1021

    void assignDefaults();

  private:
    void assignClassDefaults();
};
