// Checks shared by the calculations: counts that fit the arrays and results that are numbers.
#pragma once

#include <QString>

struct Projektzustand;
class Dialog;

// True when 0 <= anzahl <= MaxZeilen. Otherwise tells the user which count (name, e.g. "n")
// cannot be computed; a count outside the arrays can only come from a damaged project file.
bool AnzahlPruefen(int anzahl, const QString &name, Dialog &dialog);

// True when every result marked in Ergebnisse (sig(1..n+1) included) is a finite number.
// Otherwise no result of the calculation can be trusted: all marks are cleared and the marked
// fields set to 0, so that no infinity or NaN reaches a table, a file or a report.
bool ErgebnisseEndlich(Projektzustand &p);

// The message for results beyond the range of single-precision numbers.
QString Bereichsmeldung();
