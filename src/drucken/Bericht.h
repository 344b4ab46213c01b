// The report body below the page header: the input listing, the loads and the results.
#pragma once

#include "Projektzustand.h"
#include "Zeichenflaeche.h"

// Prints the title, the input listing of the current type with its loads and then the results,
// from the current text position on. Sets Ausgabe, Rand, Spalte and Zelle; nothing else of the
// state changes. A failure of the surface (Grafikfehler) ends the report at once.
void Bericht(Projektzustand &p, Zeichenflaeche &flaeche);

// The loads block: an empty line, then N and My, and Mz for the types "P" and "A".
void DruckLasten(Projektzustand &p, Zeichenflaeche &flaeche);

// The results half of Bericht: heading, section values and, with a load, the stresses.
void BerichtErgebnisse(Projektzustand &p, Zeichenflaeche &flaeche);

// The pattern for Iy, Iz, I1 and I2: "####0.0000", "####0.00" above 10000, "####0" above 1000000,
// judged by Iy and Iz as far as the last calculation computed them.
QString Momentformat(const Projektzustand &p);

// True when at least one of N, My, Mz is not 0.
bool MitLasten(const Projektzustand &p);
