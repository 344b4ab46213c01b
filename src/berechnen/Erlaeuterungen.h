// The explanation text under the results grid.
#pragma once

#include <QString>

struct Projektzustand;

// Seven lines joined by "\r\n", none after the last: the symbols of the results grid of the
// current type ("T" or a polygon type) with their meaning.
QString Erlaeuterungen(const Projektzustand &p);
