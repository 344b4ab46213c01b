// The header block at the top of every printed page.
#pragma once

#include "Projektzustand.h"
#include "Zeichenflaeche.h"

#include <QDate>
#include <QString>

// "- A 1 -": the appendix label and the page number Seite as a count with its sign place.
QString Seitenbezeichnung(const Projektzustand &p);

// Prints the header for page Seite from 15 mm down: the title block, a rule, the subtitle with
// the page label, date, project (with the file on page 1), position with the units, and an empty
// line. Sets Rand to 20 and Ausgabe to the surface; leaves the surface in millimetres with 10-point
// regular "arial" at the start of the line after the empty line. The date is today's unless given.
void Seitenkopf(Projektzustand &p, Zeichenflaeche &flaeche,
                const QDate &datum = QDate::currentDate());
