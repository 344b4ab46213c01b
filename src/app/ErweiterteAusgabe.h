// The extended values of a project on the command line: the text block and the JSON fields.
#pragma once

#include "ErweiterteWerte.h"
#include "Schnittspannungen.h"
#include "Spannungsfehler.h"
#include "Tragfaehigkeit.h"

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

// The plastic resistance and the utilisations: fy, Npl, Mpl,y, Mpl,z, etaPl and etaEl as rows in
// the project's units (force L, force F); a utilisation above 1 is marked "überschritten".
QString PlastischerTextblock(const Tragfaehigkeit &t, const QString &L, const QString &F);

// The JSON fields fy, Npl, Mply, Mplz, etaPl, etaEl of the values that exist (type "T": fy and
// etaEl).
std::vector<std::pair<const char *, QByteArray>> PlastischeJsonFelder(const Tragfaehigkeit &t);
// The shear values and the stresses of a load case: the loads and nu, Ay, Az and the maxima of
// tau, |sigma| and sigmaV with their places. Shear areas only where the shear functions exist.
// With the estimated errors of the three maxima (f: SpannungsfehlerSchaetzen).
QString SchubTextblock(const ErweiterteWerte &w, const Schnittgroessen &last,
                       const Knotenspannungen &k, const Spannungsfehler &f,
                       const Projektzustand &p);
std::vector<std::pair<const char *, QByteArray>>
SchubJsonFelder(const ErweiterteWerte &w, const Knotenspannungen &k, const Spannungsfehler &f);
