// The printed page of the extended values, below the page header.
#pragma once

#include "ErweiterteWerte.h"
#include "Projektzustand.h"
#include "Schnittspannungen.h"
#include "Zeichenflaeche.h"

// Prints the heading "Erweiterte Querschnittswerte", the loads used (N, My, Mz, Vy, Vz, Mt and
// ν), the table with the error estimates and the largest stresses with their places, the accuracy
// line, the note and the picture from the current text position on: the equivalent stress σv of
// the loads, or the torsion stress of a unit torque when all loads are 0. The surface must be in
// millimetres with "arial", as the page header leaves it; it is left so.
void ErweiterteSeite(const Projektzustand &p, const ErweiterteWerte &werte,
                     const Schnittgroessen &lasten, Zeichenflaeche &flaeche);
