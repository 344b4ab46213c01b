// The value columns of the input table per section type.
#include "Tabellenspalten.h"

#include "Projektzustand.h"

const Spalte &Profilspalte()
{
    // A function-local static, so the "T" list below can copy it; the limits 1..2 are the two row
    // kinds.
    static const Spalte spalte{Feld::Profil, QStringLiteral("Querschnittsform"), 1, 2};
    return spalte;
}

const std::vector<Spalte> &Tabellenspalten(const QString &typ)
{
    // The lists are built once on first use, so the returned references stay valid.
    static const std::vector<Spalte> t{
        Profilspalte(),
        {Feld::b, QStringLiteral("Breite"), -10000, 10000},
        {Feld::h, QStringLiteral("Höhe"), -1000000, 1000000},
        {Feld::zS, QStringLiteral("Schwerachsabstand"), -10000, 10000},
    };
    static const std::vector<Spalte> p{
        {Feld::y, QStringLiteral("y-Wert"), -10000, 10000},
        {Feld::z, QStringLiteral("z-Wert"), -10000, 10000},
    };
    static const std::vector<Spalte> a{
        {Feld::r, QStringLiteral("Ausrundungsradius"), 0, 10000},
        {Feld::alfa, QStringLiteral("Winkel"), -360, 360},
        {Feld::l, QStringLiteral("Seitenlänge"), 0, 10000},
    };
    static const std::vector<Spalte> keine;
    if (typ == u"T") {
        return t;
    }
    if (typ == u"P") {
        return p;
    }
    // Any unknown type gets the empty list, so the row loops that edit the table do nothing for
    // it.
    return typ == u"A" ? a : keine;
}

Zeilenzahl ZeilenzahlVon(const QString &typ)
{
    // "T" needs at least one part; every other type, unknown ones included, needs at least three
    // corner points.
    if (typ == u"T") {
        return {QStringLiteral("Teilquerschnitte"), 1, MaxZeilen};
    }
    return {QStringLiteral("Eckpunkte"), 3, MaxZeilen};
}
