// Whether the results grid shows what the project's input gives: the grid that a calculation
// of a copy of the project would fill.
#pragma once

#include "Anzeige.h"
#include "Berechnen.h"
#include "ErgebnisGitter.h"
#include "ErgebnisTabelle.h"
#include "Meldungssammler.h"
#include "Projektzustand.h"

#include <memory>

// The cells as the project's input gives them; all empty when there is nothing to calculate.
inline Ergebnisraster RasterDerEingabe(const Projektzustand &p)
{
    if (p.n == 0 && p.nE == 0) {
        return {};
    }
    auto kopie = std::make_unique<Projektzustand>(p);
    Meldungssammler still;
    Anzeige keine;
    Berechnen(*kopie, still, keine);
    return ErgebnisTabelle(*kopie);
}

inline Ergebnisraster RasterImFenster(const ErgebnisGitter &gitter)
{
    Ergebnisraster raster;
    for (int z = 0; z < Ergebnisraster::Zeilen; ++z) {
        for (int s = 0; s < Ergebnisraster::Spalten; ++s) {
            raster.text[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)] =
                gitter.text(z, s);
        }
    }
    return raster;
}

inline QString Rastertext(const Ergebnisraster &raster)
{
    QStringList zeilen;
    for (const auto &zeile : raster.text) {
        zeilen << QStringList(zeile.begin(), zeile.end()).join(u'|');
    }
    return zeilen.join(u'\n');
}

// Empty when the grid is empty or shows the results of the project's input; else both grids.
inline QString FremdeErgebnisse(const Projektzustand &p, const ErgebnisGitter &gitter)
{
    const Ergebnisraster gezeigt = RasterImFenster(gitter);
    if (gezeigt.text == Ergebnisraster{}.text) {
        return {};
    }
    const Ergebnisraster erwartet = RasterDerEingabe(p);
    if (gezeigt.text == erwartet.text) {
        return {};
    }
    return QStringLiteral("Das Ergebnisgitter zeigt\n%1\nzur Eingabe gehört\n%2")
        .arg(Rastertext(gezeigt), Rastertext(erwartet));
}
