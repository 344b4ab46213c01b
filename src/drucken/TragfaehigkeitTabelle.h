// The plastic resistance of the project as the window, the copy and the printed page show it:
// the figures with their units and the three interaction plots.
#pragma once

#include "Interaktion.h"
#include "Interaktionsbild.h"
#include "Tragfaehigkeit.h"

#include <QString>
#include <optional>
#include <vector>

struct Projektzustand;

// Everything one calculation of the resistance gives, with what it was computed for.
struct Tragfaehigkeitsbericht {
    Tragfaehigkeit werte;
    std::vector<Interaktionskurve> kurven; // N-My, N-Mz, My-Mz; none for type "T" or a bad fy
    QString sorte;                         // the steel grade fy came from; empty: typed
    QString einheitLaenge;
    QString einheitKraft;
};

// Computes the values and the three curves of the project's outline and loads with fy (in the
// project's units), the grade it came from named in sorte (empty when typed). Touches nothing
// but its arguments, so it may run on a worker thread with a copy of the project.
Tragfaehigkeitsbericht TragfaehigkeitsberichtBerechnen(const Projektzustand &p, double fy,
                                                       const QString &sorte);

// One figure: its name, symbol, value in the project's units and unit (empty for a ratio).
struct Tragfaehigkeitszeile {
    QString groesse;
    QString symbol;
    QString wert;
    QString einheit;
    // For a utilisation: "eingehalten" up to 1, "überschritten" above; else empty.
    QString bewertung;
    bool ueberschritten = false;

    // What a screen reader says: "ηpl = 1,234 überschritten".
    QString vorlesetext() const;
};

extern const QString EingehaltenText;
extern const QString UeberschrittenText;

// A utilisation as shown: three decimals in the user's locale; just above 1 with as many more as
// show that it is above (up to nine).
QString Ausnutzungstext(double eta);

// "fy = 23,5 kN/cm² (S235)", or without the grade when typed.
QString Festigkeitszeile(const Tragfaehigkeitsbericht &b);

// The rows Npl, Mpl,y, Mpl,z, ηpl, ηel of valid values (type "T": ηel alone); none otherwise.
std::vector<Tragfaehigkeitszeile> Tragfaehigkeitszeilen(const Tragfaehigkeitsbericht &b);

// The plot of a curve with axes named and in the project's units.
Interaktionsdiagramm Diagramm(const Interaktionskurve &k, const QString &einheitLaenge,
                              const QString &einheitKraft);

// fy line, table as tab-separated lines with a heading line, then the note; values that are not
// valid give their message alone. Ready for a spreadsheet.
QString Tragfaehigkeitstext(const Tragfaehigkeitsbericht &b);
