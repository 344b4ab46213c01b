// Node stresses of a load case from the unit stress fields of the extended values.
#include "Schnittspannungen.h"

#include "Anzeige.h"
#include "Anzeigezahl.h"
#include "Berechnen.h"
#include "Meldungssammler.h"
#include "Projektzustand.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Keeps the larger value with its place; the test is strict, so on equal values the place found
// first stays.
void Vergleichen(Spannungsspitze &spitze, double wert, const Punkt2 &ort)
{
    if (wert > spitze.wert) {
        spitze = {wert, ort};
    }
}

// sigma = N/A - M1/I1 zeta + M2/I2 eta in the principal centroidal axes.
struct Normalspannung {
    double N_A = 0;
    double ys = 0;
    double zs = 0;
    // c and s are the cosine and sine of the principal angle; k1 and k2 are M1/I1 and M2/I2, so
    // each node costs only a few products.
    double c = 1;
    double s = 0;
    double k1 = 0;
    double k2 = 0;

    double operator()(const Punkt2 &p) const
    {
        const double dy = p.y - ys;
        const double dz = p.z - zs;
        // -dy s + dz c is the coordinate across axis 1 and dy c + dz s the one along it; at phi =
        // 0 this reads N/A - My/I1 dz + Mz/I2 dy.
        return N_A - k1 * (-dy * s + dz * c) + k2 * (dy * c + dz * s);
    }
};

// w.phi is stored in degrees, hence the conversion; My and Mz are turned into the principal axes,
// and a principal moment of 0 gives a zero term instead of a division by zero. N/A needs A > 0,
// which SpannungenAnKnoten checks before calling this.
Normalspannung NormalspannungBilden(const ErweiterteWerte &w, const Schnittgroessen &s)
{
    const double winkel = w.phi * std::numbers::pi / 180;
    Normalspannung n;
    n.c = std::cos(winkel);
    n.s = std::sin(winkel);
    const double M1 = s.My * n.c + s.Mz * n.s;
    const double M2 = -s.My * n.s + s.Mz * n.c;
    n.N_A = s.N / w.A;
    n.ys = w.ys;
    n.zs = w.zs;
    n.k1 = w.I1 > 0 ? M1 / w.I1 : 0;
    n.k2 = w.I2 > 0 ? M2 / w.I2 : 0;
    return n;
}

// Whether p is a corner of the values' outline.
bool AufDemUmriss(const ErweiterteWerte &w, const Punkt2 &p)
{
    // The tolerance scales with the outline's largest distance from the centroid: corners up to
    // 200 away give 1e-5 × 200 = 0.002.
    double groesse = 0;
    for (const auto &schleife : w.umrisse) {
        for (const Punkt2 &q : schleife) {
            groesse = std::max({groesse, std::abs(q.y - w.ys), std::abs(q.z - w.zs)});
        }
    }
    const double toleranz = 1e-5 * groesse;
    for (const auto &schleife : w.umrisse) {
        for (const Punkt2 &q : schleife) {
            if (std::abs(q.y - p.y) <= toleranz && std::abs(q.z - p.z) <= toleranz) {
                return true;
            }
        }
    }
    return false;
}

QString Grund(const Eckbereich &e, const ErweiterteWerte &w)
{
    // Sharp (re-entrant) corners and kinks of rounded arcs get different reasons; the text of the
    // replacement node is added only when one was found.
    QString grund = e.scharf ? QStringLiteral("einspringende Ecke, τ wächst dort mit dem Netz "
                                              "ohne Grenze: aus τmax ausgelassen")
                             : QStringLiteral("Knick eines ausgerundeten Bogens, τ dort ein "
                                              "Fehler der Sehnen: aus τmax ausgelassen");
    if (e.ersatz >= 0) {
        const Punkt2 &q = w.netz.knoten[static_cast<size_t>(e.ersatz)];
        grund += QStringLiteral("; σv dort mit τ vom nächsten Knoten außerhalb bei (%1; %2)")
                     .arg(Anzeigezahl(q.y), Anzeigezahl(q.z));
    }
    return grund;
}

} // namespace

// Gives no values (gueltig false) without torsion fields or without area. Shear joins the torsion
// field only when both unit fields have one entry per node, else only Mt counts.
Knotenspannungen SpannungenAnKnoten(const ErweiterteWerte &w, const Schnittgroessen &s,
                                    const std::vector<Eckspannung> &ecken)
{
    Knotenspannungen k;
    if (!w.torsion || !(w.A > 0)) {
        return k;
    }
    k.gueltig = true;
    const Normalspannung normal = NormalspannungBilden(w, s);
    const bool schub =
        w.schub && w.tauVy.size() == w.netz.knoten.size() && w.tauVz.size() == w.netz.knoten.size();
    const size_t n = w.netz.knoten.size();
    // Below any value, so that the first node sets each place.
    k.sigmaMax.wert = k.tauMax.wert = k.sigmaVMax.wert = -1;
    k.sigma.resize(n);
    k.tau.resize(n);
    k.sigmaV.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Punkt2 &p = w.netz.knoten[i];
        double txy = s.Mt * w.tauMt[i][0];
        double txz = s.Mt * w.tauMt[i][1];
        if (schub) {
            txy += s.Vy * w.tauVy[i][0] + s.Vz * w.tauVz[i][0];
            txz += s.Vy * w.tauVy[i][1] + s.Vz * w.tauVz[i][1];
        }
        k.sigma[i] = normal(p);
        k.tau[i] = std::hypot(txy, txz);
        Vergleichen(k.sigmaMax, std::abs(k.sigma[i]), p);
        // Nodes flagged as near a corner are left out of tauMax; nodes past the end of the flag
        // list count as usual.
        if (i >= w.eckennah.size() || !w.eckennah[i]) {
            Vergleichen(k.tauMax, k.tau[i], p);
        }
    }
    const double wurzel3 = std::sqrt(3.0);
    for (size_t i = 0; i < n; ++i) {
        // hypot: sigma^2 + 3 tau^2 of large stresses would overflow.
        const int ecke = i < w.eckeDesKnotens.size() ? w.eckeDesKnotens[i] : -1;
        // A node in a corner region that has a replacement node takes its τ from that node, so the
        // unbounded corner τ never enters σv.
        const int ersatz = ecke >= 0 ? w.eckbereiche[static_cast<size_t>(ecke)].ersatz : -1;
        const double tau = ersatz >= 0 ? k.tau[static_cast<size_t>(ersatz)] : k.tau[i];
        k.sigmaV[i] = std::hypot(k.sigma[i], wurzel3 * tau);
        // The reset keeps the note of a replacement node only for the maximum that finally stands,
        // not for one an earlier node set.
        if (k.sigmaV[i] > k.sigmaVMax.wert) {
            k.sigmaVMax = {k.sigmaV[i], w.netz.knoten[i]};
            k.sigmaVTauVon.reset();
            if (ersatz >= 0) {
                k.sigmaVTauVon = w.netz.knoten[static_cast<size_t>(ersatz)];
            }
        }
    }
    // sigma is linear: its extremes lie at corners of the outline, exact there.
    for (const auto &schleife : w.umrisse) {
        for (const Punkt2 &p : schleife) {
            Vergleichen(k.sigmaMax, std::abs(normal(p)), p);
        }
    }
    // The table's corners count when they are all corners of these values' outline: one of them
    // elsewhere means the outline has changed since, and so has every stress of the table.
    if (std::all_of(ecken.begin(), ecken.end(),
                    [&](const Eckspannung &e) { return AufDemUmriss(w, e.ort); })) {
        for (const Eckspannung &e : ecken) {
            Vergleichen(k.sigmaMax, std::abs(e.sigma), e.ort);
        }
    }
    // The -1 starts stay only when nothing was compared, for example with no nodes and no corners;
    // they then become 0.
    for (Spannungsspitze *spitze : {&k.sigmaMax, &k.tauMax, &k.sigmaVMax}) {
        spitze->wert = std::max(spitze->wert, 0.0);
    }
    // sigmaV >= |sigma| everywhere: at the corner of sigmaMax too.
    if (k.sigmaVMax.wert < k.sigmaMax.wert) {
        k.sigmaVMax = k.sigmaMax;
        k.sigmaVTauVon.reset();
    }
    // With only N, My and Mz every τ is zero, so no corner is reported as left out.
    if (s.Vy != 0 || s.Vz != 0 || s.Mt != 0) {
        for (const Eckbereich &e : w.eckbereiche) {
            k.ausgelassen.push_back({e.ort, Grund(e, w)});
        }
    }
    return k;
}

// Names at most six places and counts the rest: nine regions give six places, then "3 weitere".
// Gives an empty string when nothing was left out and σv,max took no τ from elsewhere.
QString Auslassungstext(const Knotenspannungen &k)
{
    QStringList teile;
    if (!k.ausgelassen.empty()) {
        QStringList orte;
        constexpr size_t Genannt = 6;
        for (size_t i = 0; i < std::min(k.ausgelassen.size(), Genannt); ++i) {
            const Punkt2 &p = k.ausgelassen[i].ort;
            orte << QStringLiteral("(%1; %2)").arg(Anzeigezahl(p.y), Anzeigezahl(p.z));
        }
        if (k.ausgelassen.size() > Genannt) {
            orte << QStringLiteral("%1 weitere").arg(k.ausgelassen.size() - Genannt);
        }
        teile << QStringLiteral(
                     "Ausgelassen: τmax ohne die Knoten nahe den Ecken %1, an denen τ mit "
                     "dem Netz ohne Grenze wächst; σv dort mit dem exakten σ und τ vom "
                     "nächsten Knoten außerhalb.")
                     .arg(orte.join(QStringLiteral(", ")));
    }
    if (k.sigmaVTauVon) {
        teile << QStringLiteral("σv,max liegt nahe einer Ecke bei (%1; %2), mit τ vom Knoten bei "
                                "(%3; %4).")
                     .arg(Anzeigezahl(k.sigmaVMax.ort.y), Anzeigezahl(k.sigmaVMax.ort.z),
                          Anzeigezahl(k.sigmaVTauVon->y), Anzeigezahl(k.sigmaVTauVon->z));
    }
    return teile.join(QLatin1Char(' '));
}

// Runs the project's own calculation on a copy with this load's N, My and Mz as floats, and takes
// each point's stress σ. Type "T", a failed calculation or a result without the stress flag give
// an empty list.
std::vector<Eckspannung> EckspannungenDesProjekts(const Projektzustand &p, const Schnittgroessen &s)
{
    std::vector<Eckspannung> ecken;
    if (p.Typ == QStringLiteral("T")) {
        return ecken;
    }
    auto kopie = std::make_unique<Projektzustand>(p);
    kopie->N = static_cast<float>(s.N);
    kopie->My = static_cast<float>(s.My);
    kopie->Mz = static_cast<float>(s.Mz);
    Meldungssammler dialog;
    Anzeige anzeige;
    if (!Berechnen(*kopie, dialog, anzeige) || (kopie->Ergebnisse & Ergsig) == 0) {
        return ecken;
    }
    // The point arrays are read from index 1 to n, as the calculation fills them.
    for (size_t i = 1; i <= static_cast<size_t>(kopie->n); ++i) {
        ecken.push_back({{kopie->y[i], kopie->z[i]}, kopie->sig[i]});
    }
    return ecken;
}
