// The printed page of the extended values, below the page header.
#pragma once

#include "ErweiterteWerte.h"
#include "Projektzustand.h"
#include "Zeichenflaeche.h"

// Prints the heading "Erweiterte Querschnittswerte", the table, the accuracy line, the note and
// the picture from the current text position on. The surface must be in millimetres with
// "arial", as the page header leaves it; it is left so.
void ErweiterteSeite(const Projektzustand &p, const ErweiterteWerte &werte,
                     Zeichenflaeche &flaeche);
