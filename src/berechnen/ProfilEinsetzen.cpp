// The three ways a rolled section enters the project, in the project's length unit.
#include "ProfilEinsetzen.h"

#include "Ausrunden.h"
#include "Dialog.h"
#include "OhneAnzeige.h"
#include "Projektzustand.h"
#include "Walzprofile.h"
#include "Zahltext.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The entry limits of the rounding angle, and the points Ausrunden can hold.
constexpr float KleinsterWinkel = 0.001F;
constexpr float GroessterWinkel = 360;
constexpr int HoechstePunktzahl = MaxZeilen - 1;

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
            .arg(Zahltext(gamma).trimmed(), Zahltext(KleinsterWinkel).trimmed(),
                 Zahltext(GroessterWinkel).trimmed());
    }
    const int punkte = Umrisspunkte(gamma);
    if (punkte > HoechstePunktzahl) {
        return QStringLiteral("Der Winkel gamma = %1° ergäbe %2 Umrisspunkte, höchstens %3 sind "
                              "möglich: einen größeren Winkel wählen.")
            .arg(Zahltext(gamma).trimmed())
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
    // The points come from the rounded outline exactly as Ausrunden steps it.
    Projektzustand umriss;
    umriss.Typ = QStringLiteral("A");
    umriss.gamma = gamma;
    umriss.Toleranz = p.Toleranz;
    UmrissEintragen(umriss, profil, *mm);
    OhneAnzeige stumm;
    if (!Ausrundungspunkte(umriss, stumm)) {
        return QStringLiteral("Der Umriss des Profils ließ sich nicht erzeugen.");
    }
    const auto n = static_cast<std::size_t>(umriss.n);
    std::copy_n(umriss.y.begin() + 1, n, p.y.begin() + 1);
    std::copy_n(umriss.z.begin() + 1, n, p.z.begin() + 1);
    p.n = umriss.n;
    p.Ergebnisse = 0;
    return {};
}
