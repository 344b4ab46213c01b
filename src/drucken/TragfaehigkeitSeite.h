// The printed page "Tragfähigkeit", below the page header.
#pragma once

#include "TragfaehigkeitTabelle.h"
#include "Zeichenflaeche.h"

// Prints the heading "Tragfähigkeit", the yield strength used, the loads, the figures with their
// assessment, the note and the three interaction plots from the current text position on. The
// surface must be in millimetres with "arial", as the page header leaves it; it is left so.
void TragfaehigkeitSeite(const Tragfaehigkeitsbericht &bericht, Zeichenflaeche &flaeche);

// "Lasten: N = -50 kN, My = 120 kNcm, Mz = -40 kNcm".
QString Lastzeile(const Tragfaehigkeitsbericht &b);
// "Nulllinie im Grenzzustand: Normale 30° zur y-Achse, Abstand 1,25 cm vom Schwerpunkt"; empty
// without one.
QString Nulllinienzeile(const Tragfaehigkeitsbericht &b);
