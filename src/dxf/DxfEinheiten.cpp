// The length units of DXF drawings: the codes of $INSUNITS, their names and their conversion.
#include "DxfEinheiten.h"

namespace {

// The length units of $INSUNITS: millimetres per unit, the name after "in" and the symbol.
struct Laengeneinheit {
    int code;
    double mm;
    const char *name;
    const char *zeichen;
};
constexpr Laengeneinheit Laengeneinheiten[] = {
    {1, 25.4, "Zoll", "in"},
    {2, 304.8, "Fuß", "ft"},
    {3, 1609344.0, "Meilen", "mi"},
    {4, 1.0, "mm", "mm"},
    {5, 10.0, "cm", "cm"},
    {6, 1000.0, "m", "m"},
    {7, 1e6, "km", "km"},
    {8, 25.4e-6, "Mikrozoll", "µin"},
    {9, 0.0254, "Mil", "mil"},
    {10, 914.4, "Yard", "yd"},
    {11, 1e-7, "Ångström", "Å"},
    {12, 1e-6, "nm", "nm"},
    {13, 1e-3, "µm", "µm"},
    {14, 100.0, "dm", "dm"},
    {15, 1e4, "dam", "dam"},
    {16, 1e5, "hm", "hm"},
    {17, 1e12, "Gm", "Gm"},
    {18, 1.495978707e14, "Astronomischen Einheiten", "AE"},
    {19, 9.4607304725808e18, "Lichtjahren", "Lj"},
    {20, 3.0856775814913673e19, "Parsec", "pc"},
    {21, 1.2e6 / 3937.0, "US-Vermessungsfuß", "US-ft"},
    {22, 1e6 / 39370.0, "US-Vermessungszoll", "US-in"},
    {23, 3.6e6 / 3937.0, "US-Vermessungsyard", "US-yd"},
    {24, 6.336e9 / 3937.0, "US-Vermessungsmeilen", "US-mi"},
};

const Laengeneinheit *Einheit(int insunits)
{
    for (const Laengeneinheit &e : Laengeneinheiten) {
        if (e.code == insunits) {
            return &e;
        }
    }
    return nullptr;
}

double Millimeter(const QString &einheit)
{
    return einheit == u"mm" ? 1.0 : (einheit == u"m" ? 1000.0 : 10.0);
}

} // namespace

// The unit of the drawing's numbers in messages: its symbol, or the project's unit.
QString DxfEinheitenname(int insunits, const QString &projekt)
{
    const Laengeneinheit *e = Einheit(insunits);
    return e != nullptr ? QString::fromUtf8(e->zeichen) : projekt;
}

int DxfEinheitencode(const QString &einheit)
{
    if (einheit == u"Zoll" || einheit == u"in") {
        return 1;
    }
    for (const Laengeneinheit &e : Laengeneinheiten) {
        if (einheit == QString::fromUtf8(e.zeichen)) {
            return e.code;
        }
    }
    return 0;
}

bool DxfNenntEinheit(const DxfZeichnung &zeichnung)
{
    return zeichnung.einheit != 0 || zeichnung.messung == 0 || zeichnung.messung == 1;
}

std::optional<double> DxfEinheitInMillimeter(int insunits)
{
    if (const Laengeneinheit *e = Einheit(insunits)) {
        return e->mm;
    }
    return std::nullopt;
}

// The factor from the drawing's unit to the project's; 1 when it cannot be converted.
double DxfUmrechnungsfaktor(int insunits, const QString &einheit)
{
    const Laengeneinheit *e = Einheit(insunits);
    return e != nullptr ? e->mm / Millimeter(einheit) : 1.0;
}

// The unit the drawing's numbers are in: $INSUNITS, else $MEASUREMENT, else the assumption.
int DxfZeichnungseinheit(const DxfZeichnung &zeichnung, int annahme)
{
    if (zeichnung.einheit != 0) {
        return zeichnung.einheit;
    }
    if (zeichnung.messung == 0 || zeichnung.messung == 1) {
        return zeichnung.messung == 0 ? 1 : 4;
    }
    return annahme;
}

// The note on the drawing's unit: converted, assumed, or not convertible.
void DxfEinheitshinweis(const DxfZeichnung &zeichnung, int insunits, bool annahmeGewaehlt,
                        const QString &einheit, QStringList &hinweise)
{
    const Laengeneinheit *e = Einheit(insunits);
    const bool umgerechnet = e != nullptr && QString::fromUtf8(e->zeichen) != einheit;
    if (!DxfNenntEinheit(zeichnung) && e != nullptr) {
        if (!annahmeGewaehlt && insunits == 4) {
            hinweise << QStringLiteral("Die Zeichnung nennt keine Einheit; angenommen: mm "
                                       "(--einheit cm, falls sie in cm gezeichnet ist).");
        } else {
            hinweise << QStringLiteral("Die Zeichnung nennt keine Einheit; ihre Maße gelten als "
                                       "%1.")
                            .arg(QString::fromUtf8(e->zeichen));
        }
        if (umgerechnet) {
            hinweise << QStringLiteral("Die Maße wurden in %1 umgerechnet.").arg(einheit);
        }
    } else if (e != nullptr) {
        if (umgerechnet) {
            hinweise << QStringLiteral("Die Zeichnung ist in %1 angelegt; umgerechnet in %2.")
                            .arg(QString::fromUtf8(e->name), einheit);
        }
    } else {
        hinweise << QStringLiteral("Die Einheit der Zeichnung ($INSUNITS %1) ist nicht "
                                   "umrechenbar; ihre Maße gelten als %2.")
                        .arg(insunits)
                        .arg(einheit);
    }
}
