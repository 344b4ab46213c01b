// Random outlines for the extended values: self-crossing, slits, collinear and repeated points,
// edges split into many parts and points a rounding off them, tiny and huge coordinates. Never a
// crash, a hang, NaN or Inf: values or a German message.
#include "ErweiterteWerte.h"
#include "Schnittspannungen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool Endlich(double x)
{
    return std::isfinite(x);
}

// The node fields match the mesh, the shear values are given or their note is, and a load case
// gives finite stresses with maxima that are their largest away from the corners.
bool Spannungsfelder(const ErweiterteWerte &w)
{
    const std::size_t n = w.netz.knoten.size();
    if (w.tauMt.size() != n || w.eckennah.size() != n) {
        return false;
    }
    if (w.schub ? !(w.tauVy.size() == n && w.tauVz.size() == n && w.Ay > 0 && w.Az > 0
                    && Endlich(w.Ay) && Endlich(w.Az))
                : w.schubHinweis.isEmpty()) {
        return false;
    }
    Schnittgroessen s;
    s.N = w.A;
    s.My = w.I1;
    s.Mz = -w.I2;
    s.Vy = w.A;
    s.Vz = -w.A;
    s.Mt = w.Wt;
    const Knotenspannungen k = SpannungenAnKnoten(w, s);
    if (!k.gueltig) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!Endlich(k.sigma[i]) || !Endlich(k.tau[i]) || !Endlich(k.sigmaV[i])) {
            return false;
        }
        if (!w.eckennah[i]
            && (std::abs(k.sigma[i]) > k.sigmaMax.wert || k.tau[i] > k.tauMax.wert
                || k.sigmaV[i] > k.sigmaVMax.wert)) {
            return false;
        }
    }
    return true;
}

// Every edge split into teile parts, the points in between pushed off the edge by versatz of its
// length (alternately to either side) and, with runden, rounded to single precision as a project
// holds them: collinear to rounding, the outlines that DXF imports and CAD exports give.
std::vector<Punkt2> Teilen(const std::vector<Punkt2> &umriss, int teile, double versatz,
                           bool runden)
{
    std::vector<Punkt2> p;
    for (std::size_t i = 0; i < umriss.size(); ++i) {
        const Punkt2 &a = umriss[i];
        const Punkt2 &b = umriss[(i + 1) % umriss.size()];
        for (int j = 0; j < teile; ++j) {
            const double t = static_cast<double>(j) / teile;
            const double seite = j % 2 == 0 ? versatz : -versatz;
            Punkt2 q{a.y + t * (b.y - a.y) - seite * (b.z - a.z),
                     a.z + t * (b.z - a.z) + seite * (b.y - a.y)};
            if (j == 0) {
                q = a;
            }
            if (runden) {
                q = {static_cast<float>(q.y), static_cast<float>(q.z)};
            }
            p.push_back(q);
        }
    }
    return p;
}

} // namespace

// The first byte picks the scale (10^-8 to 10^8) and whether the outline is walked back along
// itself at the end (a slit); then each point is two 16-bit grid coordinates, where the value
// 0x8000 repeats the previous point's coordinate. One byte past the last whole point splits
// every edge: its low six bits plus one give the parts (at most 400 points in all), bit 0x40
// rounds the points to single precision, bit 0x80 pushes the points in between 1e-9 of the edge
// off it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t groesse)
{
    if (groesse < 1 || groesse > 1 + 4 * 80 + 1) {
        return 0;
    }
    const double massstab = std::pow(10.0, static_cast<int>((bytes[0] & 0x7f) % 17) - 8);
    const bool zurueck = (bytes[0] & 0x80) != 0;
    std::vector<Punkt2> umriss;
    for (std::size_t i = 1; i + 4 <= groesse; i += 4) {
        std::int16_t y = 0;
        std::int16_t z = 0;
        std::memcpy(&y, bytes + i, 2);
        std::memcpy(&z, bytes + i + 2, 2);
        Punkt2 p{massstab * y, massstab * z};
        if (!umriss.empty() && y == INT16_MIN) {
            p.y = umriss.back().y;
        }
        if (!umriss.empty() && z == INT16_MIN) {
            p.z = umriss.back().z;
        }
        umriss.push_back(p);
    }
    if (zurueck) {
        for (std::size_t i = umriss.size(); i-- > 1;) {
            umriss.push_back(umriss[i]);
        }
    }
    if ((groesse - 1) % 4 == 1 && !umriss.empty()) {
        const std::uint8_t teilung = bytes[groesse - 1];
        const int teile =
            std::min<int>((teilung & 0x3f) + 1, static_cast<int>(400 / umriss.size()));
        umriss = Teilen(umriss, std::max(teile, 1), (teilung & 0x80) != 0 ? 1e-9 : 0,
                        (teilung & 0x40) != 0);
    }
    ErweiterteOptionen optionen;
    optionen.zielFehler = 0.01; // robustness, not accuracy: fewer refinements, more inputs
    optionen.zielFehlerSpannung = 0.05;
    optionen.hoechstElemente = 2000;
    optionen.nu = 0.1 * static_cast<double>(groesse % 5);
    const ErweiterteWerte w = ErweiterteWerteBerechnen(umriss, optionen);
    if (!w.gueltig) {
        if (w.meldung.isEmpty()) {
            std::abort();
        }
        return 0;
    }
    const double werte[] = {w.A,
                            w.ys,
                            w.zs,
                            w.phi,
                            w.Wply,
                            w.zpl,
                            w.Wplz,
                            w.ypl,
                            w.Wpl1,
                            w.Wpl2,
                            w.alphaply,
                            w.alphaplz,
                            w.It,
                            w.Wt,
                            w.fehler,
                            w.fehlerWt,
                            w.fehlerTau,
                            w.fehlerIw.value_or(0),
                            w.Iw.value_or(0),
                            w.yM.value_or(0),
                            w.zM.value_or(0)};
    for (const double x : werte) {
        if (!Endlich(x)) {
            std::abort();
        }
    }
    // Error estimates are never negative, and a stress estimate needs two meshes.
    if (w.fehler < 0 || w.fehlerWt < 0 || w.fehlerTau < 0 || w.fehlerIw.value_or(0) < 0
        || (w.spannungenGeschaetzt && !w.geschaetzt) || (w.fehlerIw && !w.Iw)) {
        std::abort();
    }
    // Without a mesh within the caps only the plastic values are given, with the cap's note.
    if (!(w.A > 0) || (w.torsion && (!(w.It > 0) || w.elemente <= 0))
        || (!w.torsion && w.meldung.isEmpty())) {
        std::abort();
    }
    if (w.torsion && !Spannungsfelder(w)) {
        std::abort();
    }
    return 0;
}
