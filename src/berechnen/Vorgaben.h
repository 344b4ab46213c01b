// The default project, a new project and the state of a freshly started program.
#pragma once

#include <QString>

struct Projektzustand;
class Anzeige;

// Sets the default project for the current Typ ("P" when Typ is empty): header texts, units,
// file name, tolerance and the inputs of that type. Loads, results, the other types' inputs and
// the flags other than Berechnet stay; no result is shown as current afterwards.
void Vorgaben(Projektzustand &p);

// true when the input table of the current type holds nothing the user would miss if it were
// replaced: the rows of the default project that Vorgaben sets, or rows that are all zero (as a
// new project leaves them). The header fields, loads and results are not looked at.
bool NurVorgaben(const Projektzustand &p);

// A new project: clears the picture, resets loads, results and the inputs of the current counts
// (n and nE become 1) and empties the entry fields and the results grid.
void Neu(Projektzustand &p, Anzeige &anzeige);

// The state the loads of the main window and of the input window leave at program start.
void Programmstart(Projektzustand &p, const QString &programmverzeichnis);
