// The value columns of the input table per section type: what each stores and its typing limits.
#pragma once

#include <QString>
#include <vector>

// The row arrays of the project state that the input table edits.
enum class Feld { Profil, b, h, zS, y, z, r, alfa, l };

// One value column: the array it stores into, the quantity's name in messages and its limits.
struct Spalte {
    Feld feld;
    QString name;
    float unten;
    float oben;
};

// The value columns of type "T" (Profil, b, h, zS), "P" (y, z) or "A" (r, alfa, l) in the order
// of the grid; empty for any other type.
const std::vector<Spalte> &Tabellenspalten(const QString &typ);

// The code of the row's kind (1 rectangle, 2 profile), stored whatever the type.
const Spalte &Profilspalte();

// The row array of field f in a project state or anything with the same member names.
template <typename Stand> auto &Werte(Stand &s, Feld f)
{
    switch (f) {
    case Feld::Profil:
        return s.Profil;
    case Feld::b:
        return s.b;
    case Feld::h:
        return s.h;
    case Feld::zS:
        return s.zS;
    case Feld::y:
        return s.y;
    case Feld::z:
        return s.z;
    case Feld::r:
        return s.r;
    case Feld::alfa:
        return s.alfa;
    default:
        return s.l;
    }
}

// The count of table rows and its limits for a type: name as in the count's messages.
struct Zeilenzahl {
    QString name;
    int unten = 0;
    int oben = 0;
};
Zeilenzahl ZeilenzahlVon(const QString &typ);
