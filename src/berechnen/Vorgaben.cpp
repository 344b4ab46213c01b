// Default project, new project and program start.
#include "Vorgaben.h"

#include "Anzeige.h"
#include "Projektzustand.h"

#include <QDir>
#include <algorithm>
#include <vector>

void Vorgaben(Projektzustand &p)
{
    p.Projekt = QStringLiteral("Test");
    p.Position = QStringLiteral("1");
    p.EinheitLaenge = QStringLiteral("cm");
    p.EinheitKraft = QStringLiteral("kN");
    p.Datei =
        QDir::toNativeSeparators(p.Programmverzeichnis) + QDir::separator() + QStringLiteral("...");
    if (p.Typ.isEmpty()) {
        p.Typ = QStringLiteral("P");
    }
    p.Toleranz = 0.001f;
    p.Berechnet = false;
    // The results in the state belong to the project before: none of them is current now.
    p.Ergebnisse = 0;

    if (p.Typ == u"T") {
        p.n = 1;
        p.Profil[1] = 1;
        p.b[1] = 12;
        p.h[1] = 24;
        p.zS[1] = 12;
        p.hG = 0.24f; // beside a rectangle 24 high: the program has always started so
    } else if (p.Typ == u"P") {
        p.n = 3;
        p.y[1] = 0;
        p.z[1] = 0;
        p.y[2] = 20;
        p.z[2] = 0;
        p.y[3] = 10;
        p.z[3] = 10;
    } else if (p.Typ == u"A") {
        // The right-angled triangle (0, 0), (10, 0), (0, 10), counter-clockwise, with the corner
        // at the origin rounded with radius 1 and the one at (10, 0) with radius 2.
        p.nE = 3;
        p.gamma = 10;
        p.beta[0] = -90;
        p.r[1] = 1;
        p.alfa[1] = 90;
        p.l[1] = 10;
        p.r[2] = 2;
        p.alfa[2] = 135;
        p.l[2] = 14.142f;
        p.r[3] = 0;
        p.alfa[3] = 135;
        p.l[3] = 10;
    }
}

namespace {

// The columns of the input table of a type, and its count of rows.
std::vector<const Reihe Projektzustand::*> Spalten(const QString &typ)
{
    if (typ == u"T") {
        return {&Projektzustand::Profil, &Projektzustand::b, &Projektzustand::h,
                &Projektzustand::zS};
    }
    if (typ == u"P") {
        return {&Projektzustand::y, &Projektzustand::z};
    }
    if (typ == u"A") {
        return {&Projektzustand::r, &Projektzustand::alfa, &Projektzustand::l};
    }
    return {};
}

int Zeilen(const Projektzustand &p)
{
    return std::clamp<int>(p.Typ == u"A" ? p.nE : p.n, 0, MaxZeilen);
}

// The rows agree with the default project's, or every entry of them is zero. A "T" row is a
// rectangle (Profil 1) or a profile, so its kind code alone is no entry.
bool LeerOderGleich(const Projektzustand &p, const Projektzustand &vorgabe)
{
    const auto spalten = Spalten(p.Typ);
    const int zeilen = Zeilen(p);
    bool gleich = zeilen == Zeilen(vorgabe);
    bool leer = true;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(zeilen); ++i) {
        for (const auto spalte : spalten) {
            const float wert = (p.*spalte)[i];
            gleich = gleich && wert == (vorgabe.*spalte)[i];
            leer = leer && (wert == 0.0F || spalte == &Projektzustand::Profil);
        }
    }
    return gleich || leer;
}

} // namespace

bool NurVorgaben(const Projektzustand &p)
{
    Projektzustand vorgabe;
    vorgabe.Typ = p.Typ;
    Vorgaben(vorgabe);
    return LeerOderGleich(p, vorgabe);
}

void Neu(Projektzustand &p, Anzeige &anzeige)
{
    anzeige.BildLoeschen();

    p.A = 0;
    p.zs = 0;
    p.ys = 0;
    p.Iy = 0;
    p.Iz = 0;
    p.phi = 0;
    p.I1 = 0;
    p.I2 = 0;
    p.N = 0;
    p.My = 0;
    p.Mz = 0;

    // A count read from a damaged file may lie outside the arrays; clear no further than they go.
    const int zeilen = std::clamp<int>(p.n, 0, MaxZeilen);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(zeilen); ++i) {
        p.b[i] = 0;
        p.h[i] = 0;
        p.zS[i] = 0;
        p.y[i] = 0;
        p.z[i] = 0;
    }
    p.n = 1;
    const int ecken = std::clamp<int>(p.nE, 0, MaxZeilen);
    for (std::size_t k = 1; k <= static_cast<std::size_t>(ecken); ++k) {
        p.r[k] = 0;
        p.alfa[k] = 0;
        p.l[k] = 0;
    }
    p.nE = 1;

    p.Wo = 0;
    p.Wu = 0;
    p.sigo = 0;
    p.sigu = 0;
    p.Ergebnisse = 0;

    anzeige.EingabeLeeren();
}

void Programmstart(Projektzustand &p, const QString &programmverzeichnis)
{
    p.Programmverzeichnis = programmverzeichnis;
    // The main window's load and then the input window's load each set the defaults.
    Vorgaben(p);
    Vorgaben(p);
    p.Hauptachsen = true;
    p.Sonderzeichen = false;
    p.Ausgabeziel = 0;
    p.MitSpannungen = 0;
    p.DateiGeladen = false;
    if (p.Pfad.isEmpty()) {
        p.Pfad = programmverzeichnis;
    }
    p.Anfangsseite = 1;
    p.Anhangbezeichnung = QStringLiteral("A");
}
