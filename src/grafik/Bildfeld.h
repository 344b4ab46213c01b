// The quantity that the picture of the extended values colours: a value at each node of the
// mesh, its colour scale and the place of its largest value.
#pragma once

#include "ErweiterteWerte.h"
#include "Farbbalken.h"
#include "Schnittspannungen.h"

#include <QString>
#include <optional>
#include <vector>

struct Bildfeld {
    std::vector<double> werte;    // one per node of the values' mesh
    Farbskala skala;              // without a range (not gueltig) no colour map is drawn
    std::optional<Punkt2> maxOrt; // where the largest value lies, marked in the picture
    QString maxText;              // the mark's label, "τmax = 12,35"
    QString hinweis; // said in the picture when there is nothing to colour ("τ = 0: …")
};

// The torsion shear stress of a unit torque (the values' tau) on the scale from 0 to 1 / Wt, the
// largest away from sharp re-entrant corners, in 1 / (length unit)³; its place is tauMaxOrt.
// Without a mesh the field is empty.
Bildfeld TorsionsBildfeld(const ErweiterteWerte &w, const QString &einheitLaenge);

// The label of a marked largest value: "τmax = 12,35" with four significant digits in the
// locale.
QString Maximumtext(const QString &symbol, double wert);

// The quantities the picture can show, in the order of the chooser.
enum class Bildgroesse {
    TauMtEins, // the torsion shear stress of a unit torque
    TauLasten, // the resultant shear stress of Vy, Vz and Mt
    Sigma,     // the normal stress of N, My and Mz
    SigmaV,    // the equivalent stress √(σ² + 3τ²)
};

// The chooser's caption of a quantity: "τ aus Mt = 1", "τ aus den Lasten", ...
QString Bildgroessentext(Bildgroesse groesse);

// The field of a quantity. The stresses of the loads are in force / length², named by the
// project's units `kraft` and `laenge`; their scale is 0 to the largest value for τ and σv and
// the least to the largest value for σ, and the largest is marked where the stresses say it lies.
Bildfeld ErweitertBildfeld(const ErweiterteWerte &w, const Knotenspannungen &spannungen,
                           Bildgroesse groesse, const QString &kraft, const QString &laenge);
