// The extended values of an outline: cleaning, plastic values, and the torsion values on meshes
// refined until It settles, all about the centroid in coordinates scaled to order one.
#include "ErweiterteWerte.h"

#include "Anzeigezahl.h"
#include "CgalNetz.h"
#include "Eckbereiche.h"
#include "Plastisch.h"
#include "Schubwerte.h"
#include "Torsionswerte.h"
#include "Umlaufzahl.h"
#include "Umriss.h"
#include "Verfeinerung.h"
#include "Verwoelbung.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// The note on a plastic neutral axis that is not unique: achse is "z" for zpl, "y" for ypl.
QString StreifenHinweis(const std::optional<std::array<double, 2>> &streifen, const QString &achse)
{
    if (!streifen) {
        return {};
    }
    return QStringLiteral("Die Teile lassen zwischen %1 = %2 und %1 = %3 einen freien Streifen: "
                          "jede Linie darin halbiert die Fläche, die plastische Nulllinie ist "
                          "nicht eindeutig; %1pl ist die Mitte des Streifens.")
        .arg(achse, Anzeigezahl((*streifen)[0]), Anzeigezahl((*streifen)[1]));
}

// Points closer than this part of the section's size (the root of its area) are one point:
// single-precision input walked round a slit does not return exactly. Relative to the size, not
// to the coordinates, so that a section far from the origin or a thin wall keeps its points.
constexpr double RelativeToleranz = 1e-6;
// The refusal of an outline that covers parts of the section twice or the wrong way round.
const QString MehrfachText =
    QStringLiteral("Der Umriss umläuft Teile der Fläche mehrfach oder gegensinnig");

const QString WenigerAlsDrei =
    QStringLiteral("Der Umriss hat weniger als drei verschiedene Punkte: keine erweiterten Werte.");

struct Massstab {
    double y0 = 0;
    double z0 = 0;
    double L = 1;
    Punkt2 hin(const Punkt2 &p) const { return {(p.y - y0) / L, (p.z - z0) / L}; }
    Punkt2 zurueck(const Punkt2 &p) const { return {y0 + p.y * L, z0 + p.z * L}; }
};

// The outline's placement: its centroid as the origin (the middle of its box when it has no
// area), its larger box side as the unit, and the root of its area in that unit.
struct Lage {
    Massstab m;
    double groesse = 0;
};

std::optional<Lage> LageBestimmen(const std::vector<Punkt2> &punkte)
{
    double ymin = punkte[0].y;
    double ymax = ymin;
    double zmin = punkte[0].z;
    double zmax = zmin;
    for (const Punkt2 &p : punkte) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
        zmin = std::min(zmin, p.z);
        zmax = std::max(zmax, p.z);
    }
    Lage l;
    l.m.L = std::max(ymax - ymin, zmax - zmin);
    if (!(l.m.L > 0) || !std::isfinite(l.m.L)) {
        return std::nullopt;
    }
    // Area and first moments relative to the first point, where the differences are exact.
    const Punkt2 &o = punkte[0];
    double a2 = 0;
    double sy = 0;
    double sz = 0;
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        const Punkt2 &p = punkte[i];
        const Punkt2 &q = punkte[(i + 1) % punkte.size()];
        const double py = (p.y - o.y) / l.m.L;
        const double pz = (p.z - o.z) / l.m.L;
        const double qy = (q.y - o.y) / l.m.L;
        const double qz = (q.z - o.z) / l.m.L;
        const double kreuz = py * qz - qy * pz;
        a2 += kreuz;
        sy += (py + qy) * kreuz;
        sz += (pz + qz) * kreuz;
    }
    l.m.y0 = ymin / 2 + ymax / 2;
    l.m.z0 = zmin / 2 + zmax / 2;
    if (std::abs(a2) > 1e-12) {
        const double y0 = o.y + sy / (3 * a2) * l.m.L;
        const double z0 = o.z + sz / (3 * a2) * l.m.L;
        // An outline walked in loops may put its signed centroid anywhere: the box decides then.
        if (y0 >= ymin && y0 <= ymax && z0 >= zmin && z0 <= zmax) {
            l.m.y0 = y0;
            l.m.z0 = z0;
        }
    }
    l.groesse = std::sqrt(std::abs(a2) / 2);
    return l;
}

QString Zahl(double wert)
{
    return QString::number(wert, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The note on every gap or slit that the joining tolerance closed, in the input's coordinates.
QString Spaltmeldung(const std::vector<Spalt> &spalte, const Massstab &m)
{
    if (spalte.empty()) {
        return {};
    }
    const auto breitester =
        std::max_element(spalte.begin(), spalte.end(),
                         [](const Spalt &a, const Spalt &b) { return a.breite < b.breite; });
    const Punkt2 ort = m.zurueck(breitester->ort);
    // Rounding of the scaling leaves traces far below the section's size: shown as 0.
    const auto gerundet = [&](double wert) { return std::abs(wert) < 1e-12 * m.L ? 0.0 : wert; };
    QString text =
        QStringLiteral("Ein Spalt der Breite %1 bei (%2; %3) wurde geschlossen: das "
                       "Material beiderseits gilt als verbunden.")
            .arg(Zahl(breitester->breite * m.L), Zahl(gerundet(ort.y)), Zahl(gerundet(ort.z)));
    if (spalte.size() > 1) {
        text += QStringLiteral(" Geschlossen wurden %1 Spalte; der angegebene ist der breiteste.")
                    .arg(spalte.size());
    }
    return text;
}

// What stopped the mesh, for the note: "bei 200000 Elementen", "nach 1700000
// Verfeinerungsschritten" or "nach 30 Netzen".
QString Grenztext(Grenze grenze, const ErweiterteOptionen &optionen)
{
    switch (grenze) {
    case Grenze::Schritte:
        return QStringLiteral("nach %1 Verfeinerungsschritten").arg(HoechstSchritte(optionen));
    case Grenze::Stufen:
        return QStringLiteral("nach %1 Netzen").arg(HoechstStufen);
    default:
        return QStringLiteral("bei %1 Elementen").arg(optionen.hoechstElemente);
    }
}

QString Netzmeldung(const Verfeinerung &v, const ErweiterteWerte &w,
                    const ErweiterteOptionen &optionen)
{
    if (!v.letzte.gelungen) {
        const QString wie =
            v.signal ? QStringLiteral("Das Netz für die Torsionswerte ließ sich nicht erzeugen, "
                                      "die Vernetzung brach mit einem Gleitkommafehler ab")
            : v.grenze == Grenze::Voraus
                ? QStringLiteral("Das Netz für die Torsionswerte bräuchte mehr als %1 Elemente")
                      .arg(optionen.hoechstElemente)
            : v.grenze == Grenze::Fehlschlag
                ? QStringLiteral("Das Netz für die Torsionswerte ließ sich nicht erzeugen")
                : QStringLiteral("Das Netz für die Torsionswerte wurde %1 abgebrochen")
                      .arg(Grenztext(v.grenze, optionen));
        return wie
               + QStringLiteral(": It, Wt, Iw und der Schubmittelpunkt fehlen; die "
                                "plastischen Werte brauchen kein Netz und sind exakt.");
    }
    if (v.grenze == Grenze::Keine) {
        return {};
    }
    const QString fehler = Fehlertext(v);
    if (v.signal) {
        return QStringLiteral("Die Netzverfeinerung brach bei %1 Elementen mit einem "
                              "Gleitkommafehler der Vernetzung ab; %2")
            .arg(w.elemente)
            .arg(fehler);
    }
    if (v.grenze == Grenze::Fehlschlag) {
        return QStringLiteral("Die Netzverfeinerung brach bei %1 Elementen ab; %2")
            .arg(w.elemente)
            .arg(fehler);
    }
    if (v.grenze == Grenze::Elemente) {
        return QStringLiteral("Die Netzverfeinerung wurde bei %1 Elementen begrenzt (Grenze %2 "
                              "Elemente); %3")
            .arg(w.elemente)
            .arg(optionen.hoechstElemente)
            .arg(fehler);
    }
    return QStringLiteral("Die Netzverfeinerung wurde %1 abgebrochen (%2 Elemente); %3")
        .arg(Grenztext(v.grenze, optionen))
        .arg(w.elemente)
        .arg(fehler);
}

// The shear values of the final mesh in the input units; the note when there are none.
void SchubUebernehmen(ErweiterteWerte &w, const Schubwerte &s, double L)
{
    if (!s.gegeben) {
        w.schubHinweis = QStringLiteral(
            "Für getrennte Teile sind die Schubflächen Ay, Az und die Schubspannungen aus Vy und "
            "Vz nicht bestimmt; Normalspannungen und Torsionsspannungen werden angegeben.");
        return;
    }
    w.schub = true;
    w.Ay = s.Ay * L * L;
    w.Az = s.Az * L * L;
    const double L2 = L * L;
    for (const auto &[quelle, ziel] :
         {std::pair{&s.tauVy, &w.tauVy}, std::pair{&s.tauVz, &w.tauVz}}) {
        ziel->reserve(quelle->size());
        for (const auto &[txy, txz] : *quelle) {
            ziel->push_back({txy / L2, txz / L2});
        }
    }
}

// The mesh of a calculation and its stress fields of unit forces, in the input system and
// units.
void NetzUebernehmen(ErweiterteWerte &w, Rechnung &r, const Massstab &m)
{
    const double L3 = m.L * m.L * m.L;
    const Torsionswerte &t = r.werte;
    w.netz = std::move(r.netz);
    for (Punkt2 &p : w.netz.knoten) {
        p = m.zurueck(p);
    }
    w.tau.reserve(t.tau.size());
    for (double tau : t.tau) {
        w.tau.push_back(tau / L3);
    }
    w.tauMt.reserve(t.tauKomponenten.size());
    for (const auto &[txy, txz] : t.tauKomponenten) {
        w.tauMt.push_back({txy / L3, txz / L3});
    }
    w.eckennah = t.eckennah;
    EckbereicheZuordnen(w);
    SchubUebernehmen(w, r.schub, m.L);
}

// The torsion and warping values of the final mesh, back in the input system and units.
void TorsionUebernehmen(ErweiterteWerte &w, Verfeinerung &v, const Massstab &m, double eckenAbstand)
{
    const double L = m.L;
    const double L3 = L * L * L;
    const double L4 = L3 * L;
    const Torsionswerte &t = v.letzte.werte;
    w.torsion = true;
    w.It = t.It * L4;
    w.Wt = t.Wt * L3;
    w.tauMaxOrt = m.zurueck(t.tauMaxOrt);
    w.eckenAbstand = eckenAbstand * L;
    if (t.woelbung) {
        w.Iw = t.Iw * L4 * L * L;
        w.yM = t.yM * L + m.y0;
        w.zM = t.zM * L + m.z0;
    }
    w.fehler = v.fehler;
    w.geschaetzt = v.geschaetzt;
    w.fehlerWt = v.fehlerWt;
    if (t.woelbung) {
        w.fehlerIw = v.fehlerIw;
    }
    w.fehlerTau = v.fehlerTau;
    w.spannungenGeschaetzt = v.spannungenGeschaetzt;
    w.elemente = static_cast<int>(v.letzte.netz.dreiecke.size());
    w.begrenzt = v.grenze != Grenze::Keine;
    NetzUebernehmen(w, v.letzte, m);
}

// The mesh before the final one with its stress fields, beside the final values.
void VorigesNetzUebernehmen(ErweiterteWerte &w, Rechnung &vorige, const Massstab &m)
{
    if (!vorige.gelungen) {
        return;
    }
    auto n = std::make_shared<ErweiterteWerte>();
    n->gueltig = n->torsion = true;
    n->A = w.A;
    n->ys = w.ys;
    n->zs = w.zs;
    n->phi = w.phi;
    n->I1 = w.I1;
    n->I2 = w.I2;
    n->eckenAbstand = w.eckenAbstand;
    n->eckbereiche = w.eckbereiche;
    n->umrisse = w.umrisse;
    NetzUebernehmen(*n, vorige, m);
    w.vorigesNetz = std::move(n);
}

// The plastic values and the outline of the picture, back in the input system and units.
void FlaechenwerteUebernehmen(ErweiterteWerte &w, const BereinigterUmriss &u, const Massstab &m)
{
    const double L = m.L;
    const double L3 = L * L * L;
    w.A *= L * L;
    w.I1 *= L * L * L * L;
    w.I2 *= L * L * L * L;
    w.ys = w.ys * L + m.y0;
    w.zs = w.zs * L + m.z0;
    w.Wply *= L3;
    w.Wplz *= L3;
    w.Wpl1 *= L3;
    w.Wpl2 *= L3;
    w.zpl = w.zpl * L + m.z0;
    w.ypl = w.ypl * L + m.y0;
    if (w.zplStreifen) {
        for (double &z : *w.zplStreifen) {
            z = z * L + m.z0;
        }
    }
    if (w.yplStreifen) {
        for (double &y : *w.yplStreifen) {
            y = y * L + m.y0;
        }
    }
    for (const auto &s : u.schleifen) {
        auto &ziel = w.umrisse.emplace_back();
        for (const Punkt2 &p : s) {
            ziel.push_back(m.zurueck(p));
        }
    }
}

// The points of the outline as given, without a repeated first point at the end; a German
// message when they cannot give values.
QString Vorbereiten(std::vector<Punkt2> &punkte)
{
    if (punkte.size() > 1 && punkte.front().y == punkte.back().y
        && punkte.front().z == punkte.back().z) {
        punkte.pop_back();
    }
    for (const Punkt2 &p : punkte) {
        if (!std::isfinite(p.y) || !std::isfinite(p.z)) {
            return QStringLiteral(
                "Der Umriss enthält ungültige Koordinaten: keine erweiterten Werte.");
        }
    }
    return punkte.size() < 3 ? WenigerAlsDrei : QString();
}

Netzaufgabe Aufgabe(const BereinigterUmriss &u, const Flaechenwerte &f, const Punkt2 &s,
                    double eckenAbstand)
{
    Netzaufgabe a;
    a.kanten = &u.netzKanten;
    a.flaeche = f;
    for (const Punkt2 &p : u.punkte) {
        a.punkte.push_back({p.y - s.y, p.z - s.z});
    }
    for (const Punkt2 &p : u.scharfeEcken) {
        a.ecken.push_back({{p.y - s.y, p.z - s.z}, eckenAbstand});
    }
    for (const auto &[p, abstand] : u.flacheEcken) {
        a.ecken.push_back({{p.y - s.y, p.z - s.z}, abstand});
    }
    a.dicke = 2 * u.flaeche / u.umfang;
    // A corner sharper than the mesher's aim would be refined without end: aim at half its
    // angle there.
    const double halb = u.kleinsterWinkel / 2 * std::numbers::pi / 180;
    a.formschranke = std::min(0.125, std::sin(halb) * std::sin(halb));
    return a;
}

// The outline scaled to order one about its centroid and cleaned for meshing.
struct Vorbereitung {
    Massstab m;
    BereinigterUmriss u;
};

// The cleaned outline, or the German message why there is none.
std::optional<Vorbereitung> UmrissVorbereiten(std::vector<Punkt2> punkte, QString &meldung)
{
    meldung = Vorbereiten(punkte);
    if (!meldung.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<Lage> lage = LageBestimmen(punkte);
    if (!lage) {
        meldung = WenigerAlsDrei;
        return std::nullopt;
    }
    Vorbereitung v;
    v.m = lage->m;
    std::vector<Punkt2> skaliert;
    skaliert.reserve(punkte.size());
    for (const Punkt2 &p : punkte) {
        skaliert.push_back(v.m.hin(p));
    }
    // An outline without area still needs a tolerance for points lying on its edges. A point
    // on a straight edge may lie off it by the rounding of single-precision coordinates, which
    // grows with their distance from the origin: such a point is no corner of the mesh.
    double groessteKoordinate = 0;
    for (const Punkt2 &p : punkte) {
        groessteKoordinate = std::max({groessteKoordinate, std::abs(p.y), std::abs(p.z)});
    }
    const double toleranz = RelativeToleranz * std::max(lage->groesse, 1e-9);
    // The rounding never reaches a part of the section's mean thickness: a strip far from the
    // origin keeps its corners.
    double umfang = 0;
    for (std::size_t i = 0; i < skaliert.size(); ++i) {
        const Punkt2 &q = skaliert[(i + 1) % skaliert.size()];
        umfang += std::hypot(q.y - skaliert[i].y, q.z - skaliert[i].z);
    }
    const double rundung = std::min(std::ldexp(groessteKoordinate, -22) / v.m.L,
                                    1e-3 * 2 * lage->groesse * lage->groesse / umfang);
    v.u = UmrissBereinigen(skaliert, toleranz, std::max(toleranz, rundung));
    if (!v.u.gueltig) {
        meldung = v.u.meldung;
        return std::nullopt;
    }
    return v;
}

// Stresses near sharp re-entrant corners grow without bound under refinement: left out within
// half the mean thickness.
double EckenAbstand(const BereinigterUmriss &u)
{
    return u.scharfeEcken.empty() ? 0 : u.flaeche / u.umfang;
}

// The corners whose bands the meshes leave out of the maxima, in the input system and units.
std::vector<Eckbereich> Eckbereiche(const BereinigterUmriss &u, const Massstab &m,
                                    double eckenAbstand)
{
    std::vector<Eckbereich> ecken;
    for (const Punkt2 &p : u.scharfeEcken) {
        ecken.push_back({m.zurueck(p), eckenAbstand * m.L, true});
    }
    for (const auto &[p, abstand] : u.flacheEcken) {
        ecken.push_back({m.zurueck(p), abstand * m.L, false});
    }
    return ecken;
}

// The principal axes and moments of the flexure problem from the centroidal moments.
Biegeaufgabe BiegeaufgabeStellen(const Flaechenwerte &f, double nu)
{
    Biegeaufgabe b;
    const double phi = 0.5 * std::atan2(-f.Iyz, (f.Iy - f.Iz) / 2);
    b.achsen = {std::cos(phi), std::sin(phi), nu};
    const double mitte = (f.Iy + f.Iz) / 2;
    const double radius = std::hypot((f.Iy - f.Iz) / 2, f.Iyz);
    b.I1 = mitte + radius;
    b.I2 = mitte - radius;
    return b;
}

// The meshing task about the centroid of the plastic values' outline.
Netzaufgabe AufgabeStellen(const BereinigterUmriss &u, const ErweiterteWerte &w, double nu)
{
    const Punkt2 schwerpunkt{w.ys, w.zs};
    std::vector<std::vector<Punkt2>> umSchwerpunkt = u.schleifen;
    for (auto &s : umSchwerpunkt) {
        for (Punkt2 &p : s) {
            p = {p.y - schwerpunkt.y, p.z - schwerpunkt.z};
        }
    }
    Netzaufgabe a = Aufgabe(u, FlaechenwerteBerechnen(umSchwerpunkt), schwerpunkt, EckenAbstand(u));
    a.biegung = BiegeaufgabeStellen(a.flaeche, nu);
    return a;
}

// The notes on the values: closed gaps, separate parts, plastic axes that are not unique and
// the mesh's limits.
QString Hinweise(const ErweiterteWerte &w, const Vorbereitung &vb, const Verfeinerung &v,
                 const ErweiterteOptionen &optionen)
{
    QStringList hinweise;
    if (const QString spalt = Spaltmeldung(vb.u.spalte, vb.m); !spalt.isEmpty()) {
        hinweise << spalt;
    }
    if (v.letzte.gelungen && !v.letzte.werte.woelbung) {
        hinweise << QStringLiteral(
            "Der Querschnitt besteht aus getrennten Teilen: It ist die Summe der Teile; "
            "Schubmittelpunkt und Wölbwiderstand sind für getrennte Teile nicht definiert.");
    }
    if (!w.schubHinweis.isEmpty()) {
        hinweise << w.schubHinweis;
    }
    hinweise << StreifenHinweis(w.zplStreifen, QStringLiteral("z"))
             << StreifenHinweis(w.yplStreifen, QStringLiteral("y"));
    hinweise.removeAll(QString());
    if (const QString netz = Netzmeldung(v, w, optionen); !netz.isEmpty()) {
        hinweise << netz;
    }
    return hinweise.join(QLatin1Char(' '));
}

// Clean the outline, compute the plastic values, mesh and solve until the values settle, and
// take the values back to the input system.
ErweiterteWerte Berechnen(const std::vector<Punkt2> &punkte, const ErweiterteOptionen &optionen)
{
    ErweiterteWerte w;
    w.nu = optionen.nu;
    if (!(optionen.nu >= 0 && optionen.nu < 0.5)) {
        w.meldung = QStringLiteral("Die Querdehnzahl ν muss mindestens 0 und kleiner als 0,5 "
                                   "sein: keine erweiterten Werte.");
        return w;
    }
    const std::optional<Vorbereitung> vb = UmrissVorbereiten(punkte, w.meldung);
    if (!vb) {
        return w;
    }
    PlastischeWerteBerechnen(vb->u.schleifen, w);
    // Checked before the mesh as well: the plastic values need none, and refuse the same outlines.
    if (MehrfachUmlaufen(vb->u.schleifen)) {
        w.meldung = MehrfachText + QStringLiteral(": keine erweiterten Werte.");
        return w;
    }
    Verfeinerung v = Verfeinern(AufgabeStellen(vb->u, w, optionen.nu), optionen);
    if (v.mehrfach) {
        w.meldung = MehrfachText + QStringLiteral(": keine erweiterten Werte.");
        return w;
    }
    w.gueltig = true;
    FlaechenwerteUebernehmen(w, vb->u, vb->m);
    if (v.letzte.gelungen) {
        // The mesh lies about the centroid: its values go back through the centroid's place.
        const Massstab netzMassstab{w.ys, w.zs, vb->m.L};
        w.eckbereiche = Eckbereiche(vb->u, vb->m, EckenAbstand(vb->u));
        TorsionUebernehmen(w, v, netzMassstab, EckenAbstand(vb->u));
        VorigesNetzUebernehmen(w, v.vorige, netzMassstab);
    }
    w.meldung = Hinweise(w, *vb, v, optionen);
    if (v.signal) {
        w.abbruch = QStringLiteral("bei der Vernetzung");
    }
    return w;
}

} // namespace

SkalierteSchleifen BereinigteSchleifen(std::vector<Punkt2> umriss, QString &meldung)
{
    SkalierteSchleifen ergebnis;
    meldung = Vorbereiten(umriss);
    if (!meldung.isEmpty()) {
        return ergebnis;
    }
    const std::optional<Lage> lage = LageBestimmen(umriss);
    if (!lage) {
        meldung = WenigerAlsDrei;
        return ergebnis;
    }
    for (Punkt2 &p : umriss) {
        p = lage->m.hin(p);
    }
    BereinigterUmriss u =
        UmrissBereinigen(umriss, RelativeToleranz * std::max(lage->groesse, 1e-9));
    if (!u.gueltig) {
        meldung = u.meldung;
        return ergebnis;
    }
    if (MehrfachUmlaufen(u.schleifen)) {
        meldung = MehrfachText + QStringLiteral(": keine plastischen Werte.");
        return ergebnis;
    }
    ergebnis.schleifen = std::move(u.schleifen);
    ergebnis.y0 = lage->m.y0;
    ergebnis.z0 = lage->m.z0;
    ergebnis.L = lage->m.L;
    return ergebnis;
}

ErweiterteWerte ErweiterteWerteBerechnen(const std::vector<Punkt2> &umriss,
                                         const ErweiterteOptionen &optionen)
{
    try {
        return Berechnen(umriss, optionen);
    } catch (...) {
        ErweiterteWerte w;
        w.meldung = QStringLiteral(
            "Die erweiterten Werte ließen sich nicht berechnen: keine erweiterten Werte.");
        return w;
    }
}
