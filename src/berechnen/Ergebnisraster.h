// The results grid as a model: shape, column widths, alignment and cell texts.
#pragma once

#include <QString>
#include <QtCore/qnamespace.h>
#include <array>

struct Ergebnisraster {
    static constexpr int Zeilen = 6;
    static constexpr int Spalten = 4;
    static constexpr int FesteSpalten = 2; // symbol and unit
    static constexpr int FesteZeilen = 0;
    static constexpr bool Rollbalken = false;
    // Widths as fractions of the grid's current width.
    static constexpr std::array<double, Spalten> Breitenanteil{0.25, 0.15, 0.29, 0.29};
    // Alignment of a column's fixed cells: column 0 left and at the bottom; an empty value
    // leaves the grid's own alignment.
    static constexpr Qt::Alignment FesteAusrichtung(int spalte)
    {
        return spalte == 0 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignBottom) : Qt::Alignment();
    }

    std::array<std::array<QString, Spalten>, Zeilen> text;

    // Column widths for a grid that is gesamt wide, each rounded to a whole number.
    std::array<int, Spalten> Spaltenbreiten(int gesamt) const;
};
