// The extended values of an outline: cleaning, plastic values, and the torsion values on meshes
// refined until It settles, all in coordinates scaled to order one.
#include "ErweiterteWerte.h"

#include "Anzeigezahl.h"
#include "CgalNetz.h"
#include "Plastisch.h"
#include "Torsionswerte.h"
#include "Umriss.h"
#include "Verwoelbung.h"

#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace {

using Uhr = std::chrono::steady_clock;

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

// Points closer than this part of the outline's size are one point: single-precision input
// walked round a slit does not return exactly.
constexpr double RelativeToleranz = 1e-5;

struct Massstab {
    double y0 = 0;
    double z0 = 0;
    double L = 1;
    Punkt2 hin(const Punkt2 &p) const { return {(p.y - y0) / L, (p.z - z0) / L}; }
    Punkt2 zurueck(const Punkt2 &p) const { return {y0 + p.y * L, z0 + p.z * L}; }
};

std::vector<std::vector<Punkt2>> Verschoben(const std::vector<std::vector<Punkt2>> &schleifen,
                                            double dy, double dz)
{
    auto ergebnis = schleifen;
    for (auto &s : ergebnis) {
        for (Punkt2 &p : s) {
            p.y -= dy;
            p.z -= dz;
        }
    }
    return ergebnis;
}

struct Rechnung {
    bool gelungen = false;
    bool begrenzt = false;
    Dreiecksnetz netz;
    Verwoelbung verwoelbung;
    Torsionswerte werte;
};

} // namespace

ErweiterteWerte ErweiterteWerteBerechnen(const std::vector<Punkt2> &umriss,
                                         const ErweiterteOptionen &optionen)
{
    const auto start = Uhr::now();
    ErweiterteWerte w;
    try {
        std::vector<Punkt2> punkte = umriss;
        if (punkte.size() > 1 && punkte.front().y == punkte.back().y
            && punkte.front().z == punkte.back().z) {
            punkte.pop_back();
        }
        for (const Punkt2 &p : punkte) {
            if (!std::isfinite(p.y) || !std::isfinite(p.z)) {
                w.meldung = QStringLiteral(
                    "Der Umriss enthält ungültige Koordinaten: keine erweiterten Werte.");
                return w;
            }
        }
        if (punkte.size() < 3) {
            w.meldung = QStringLiteral(
                "Der Umriss hat weniger als drei verschiedene Punkte: keine erweiterten Werte.");
            return w;
        }

        // Scale to the box [-1/2, 1/2]: every tolerance below is relative.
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
        Massstab m;
        m.y0 = ymin / 2 + ymax / 2;
        m.z0 = zmin / 2 + zmax / 2;
        m.L = std::max(ymax - ymin, zmax - zmin);
        if (!(m.L > 0) || !std::isfinite(m.L)) {
            w.meldung = QStringLiteral(
                "Der Umriss hat weniger als drei verschiedene Punkte: keine erweiterten Werte.");
            return w;
        }
        std::vector<Punkt2> skaliert;
        skaliert.reserve(punkte.size());
        for (const Punkt2 &p : punkte) {
            skaliert.push_back(m.hin(p));
        }
        // Input points of single precision carry rounding of their own magnitude too.
        const double lage = std::max(std::abs(m.y0), std::abs(m.z0)) / m.L;
        const BereinigterUmriss u = UmrissBereinigen(skaliert, RelativeToleranz * (1 + lage / 10));
        if (!u.gueltig) {
            w.meldung = u.meldung;
            return w;
        }

        PlastischeWerteBerechnen(u.schleifen, w);
        const Flaechenwerte f = FlaechenwerteBerechnen(Verschoben(u.schleifen, w.ys, w.zs));

        // Mesh about the centroid; the first mesh has about two triangles across the mean
        // thickness 2A/U, each refinement halves the size.
        std::vector<Punkt2> kantenpunkte = u.punkte;
        for (Punkt2 &p : kantenpunkte) {
            p.y -= w.ys;
            p.z -= w.zs;
        }
        // Stresses near sharp re-entrant corners grow without bound under refinement: left out
        // within half the mean thickness.
        const double dicke = 2 * u.flaeche / u.umfang;
        const double eckenAbstand = u.scharfeEcken.empty() ? 0 : dicke / 2;
        std::vector<std::pair<Punkt2, double>> ecken;
        for (const Punkt2 &p : u.scharfeEcken) {
            ecken.push_back({{p.y - w.ys, p.z - w.zs}, eckenAbstand});
        }
        for (const auto &[p, abstand] : u.flacheEcken) {
            ecken.push_back({{p.y - w.ys, p.z - w.zs}, abstand});
        }
        const auto frist = start
                           + std::chrono::duration_cast<Uhr::duration>(
                               std::chrono::duration<double>(optionen.hoechstSekunden));
        double h = dicke;
        // A corner sharper than the mesher's aim would be refined without end: aim at half its
        // angle there.
        const double halb = u.kleinsterWinkel / 2 * std::numbers::pi / 180;
        const double formschranke = std::min(0.125, std::sin(halb) * std::sin(halb));
        Rechnung letzte;
        double fehler = 1; // until two meshes can be compared
        bool geschaetzt = false;
        bool begrenzt = false;
        bool mehrfach = false;
        for (int stufe = 0; stufe < 30; ++stufe) {
            const Dreiecke3 roh = Vernetzen(kantenpunkte, u.kanten,
                                            {h, formschranke, optionen.hoechstElemente, frist});
            if (roh.mehrfach) {
                mehrfach = true;
                break;
            }
            // A first mesh over the cap: coarser, as long as the time allows.
            if (roh.begrenzt && !letzte.gelungen && Uhr::now() < frist && stufe < 12) {
                h *= 4;
                continue;
            }
            if (roh.begrenzt || roh.fehlgeschlagen || roh.dreiecke.empty()) {
                begrenzt = true;
                break;
            }
            Rechnung r;
            r.netz = Quadratisch(roh);
            r.verwoelbung = VerwoelbungLoesen(r.netz);
            if (!r.verwoelbung.geloest) {
                begrenzt = true;
                break;
            }
            r.werte = TorsionswerteBerechnen(r.netz, r.verwoelbung, f, ecken);
            r.gelungen = std::isfinite(r.werte.It) && r.werte.It > 0;
            if (!r.gelungen) {
                begrenzt = true;
                break;
            }
            const bool erste = !letzte.gelungen;
            if (!erste) {
                fehler = std::abs(r.werte.It - letzte.werte.It) / r.werte.It;
                geschaetzt = true;
            }
            const auto elemente = static_cast<double>(r.netz.dreiecke.size());
            letzte = std::move(r);
            if (!erste && fehler < optionen.zielFehler) {
                break;
            }
            // The next mesh has about four times the triangles and takes about four times as long.
            const auto dauer = Uhr::now() - start;
            if (4 * elemente > optionen.hoechstElemente || Uhr::now() + 4 * dauer > frist) {
                begrenzt = true;
                break;
            }
            h /= 2;
        }
        if (mehrfach) {
            w.meldung = QStringLiteral("Der Umriss umläuft Teile der Fläche mehrfach oder "
                                       "gegensinnig: keine erweiterten Werte.");
            return w;
        }
        if (!letzte.gelungen) {
            w.meldung = QStringLiteral("Das Netz für die Torsionswerte ließ sich nicht erzeugen: "
                                       "keine erweiterten Werte.");
            return w;
        }

        // Back to the input system and units.
        const double L = m.L;
        const double L2 = L * L;
        const double L3 = L2 * L;
        const double L4 = L2 * L2;
        const Torsionswerte &t = letzte.werte;
        w.gueltig = true;
        w.It = t.It * L4;
        w.Wt = t.Wt * L3;
        w.tauMaxOrt = m.zurueck({t.tauMaxOrt.y + w.ys, t.tauMaxOrt.z + w.zs});
        w.eckenAbstand = eckenAbstand * L;
        if (t.woelbung) {
            w.Iw = t.Iw * L4 * L2;
            w.yM = (t.yM + w.ys) * L + m.y0;
            w.zM = (t.zM + w.zs) * L + m.z0;
        }
        w.fehler = fehler;
        w.elemente = static_cast<int>(letzte.netz.dreiecke.size());
        w.begrenzt = begrenzt;
        w.A *= L2;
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
        w.netz = std::move(letzte.netz);
        for (Punkt2 &p : w.netz.knoten) {
            p = m.zurueck({p.y + (w.ys - m.y0) / L, p.z + (w.zs - m.z0) / L});
        }
        w.tau.reserve(t.tau.size());
        for (double tau : t.tau) {
            w.tau.push_back(tau / L3);
        }

        QStringList hinweise;
        if (!t.woelbung) {
            hinweise << QStringLiteral(
                "Der Querschnitt besteht aus getrennten Teilen: It ist die Summe der Teile; "
                "Schubmittelpunkt und Wölbwiderstand sind für getrennte Teile nicht definiert.");
        }
        hinweise << StreifenHinweis(w.zplStreifen, QStringLiteral("z"))
                 << StreifenHinweis(w.yplStreifen, QStringLiteral("y"));
        hinweise.removeAll(QString());
        if (begrenzt) {
            const QString wie = geschaetzt
                                    ? QStringLiteral("geschätzter Fehler von It: %1 %.")
                                          .arg(QString::number(100 * w.fehler, 'f', 3))
                                    : QStringLiteral("der Fehler von It ist nicht geschätzt.");
            hinweise << QStringLiteral("Die Netzverfeinerung wurde bei %1 Elementen begrenzt; %2")
                            .arg(w.elemente)
                            .arg(wie);
        }
        w.meldung = hinweise.join(QLatin1Char(' '));
    } catch (...) {
        w = ErweiterteWerte{};
        w.meldung = QStringLiteral(
            "Die erweiterten Werte ließen sich nicht berechnen: keine erweiterten Werte.");
    }
    return w;
}
