#pragma once

#include <QStringList>

#include "forms/form1_design.h"
#include "platform/table_screen.h"
#include "program/texts.h"

// The best list as the class sees it on the projector and on paper: places 1 to 25 with
// name, amount and date, read from the entries of Gewinnerliste.

struct RankingEntry {
    QString name;    // trimmed; empty for a blank place
    QString amount;  // "1.000 €"; empty for a blank place
    QString date;
};

// An entry line of the list ("   1000 € Anna            am 24.12.2026: Tiere") in its parts.
// A line that is no entry (blank, damaged) gives an empty place.
RankingEntry rankingEntry(const QString& line);

// The table of the list: a row per place, "1." to "25.", blank places with dashes.
platform::TableScreen rankingTable(const QStringList& entries, const Texts& texts,
                                   const QString& topic);

// The table of the game window's list (the items of Gewinnerliste).
platform::TableScreen windowRanking(const forms::Form1Controls& form1, const Texts& texts,
                                    const QString& topic);

// "Bestenliste drucken …" and "als PDF …" in the file menu, offered with the best list.
void offerRankingOnPaper(const forms::Form1Controls& form1, bool offered);

// Shows the game window's list over the whole window until the next key.
void showRankingScreen(const forms::Form1Controls& form1, const Texts& texts, const QString& topic);
