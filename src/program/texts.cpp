#include "program/texts.h"

void Texts::assignDefaults() {
    namePrompt = QStringLiteral("Gib hier deinen Namen ein!");
    quitQuestion = QStringLiteral("Willst du das Programm wirklich beenden?");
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
}
