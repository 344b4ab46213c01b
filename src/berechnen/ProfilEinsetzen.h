// Puts a rolled section of the catalogue into the project, as a sub-section (type "T"), as its
// rounded outline (type "A") or as the corner points of that outline (type "P").
#pragma once

#include <QString>
#include <optional>

struct Projektzustand;
struct Walzprofil;

// The length of 1 mm in a length unit: 1 for "mm", 0.1 for "cm", 0.001 for "m"; nullopt for any
// other unit, which a profile cannot be converted into.
std::optional<double> MillimeterIn(const QString &einheit);

// The message refusing a length unit other than mm, cm and m; empty for those three.
QString Einheitspruefung(const QString &einheit);

// Each of the three functions below works in the project's EinheitLaenge and needs the project
// to be of its type. It returns an empty text when the profile is in place (the results of an
// earlier calculation are then no longer marked current), or the German message saying why not
// (another unit than mm, cm or m, another type, a row or angle out of range); the project is then
// unchanged.

// Type "T": row zeile (1 to n + 1, at most 200) becomes the profile: Profil 2, b = its area A,
// h = its second moment Iy about the strong axis, zS as given or, without one, half the depth
// (the profile standing on the section's base). A row after the last one is appended (n grows by
// one). hG rises to the profile's top edge, zS + h / 2, when it lies lower.
QString ProfilAlsTeilflaeche(Projektzustand &p, const Walzprofil &profil, int zeile,
                             std::optional<float> zS = std::nullopt);

// The number of points of a profile's rounded outline at an angle step gamma: the 8 sharp corners
// and the points of the four 90° root radii (see Bogenschritte).
int Umrisspunkte(float gamma);

// Type "A": the exact outline as a walk of 12 corners, counter-clockwise from corner 1 at the
// lower left of the bottom flange (beta0 -90, the first edge along the underside): sharp flange
// tips, the four root radii as rounded corners. The outline stands on z = 0 with its left edge at
// y = 0. Refused when the project's gamma lies outside 0.001 to 360 degrees or gives the outline
// more than 199 points (Umrisspunkte), which Ausrunden could not hold.
QString ProfilAlsAusrundung(Projektzustand &p, const Walzprofil &profil);

// Type "P": the points that Ausrunden generates from the type "A" outline at the angle step
// gamma, in the same number and order, as corner points y, z (n of them). They are computed in
// double from the section's dimensions and rounded once to the stored values, so the outline is
// as symmetric as single precision allows (the IPE 300 in cm tops out at z = 30 exactly, its
// flange tips at y = 0). The same limits on gamma apply.
QString ProfilAlsPolygon(Projektzustand &p, const Walzprofil &profil, float gamma = 5);
