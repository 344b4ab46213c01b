// The refinement of the extended values' mesh: one mesh after another, each solved and its values
// derived, until It, Iw and the stresses settle or a cap stops it; the error estimates from the
// last two meshes.
#pragma once

#include "CgalNetz.h"
#include "ErweiterteWerte.h"
#include "Plastisch.h"
#include "Schubwerte.h"
#include "Torsionswerte.h"
#include "Verwoelbung.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

// One mesh and what was computed on it.
struct Rechnung {
    bool gelungen = false;
    Dreiecksnetz netz;
    Verwoelbung verwoelbung;
    Torsionswerte werte;
    Schubwerte schub;
};

// Why the refinement stopped before the values settled: the triangles of a mesh, the steps of
// one mesh's refinement, the number of meshes, or a mesh that could not be made or solved. Caps
// of work, never of time: the same outline gives the same values on every machine.
// Voraus: the cap of triangles, foreseen before any mesh (a strip too thin for it).
enum class Grenze { Keine, Elemente, Voraus, Schritte, Stufen, Fehlschlag };

// Meshes made at most, each with half the size of the one before.
constexpr int HoechstStufen = 30;

// Refinement steps of one mesh at most: a few per triangle allowed, more only where the mesher
// goes round in circles.
inline long HoechstSchritte(const ErweiterteOptionen &optionen)
{
    return 8L * optionen.hoechstElemente + 100000;
}

// The outcome of the refinement: the last two meshes, the error estimates of the last against
// the one before, and what stopped it.
struct Verfeinerung {
    Rechnung letzte;
    Rechnung vorige; // the mesh before, for the error estimates of the load stresses
    double fehler = 0;
    bool geschaetzt = false;
    double fehlerWt = 0;
    std::optional<double> fehlerIw;
    double fehlerTau = 0;
    bool spannungenGeschaetzt = false;
    double aenderungWt = 0; // of the last comparison, for the next one
    bool mehrfach = false;
    Grenze grenze = Grenze::Keine;
    bool signal = false; // the mesher failed by a floating-point signal
};

// What the meshes are made of: the cleaned outline about the centroid with its area values, the
// corners left out of the stress maxima (point, distance), the first mesh size (the mean
// thickness), the shape bound and the flexure problem's axes.
struct Netzaufgabe {
    std::vector<Punkt2> punkte; // about the centroid
    const std::vector<Umrisskante> *kanten = nullptr;
    Flaechenwerte flaeche;
    std::vector<std::pair<Punkt2, double>> ecken;
    double dicke = 0;
    double formschranke = 0.125;
    Biegeaufgabe biegung;
};

// Meshes until It, Iw and the stresses change by less than their aims: the first mesh has about
// two triangles across the mean thickness, each refinement halves the size, and the caps of
// Grenze stop it.
Verfeinerung Verfeinern(const Netzaufgabe &a, const ErweiterteOptionen &optionen);

// The estimated errors for the note on a stopped refinement, e.g. "geschätzte Fehler: It
// 0,012 %, Wt 0,310 %, Iw 0,150 %."
QString Fehlertext(const Verfeinerung &v);
