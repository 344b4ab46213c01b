// The calculation command: the one entry point of every calculation.
#pragma once

struct Projektzustand;
class Dialog;
class Anzeige;

// Refuses an empty project, refreshes the input grid, runs the calculation of the current Typ,
// then hands the explanation text and the results grid to the window and, for the polygon types,
// draws the outline with its stresses (or clears the picture when the calculation stopped, so no
// stale stresses are drawn). Returns true when the type's calculation ran to its end.
bool Berechnen(Projektzustand &p, Dialog &dialog, Anzeige &anzeige);

// The calculate button: Berechnen, then Berechnet = true, also after a refusal or a stop.
bool BerechnenKnopf(Projektzustand &p, Dialog &dialog, Anzeige &anzeige);
