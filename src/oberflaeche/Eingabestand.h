// A copy of the project's input, as an undo step keeps it, and what changed between two copies.
#pragma once

#include "Projektzustand.h"

#include <QString>

// The input fields of all three section types, named as in the project state: the header, the
// counts, the table rows and the loads. Results, print and file state are not part of it. For
// type "A", y, z and n hold the generated outline: they are kept but are not input.
struct Eingabestand {
    QString Typ;
    QString EinheitLaenge;
    QString EinheitKraft;
    QString Projekt;
    QString Position;
    qint16 n = 0;
    qint16 nE = 0;
    float hG = 0;
    float gamma = 0;
    float beta0 = 0;
    float Toleranz = 0;
    float N = 0;
    float My = 0;
    float Mz = 0;
    Reihe Profil{};
    Reihe b{};
    Reihe h{};
    Reihe zS{};
    Reihe y{};
    Reihe z{};
    Reihe r{};
    Reihe alfa{};
    Reihe l{};
};

Eingabestand StandVon(const Projektzustand &p);

// Writes the copy back bit for bit. When the project is of type "A" before and after, its
// generated outline (y, z, n) stays as the last calculation left it; when the type changes, the
// results are no longer current.
void StandSetzen(const Eingabestand &stand, Projektzustand &p);

// What changed from vorher to nachher, for the undo menu („y-Wert in Zeile 3“, „Normalkraft N“,
// „Typwechsel“). Values compare bit for bit; rows beyond both counts and, for type "A", the
// generated outline are no change.
struct Aenderung {
    int anzahl = 0;     // changed quantities (a row value counts per row); 0: no change
    QString text;       // the one quantity's description; "Typwechsel" or empty for several
    QString schluessel; // the one quantity and row, for merging successive edits of it
};
Aenderung Unterschied(const Eingabestand &vorher, const Eingabestand &nachher);
