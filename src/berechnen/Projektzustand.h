// The project state: everything the program knows about the section being worked on.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

class Zeichenflaeche;

inline const QString Programmversion = QStringLiteral("5.11");
inline const QString Programmname = QStringLiteral("Vilo.vbp");

// The largest count of rows, corner points and corners that can be entered.
inline constexpr int MaxZeilen = 200;

// Rows are 1-based as in the engineer's tables. Index 0 is unused except in beta (beta(0) is the
// start direction beta0). Every array has room for index 201, so a polygon of 200 points keeps its
// closing copy of point 1 at n+1 and a rounded outline of 200 corners its end point at nE+1.
using Reihe = std::array<float, MaxZeilen + 2>;

// Which results the last calculation computed, as bits in Projektzustand::Ergebnisse. The results
// grid, the report and the command line show only these, so that no value of an earlier
// calculation or of another section type is ever presented as the current result.
enum Ergebnis : unsigned {
    ErgA = 1U << 0,
    Ergzs = 1U << 1,
    Ergys = 1U << 2,
    ErgIy = 1U << 3,
    ErgIz = 1U << 4,
    ErgIyz = 1U << 5,
    ErgI1 = 1U << 6,
    ErgI2 = 1U << 7,
    Ergphi = 1U << 8,
    Ergsig = 1U << 9, // sig(1..n+1) and sigMax
    Ergsigo = 1U << 10,
    Ergsigu = 1U << 11,
    ErgWo = 1U << 12,
    ErgWu = 1U << 13,
};

// The application owns one instance for the whole run and hands it on by reference; tests build
// fresh ones. Reals are single precision and counts 16-bit, as the results depend on it.
struct Projektzustand {
    QString Projekt;
    QString Position;
    QString Datei;
    QString Typ; // "T", "P" or "A"
    QString EinheitLaenge;
    QString EinheitKraft;

    qint16 n = 0;  // T: sub-sections; P: corner points; A: points of the generated outline
    qint16 nE = 0; // A: corners

    float hG = 0;   // T: total height
    Reihe Profil{}; // T: 1 rectangle, any other value a profile
    Reihe b{};      // T: width, or area of a profile
    Reihe h{};      // T: height, or own second moment of a profile
    Reihe zS{};     // T: height of the sub-section's centroid
    Reihe y{};      // P: corner points; A: the generated outline
    Reihe z{};
    Reihe yE{}; // A: corners relative to corner 1
    Reihe zE{};
    Reihe l{};       // A: edge length leaving corner k
    Reihe beta{};    // A: beta[0] = beta0, beta[k] direction of edge k, degrees
    Reihe r{};       // A: rounding radius at corner k
    Reihe alfa{};    // A: change of direction at corner k, degrees, positive to the left
    float gamma = 0; // A: angular step on the arcs, degrees

    float N = 0;
    float My = 0;
    float Mz = 0;

    qint16 MitSpannungen = 0; // 1: draw the stress diagram

    float A = 0;
    float zs = 0;
    float ys = 0;
    float Iy = 0;
    float Iz = 0;
    float Iyz = 0;
    float I1 = 0;
    float I2 = 0;
    float phi = 0;
    Reihe sig{};
    float sigo = 0; // T: top edge stress; P, A: maxs
    float sigu = 0; // T: bottom edge stress; P, A: mins
    float Wo = 0;
    float Wu = 0;

    qint16 Ausgabeziel = 0; // 1 printer, 0 graph window, -1 picture of the input window
    float sigMax = 0;

    bool DateiGeladen = false;
    bool Hauptachsen = true;

    qint16 Anfangsseite = 1;
    qint16 Seite = 0;
    qint16 Seitenzahl = 0;
    QString Anhangbezeichnung = QStringLiteral("A");
    QString Pfad;

    float Toleranz = 0;
    bool Berechnet = false;
    bool Sonderzeichen = false;

    std::array<qint16, 11> Spalte{};
    qint16 Rand = 0;
    std::array<QString, 11> Zelle;
    Zeichenflaeche *Ausgabe = nullptr; // surface of the running print job, not owned

    unsigned Ergebnisse = 0; // bits of Ergebnis; 0 before the first calculation

    // Not stored in project files: the folder of the program, which Vorgaben and the open
    // dialogs use. Set once at start.
    QString Programmverzeichnis;
};
