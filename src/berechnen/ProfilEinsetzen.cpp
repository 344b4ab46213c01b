// The three ways a rolled section enters the project, in the project's length unit.
#include "ProfilEinsetzen.h"

#include "Ausrunden.h"
#include "Projektzustand.h"
#include "Walzprofile.h"
#include "Zahltext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The entry limits of the rounding angle, and the points Ausrunden can hold.
constexpr float KleinsterWinkel = 0.001F;
constexpr float GroessterWinkel = 360;
constexpr int HoechstePunktzahl = MaxZeilen - 1;

struct Punkt {
    double y;
    double z;
};

struct Ecke {
    double r;    // rounding radius [mm]
    double alfa; // change of direction [degrees], positive to the left
    double l;    // length of the edge leaving the corner [mm]
};

// The outline of the section, walked counter-clockwise from the lower left corner of the bottom
// flange; the root radii turn right (concave corners), everything else turns left.
std::array<Ecke, 12> Umriss(const Walzprofil &w)
{
    const double b = w.b;
    const double tf = w.tf;
    const double r = w.r;
    const double flansch = (static_cast<double>(w.b) - w.tw) / 2; // web face to flange tip
    const double steg = static_cast<double>(w.h) - 2.0 * w.tf;    // between the flanges
    return {{{0, 90, b},
             {0, 90, tf},
             {0, 90, flansch},
             {r, -90, steg},
             {r, -90, flansch},
             {0, 90, tf},
             {0, 90, b},
             {0, 90, tf},
             {0, 90, flansch},
             {r, -90, steg},
             {r, -90, flansch},
             {0, 90, tf}}};
}

QString TypPruefen(const Projektzustand &p, const QString &typ)
{
    if (p.Typ == typ) {
        return {};
    }
    return QStringLiteral("Das Profil so einzusetzen braucht ein Projekt vom Typ %1; dieses ist "
                          "vom Typ \"%2\".")
        .arg(typ, p.Typ);
}

QString Einheitsmeldung(const QString &einheit)
{
    return QStringLiteral("Walzprofile gibt es nur in den Längeneinheiten mm, cm und m, nicht in "
                          "\"%1\".")
        .arg(einheit);
}

QString WinkelPruefen(float gamma)
{
    if (std::isnan(gamma)) {
        return QStringLiteral("Der Winkel gamma ist keine Zahl.");
    }
    if (!(gamma >= KleinsterWinkel && gamma <= GroessterWinkel)) {
        return QStringLiteral("Der Winkel gamma = %1° liegt außerhalb von %2 bis %3.")
            .arg(Ortszahltext(gamma).trimmed(), Ortszahltext(KleinsterWinkel).trimmed(),
                 Ortszahltext(GroessterWinkel).trimmed());
    }
    const int punkte = Umrisspunkte(gamma);
    if (punkte > HoechstePunktzahl) {
        return QStringLiteral("Der Winkel gamma = %1° ergäbe %2 Umrisspunkte, höchstens %3 sind "
                              "möglich: einen größeren Winkel wählen.")
            .arg(Ortszahltext(gamma).trimmed())
            .arg(punkte)
            .arg(HoechstePunktzahl);
    }
    return {};
}

// The outline's corners into nE, beta0, r, alfa and l, in the unit of which 1 mm is mm.
void UmrissEintragen(Projektzustand &p, const Walzprofil &profil, double mm)
{
    const std::array<Ecke, 12> ecken = Umriss(profil);
    p.nE = static_cast<qint16>(ecken.size());
    p.beta[0] = -90;
    for (std::size_t k = 1; k <= ecken.size(); ++k) {
        const Ecke &ecke = ecken[k - 1];
        p.r[k] = static_cast<float>(ecke.r * mm);
        p.alfa[k] = static_cast<float>(ecke.alfa);
        p.l[k] = static_cast<float>(ecke.l * mm);
    }
}

// A direction in quarter turns: 0 along +y, 1 along +z, 2 along -y, 3 along -z.
struct Viertel {
    int y;
    int z;
};

Viertel ViertelRichtung(int viertel)
{
    static constexpr std::array<Viertel, 4> richtungen{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    return richtungen[static_cast<std::size_t>(((viertel % 4) + 4) % 4)];
}

// Cosine and sine of an angle in degrees, exact (0 and ±1) at the multiples of 90°.
Punkt Einheitskreis(double grad)
{
    if (std::fmod(grad, 90.0) == 0) {
        const Viertel v = ViertelRichtung(static_cast<int>(std::lround(grad / 90.0)));
        return {static_cast<double>(v.y), static_cast<double>(v.z)};
    }
    const double bogen = grad * std::numbers::pi / 180.0;
    return {std::cos(bogen), std::sin(bogen)};
}

// The points of the rounded outline in the order and number Ausrunden gives them at the angle
// step gamma, computed in double with the section's true geometry: every edge of the section
// runs along y or z, so corners, arc centres and tangent points are sums of the dimensions, and
// a flange tip lies exactly on its edge. 1 mm is mm in the project's unit.
std::vector<Punkt> Profilpunkte(const Walzprofil &profil, double mm, float gamma)
{
    const std::array<Ecke, 12> ecken = Umriss(profil);
    const int schritte = Bogenschritte(90, gamma);
    std::vector<Punkt> punkte;
    Punkt ecke{0, 0};
    int richtung = 3; // beta0 -90: the last edge arrives going down
    for (const Ecke &e : ecken) {
        const int drehung = e.alfa > 0 ? 1 : -1;
        const Viertel ein = ViertelRichtung(richtung);
        richtung += drehung;
        const Viertel aus = ViertelRichtung(richtung);
        if (e.r == 0) {
            punkte.push_back(ecke);
        } else {
            // The centre lies r back along the arriving edge and r on along the leaving one; the
            // arc runs from the tangent point on the arriving edge to that on the leaving edge.
            const double r = e.r * mm;
            const Punkt mitte{ecke.y + (aus.y - ein.y) * r, ecke.z + (aus.z - ein.z) * r};
            const double anfang = 90.0 * (richtung + 2); // from the centre to the first point
            for (int j = 0; j <= schritte; ++j) {
                const Punkt k = Einheitskreis(anfang + drehung * 90.0 * j / schritte);
                punkte.push_back({mitte.y + r * k.y, mitte.z + r * k.z});
            }
        }
        ecke.y += aus.y * e.l * mm;
        ecke.z += aus.z * e.l * mm;
    }
    return punkte;
}

} // namespace

std::optional<double> MillimeterIn(const QString &einheit)
{
    if (einheit == QStringLiteral("mm")) {
        return 1.0;
    }
    if (einheit == QStringLiteral("cm")) {
        return 0.1;
    }
    if (einheit == QStringLiteral("m")) {
        return 0.001;
    }
    return std::nullopt;
}

QString Einheitspruefung(const QString &einheit)
{
    return MillimeterIn(einheit) ? QString() : Einheitsmeldung(einheit);
}

int Umrisspunkte(float gamma)
{
    return 8 + 4 * (Bogenschritte(90, gamma) + 1);
}

QString ProfilAlsTeilflaeche(Projektzustand &p, const Walzprofil &profil, int zeile,
                             std::optional<float> zS)
{
    QString fehler = TypPruefen(p, QStringLiteral("T"));
    if (!fehler.isEmpty()) {
        return fehler;
    }
    const std::optional<double> mm = MillimeterIn(p.EinheitLaenge);
    if (!mm) {
        return Einheitsmeldung(p.EinheitLaenge);
    }
    const int n = std::clamp<int>(p.n, 0, MaxZeilen);
    const int letzte = std::min(n + 1, MaxZeilen);
    if (zeile < 1 || zeile > letzte) {
        return QStringLiteral("Die Zeile %1 liegt außerhalb von 1 bis %2.").arg(zeile).arg(letzte);
    }
    const double halbeHoehe = static_cast<double>(profil.h) * *mm / 2;
    const float schwerpunkt = zS.value_or(static_cast<float>(halbeHoehe));
    if (!std::isfinite(schwerpunkt)) {
        return QStringLiteral("Der Schwerachsabstand zS ist keine Zahl.");
    }

    const double cm = 10 * *mm; // the table gives A in cm² and Iy in cm⁴
    const auto i = static_cast<std::size_t>(zeile);
    p.Profil[i] = 2;
    p.b[i] = static_cast<float>(profil.A * cm * cm);
    p.h[i] = static_cast<float>(profil.Iy * cm * cm * cm * cm);
    p.zS[i] = schwerpunkt;
    p.n = static_cast<qint16>(std::max(n, zeile));
    p.hG = std::max(p.hG, static_cast<float>(static_cast<double>(schwerpunkt) + halbeHoehe));
    p.Ergebnisse = 0;
    return {};
}

QString ProfilAlsAusrundung(Projektzustand &p, const Walzprofil &profil)
{
    QString fehler = TypPruefen(p, QStringLiteral("A"));
    if (fehler.isEmpty()) {
        fehler = WinkelPruefen(p.gamma);
    }
    if (!fehler.isEmpty()) {
        return fehler;
    }
    const std::optional<double> mm = MillimeterIn(p.EinheitLaenge);
    if (!mm) {
        return Einheitsmeldung(p.EinheitLaenge);
    }
    UmrissEintragen(p, profil, *mm);
    p.Ergebnisse = 0;
    return {};
}

QString ProfilAlsPolygon(Projektzustand &p, const Walzprofil &profil, float gamma)
{
    QString fehler = TypPruefen(p, QStringLiteral("P"));
    if (fehler.isEmpty()) {
        fehler = WinkelPruefen(gamma);
    }
    if (!fehler.isEmpty()) {
        return fehler;
    }
    const std::optional<double> mm = MillimeterIn(p.EinheitLaenge);
    if (!mm) {
        return Einheitsmeldung(p.EinheitLaenge);
    }
    const std::vector<Punkt> punkte = Profilpunkte(profil, *mm, gamma);
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        p.y[i + 1] = static_cast<float>(punkte[i].y);
        p.z[i + 1] = static_cast<float>(punkte[i].z);
    }
    p.n = static_cast<qint16>(punkte.size());
    p.Ergebnisse = 0;
    return {};
}
