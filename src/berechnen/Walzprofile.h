// The catalogue of European rolled I and H sections (IPE, HEA, HEB, HEM) and its lookup by name.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <span>

// One rolled section as the steel tables give it: the dimensions of its outline in mm and its
// section values in cm units. The outline is two flanges b × tf joined by a web of thickness tw,
// with a root radius r in each of the four corners between web and flanges; the flange tips are
// sharp.
struct Walzprofil {
    const char *reihe; // "IPE", "HEA", "HEB" or "HEM"
    qint16 groesse;    // the nominal size in the name: 300 for "IPE 300"
    float h;           // depth [mm]
    float b;           // flange width [mm]
    float tw;          // web thickness [mm]
    float tf;          // flange thickness [mm]
    float r;           // root radius [mm]
    float A;           // area [cm²]
    float Iy;          // second moment of area about the strong axis y [cm⁴]
    float Iz;          // second moment of area about the weak axis z [cm⁴]

    // "IPE 300", "HEB 200": the name the catalogue lists it under.
    QString Name() const;
};

// All 90 sections: IPE 80 to 600, then HEA, HEB and HEM 100 to 1000, each series by size.
std::span<const Walzprofil> Walzprofile();

// The section of a name, or nullptr and the German message that says why there is none.
struct Profilsuche {
    const Walzprofil *profil = nullptr;
    QString meldung;
};

// Looks a section up by name as engineers write it: case, blanks and hyphens do not matter
// ("IPE 300", "ipe300", "HEA 200", "HE 200 A", "he-200-a"), and the older German names stand for
// the HE series: IPBl for HEA, IPB for HEB, IPBv for HEM ("IPBl 200"). An unknown size names the
// nearest sizes of its series; an unknown series names the series that exist.
Profilsuche ProfilSuchen(const QString &name);

// The sections whose name, in any of the forms ProfilSuchen accepts, contains the search text
// (case, blanks and hyphens aside), in catalogue order; an empty text gives all. For a search
// field that filters the list as the user types: "HE 2" finds HEA 200 to HEM 280, "IPBv" all HEM.
QList<const Walzprofil *> ProfileFiltern(const QString &suchtext);
