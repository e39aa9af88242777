/*
 * Fills the interface texts with their German defaults. assignDefaults sets the general and
 * best-list texts itself and has assignClassDefaults set those of the class mode. Both overwrite
 * whatever is there, so a text from a language file has to be put in after the call. The captions
 * and hints at the end of Texts are left as they are.
 */
#include "program/texts.h"

void Texts::assignDefaults() {
    namePrompt = QStringLiteral("Gib hier deinen Namen ein!");
    quitQuestion = QStringLiteral("Willst du das Programm wirklich beenden?");
    // The blanks at both ends are part of the text; without them a value joined directly would
    // touch the word.
    totalPrefix = QStringLiteral(" Gesamtgewinn:  ");
    noQuestionsLine1 = QStringLiteral("Keine passenden Fragen mehr.");
    noQuestionsLine2 = QStringLiteral("Bitte das Programm beenden und neu starten!");
    questionErrorPrefix = QStringLiteral("Fehler in Frage ");
    remainingSuffix = QStringLiteral(" Fragen");
    designerLeaveLine1 = QStringLiteral("Wollen Sie den Fragendesigner wirklich beenden?");
    designerLeaveLine2 = QStringLiteral("(Haben Sie Ihre Änderungen auch gesichert ?)");
    exportSpreadsheet = QStringLiteral("Export nach Excel");
    exportVersion5 = QStringLiteral("Export nach v 5");
    rankingTitle = QStringLiteral("Bestenliste");
    rankingPlace = QStringLiteral("Platz");
    rankingName = QStringLiteral("Name");
    rankingAmount = QStringLiteral("Gewinn");
    rankingDate = QStringLiteral("Datum");
    // The two methods set different fields, so the place of this call among the assignments does
    // not matter.
    assignClassDefaults();
    bestListSaving = QStringLiteral("Bestenliste wird gespeichert …");
    // The pieces become one literal; the blank that ends a piece keeps the words apart.
    bestListKeptForLater = QStringLiteral(
        "Die Bestenliste ist gerade nicht erreichbar. Dein Eintrag ist auf diesem Computer "
        "gespeichert und wird nachgetragen, sobald die Bestenliste wieder erreichbar ist.");
    // The euro sign stands in the text, so an amount that brought its own would show two.
    bestListNotSaved = QStringLiteral(
        "Die Bestenliste ist gerade nicht erreichbar, und auch auf diesem Computer konnte "
        "dein Eintrag nicht gespeichert werden. Bitte notieren: %1 mit %2 €.");
}

void Texts::assignClassDefaults() {
    classStartItem = QStringLiteral("Klassenmodus starten");
    classStopItem = QStringLiteral("Klassenmodus beenden");
    classShowJoinItem = QStringLiteral("Anmeldung zeigen");
    classHideJoinItem = QStringLiteral("Anmeldung verbergen");
    // The noun changes with the number, so one phone has a text of its own; its 1 is written out
    // and there is no marker to fill.
    classOnePhone = QStringLiteral("1 Handy verbunden");
    classPhones = QStringLiteral("%1 Handys verbunden");
    classMoreNames = QStringLiteral("%1 und %2 weitere");
    classVotedCount = QStringLiteral("%1 von %2 haben abgestimmt");
    classVoting = QStringLiteral("Die Klasse stimmt ab … %1 von %2");
    // A single vote likewise has its own text without a marker.
    classVotedOne = QStringLiteral("Die Klasse hat abgestimmt: 1 Stimme");
    classVotedMany = QStringLiteral("Die Klasse hat abgestimmt: %1 Stimmen");
    classRankingTitle = QStringLiteral("Klassenrangliste");
    classPoints = QStringLiteral("%1 Punkte");
    classUnavailable = QStringLiteral("Der Klassenmodus ist hier nicht verfügbar.");
    classCannotStart = QStringLiteral("Der Klassenmodus konnte nicht starten.");
    classPortUnavailable = QStringLiteral("Port %1 ist schon belegt oder nicht erlaubt.");
    classRemoveTitle = QStringLiteral("Name entfernen");
    classRemoveHeading = QStringLiteral("Wer soll nicht mehr mitspielen?");
    classRemoveButton = QStringLiteral("Entfernen");
    classNobodyJoined = QStringLiteral("Es ist noch niemand angemeldet.");
    classNoVoteYet = QStringLiteral("Es gibt noch keine Abstimmung zum Auswerten.");
    classEvaluationTitle = QStringLiteral("Auswertung speichern");
    classEvaluation = QStringLiteral("Auswertung");
}
