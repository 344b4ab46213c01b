// Fills the results grid model from the project state.
#include "ErgebnisTabelle.h"

#include "Anzeigezahl.h"
#include "Formatmuster.h"
#include "Projektzustand.h"

// The last rule that applies wins. Both 50000 and 2000 give "#0.00". Both 200000 and 5000 give
// "#0". If either value is at most 1000, as with 200000 and 50, the result is "#0.0000".
QString Momentformat(float I1, float I2)
{
    // Each later rule overrides an earlier one that applied.
    QString format;
    if (I1 > 1000 || I2 > 1000) {
        format = QStringLiteral("#0.00");
    }
    if (I1 > 100000 || I2 > 100000) {
        format = QStringLiteral("#0");
    }
    if (I1 <= 1000 || I2 <= 1000) {
        format = QStringLiteral("#0.0000");
    }
    return format;
}

namespace {

const QString Lang = QStringLiteral("#####0.0000");
const QString Kurz = QStringLiteral("#####0.00");
const QString Winkel = QStringLiteral("#0.00");

// Ties a grid cell to the member it shows, through a pointer to member, and to the Ergebnisse bit
// that marks that member as current.
struct Zelle {
    int zeile;
    int spalte;
    float Projektzustand::*feld;
    unsigned bit;
    const QString *format; // nullptr: the moment format
    bool spannung = false; // at least three significant digits, so that none rounds to zero
};

void Schreiben(Ergebnisraster &raster, const Projektzustand &p, const Zelle &zelle,
               const QString &momentformat)
{
    // A cell whose bit is clear is not written, so a result that is not current never reaches the
    // grid.
    if ((p.Ergebnisse & zelle.bit) == 0) {
        return;
    }
    const QString &muster = zelle.format != nullptr ? *zelle.format : momentformat;
    raster.text[static_cast<std::size_t>(zelle.zeile)][static_cast<std::size_t>(zelle.spalte)] =
        zelle.spannung ? Mindeststellen(p.*zelle.feld, muster) : Formatieren(p.*zelle.feld, muster);
}

} // namespace

Ergebnisraster ErgebnisTabelle(const Projektzustand &p)
{
    const QString &L = p.EinheitLaenge;
    const QString &F = p.EinheitKraft;
    const bool T = p.Typ == u"T";

    Ergebnisraster raster;
    auto &t = raster.text;
    // Columns 0 and 1 hold the name and the unit in the project's units; the values go in columns
    // 2 and 3.
    t[0][0] = QStringLiteral("A ");
    t[0][1] = L + QStringLiteral("²");
    t[1][0] = T ? QStringLiteral("zs ") : QStringLiteral("zs, ys ");
    t[1][1] = L;
    t[2][0] = T ? QStringLiteral("Iy ") : QStringLiteral("Iy, Iz ");
    // The fourth power is written as a plain digit after the length unit, for example "cm4".
    t[2][1] = L + QStringLiteral("4");
    t[3][0] = T ? QStringLiteral("Wo ") : QStringLiteral("phi");
    t[3][1] = T ? L + QStringLiteral("³") : QStringLiteral("°");
    t[4][0] = T ? QStringLiteral("Wu ") : QStringLiteral("I1, I2 ");
    t[4][1] = T ? L + QStringLiteral("³") : L + QStringLiteral("4");
    t[5][0] = T ? QStringLiteral("sigo/sigu ") : QStringLiteral("maxs/mins ");
    t[5][1] = F + QStringLiteral("/") + L + QStringLiteral("²");

    if (T) {
        // The composite calculation has no principal moments: Iy chooses its own format.
        const QString moment = Momentformat(p.Iy, p.Iy);
        const Zelle zellen[] = {
            {0, 2, &Projektzustand::A, ErgA, &Lang},
            {1, 2, &Projektzustand::zs, Ergzs, &Lang},
            {2, 2, &Projektzustand::Iy, ErgIy, nullptr},
            {3, 2, &Projektzustand::Wo, ErgWo, &Lang},
            {4, 2, &Projektzustand::Wu, ErgWu, &Lang},
            {5, 2, &Projektzustand::sigo, Ergsigo, &Kurz, true},
            {5, 3, &Projektzustand::sigu, Ergsigu, &Kurz, true},
        };
        for (const Zelle &zelle : zellen) {
            Schreiben(raster, p, zelle, moment);
        }
    } else {
        // The principal moments choose one format for all four moment cells, Iy and Iz included.
        const QString moment = Momentformat(p.I1, p.I2);
        const Zelle zellen[] = {
            {0, 2, &Projektzustand::A, ErgA, &Lang},
            {1, 2, &Projektzustand::zs, Ergzs, &Lang},
            {1, 3, &Projektzustand::ys, Ergys, &Lang},
            {2, 2, &Projektzustand::Iy, ErgIy, nullptr},
            {2, 3, &Projektzustand::Iz, ErgIz, nullptr},
            {3, 2, &Projektzustand::phi, Ergphi, &Winkel},
            {4, 2, &Projektzustand::I1, ErgI1, nullptr},
            {4, 3, &Projektzustand::I2, ErgI2, nullptr},
            {5, 2, &Projektzustand::sigo, Ergsigo, &Winkel, true},
            {5, 3, &Projektzustand::sigu, Ergsigu, &Winkel, true},
        };
        for (const Zelle &zelle : zellen) {
            Schreiben(raster, p, zelle, moment);
        }
    }
    return raster;
}
