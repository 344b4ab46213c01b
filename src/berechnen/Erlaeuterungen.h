// The explanation text under the results grid.
#pragma once

#include <QString>

struct Projektzustand;

// Seven lines joined by "\r\n", none after the last: the symbols of the results grid of the
// current type ("T" or a polygon type) with their meaning; for a polygon type then the warnings
// of Umrisswarnungen, one a line.
QString Erlaeuterungen(const Projektzustand &p);
