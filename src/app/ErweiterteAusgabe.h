// The extended values of a project on the command line: the text block and the JSON fields.
#pragma once

#include "ErweiterteWerte.h"

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

struct Projektzustand;

// Rows like those of the results table (symbol, unit, values in the user's locale), then the
// estimated error, the element count and the distance from sharp corners.
QString ErweiterterTextblock(const ErweiterteWerte &w, const QString &einheit);

// The JSON fields (name, number) of the valid values; undefined ones are left out.
std::vector<std::pair<const char *, QByteArray>> ErweiterteJsonFelder(const ErweiterteWerte &w);
