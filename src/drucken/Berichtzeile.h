// Rows of the printed report: column positions, one row of cells, a Greek letter inside a line.
#pragma once

#include "Projektzustand.h"
#include "Zeichenflaeche.h"

#include <QString>

// Sets Rand to 20 mm and Spalte(0..7) to 30, 55, 80, 105, 130, 155, 180, 190 mm.
void Spaltenvorgaben(Projektzustand &p);

// Prints Zelle(0) at Rand and Zelle(1..k) right-aligned so that cell i ends at Spalte(i), all on
// the current line. No two texts touch: a text that would reach into the one before it starts a
// blank after it instead, and the cells after it move on as far as they must; a row moved past
// 180 mm is printed in a smaller size that fits; then ends the line when Zeilenenden > 0 and leaves one empty line when it is
// greater than 1. The surface must be in millimetres. k lies between 0 and 10.
void DruckZeile(Projektzustand &p, qint16 k, qint16 Zeilenenden, Zeichenflaeche &flaeche);

// Prints text (a Latin letter, "g" for gamma) in the "Symbol" face 0.1 character cell above the
// line and moves the text position to the start cell, rounded half to even, plus one cell.
// Expects and leaves the surface in millimetres with "arial".
void DruckSymbol(Projektzustand &p, const QString &text, Zeichenflaeche &flaeche);
