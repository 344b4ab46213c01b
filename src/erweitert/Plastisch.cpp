// Plastic neutral axes and plastic moduli by clipping the outline with half-planes.
#include "Plastisch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The points in a frame turned by the angle phi: a along the line direction (cos, sin), b
// across it (-sin, cos). A proper rotation, so the loops keep their orientation.
struct Gedreht {
    std::vector<std::vector<std::pair<double, double>>> schleifen;
};

Gedreht Drehen(const std::vector<std::vector<Punkt2>> &schleifen, double phi)
{
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    Gedreht g;
    for (const auto &schleife : schleifen) {
        auto &ziel = g.schleifen.emplace_back();
        ziel.reserve(schleife.size());
        for (const Punkt2 &p : schleife) {
            ziel.emplace_back(p.y * c + p.z * s, -p.y * s + p.z * c);
        }
    }
    return g;
}

// Area and first moment (integral of b - t) of the part with b >= t. Clipping a loop edge by
// edge: the pieces that run along the line b = t add nothing to either integral.
std::pair<double, double> Oberhalb(const Gedreht &g, double t)
{
    double flaeche = 0;
    double moment = 0;
    auto beitrag = [&](double a1, double b1, double a2, double b2) {
        const double kreuz = a1 * (b2 - t) - a2 * (b1 - t);
        flaeche += kreuz;
        moment += kreuz * ((b1 - t) + (b2 - t));
    };
    for (const auto &s : g.schleifen) {
        const size_t n = s.size();
        for (size_t i = 0; i < n; ++i) {
            auto [a1, b1] = s[i];
            auto [a2, b2] = s[(i + 1) % n];
            const bool innen1 = b1 >= t;
            const bool innen2 = b2 >= t;
            if (innen1 && innen2) {
                beitrag(a1, b1, a2, b2);
            } else if (innen1 != innen2) {
                const double am = a1 + (a2 - a1) * (t - b1) / (b2 - b1);
                if (innen1) {
                    beitrag(a1, b1, am, t);
                } else {
                    beitrag(am, t, a2, b2);
                }
            }
        }
    }
    return {flaeche / 2, moment / 6};
}

// The plastic modulus for bending about lines of direction phi, and the offset t of the line
// (b = t) that halves the area. Where separate parts leave a free band between them, every line
// in it halves the area: t is then the band's middle, von and bis its edges (else both are t).
struct Nulllinie {
    double wpl = 0;
    double t = 0;
    double von = 0;
    double bis = 0;
};

// The free band about the levels lo and hi that bracket the halving line: the run of levels at
// which the area above is half the whole. The area above falls steadily with the level, so those
// levels lie together next to the bracket.
std::pair<double, double> FreierStreifen(const Gedreht &g, const std::vector<double> &stufen,
                                         size_t lo, size_t hi, double A)
{
    const double toleranz = 1e-9 * std::abs(A);
    const auto halbiert = [&](size_t k) {
        return std::abs(Oberhalb(g, stufen[k]).first - A / 2) <= toleranz;
    };
    size_t erste = halbiert(lo) ? lo : hi;
    if (!halbiert(erste)) {
        return {1, 0}; // no free band: the line crosses material
    }
    size_t letzte = erste;
    while (erste > 0 && halbiert(erste - 1)) {
        --erste;
    }
    while (letzte + 1 < stufen.size() && halbiert(letzte + 1)) {
        ++letzte;
    }
    // Levels a rounding apart (a turned frame moves equal levels by 1e-16) are one level.
    if (stufen[letzte] - stufen[erste] <= 1e-9 * (stufen.back() - stufen.front())) {
        return {1, 0};
    }
    return {stufen[erste], stufen[letzte]};
}

Nulllinie Plastisch(const std::vector<std::vector<Punkt2>> &schleifen, double phi, double A)
{
    const Gedreht g = Drehen(schleifen, phi);
    std::vector<double> stufen;
    for (const auto &s : g.schleifen) {
        for (const auto &[a, b] : s) {
            stufen.push_back(b);
        }
    }
    std::sort(stufen.begin(), stufen.end());
    stufen.erase(std::unique(stufen.begin(), stufen.end()), stufen.end());
    // Binary search for the levels between which the area above falls through A/2; there the
    // width is linear in t and the area above quadratic.
    size_t lo = 0;
    size_t hi = stufen.size() - 1;
    while (hi - lo > 1) {
        const size_t mitte = (lo + hi) / 2;
        if (Oberhalb(g, stufen[mitte]).first > A / 2) {
            lo = mitte;
        } else {
            hi = mitte;
        }
    }
    const double t0 = stufen[lo];
    const double t1 = stufen[hi];
    const double f0 = Oberhalb(g, t0).first - A / 2;
    const double fm = Oberhalb(g, (t0 + t1) / 2).first - A / 2;
    const double f1 = Oberhalb(g, t1).first - A / 2;
    // f(x) = f0 + p x + q x^2 on x in [0, 1].
    const double q = 2 * f1 - 4 * fm + 2 * f0;
    const double p = f1 - f0 - q;
    double x = 0.5;
    if (std::abs(q) < 1e-14 * (std::abs(p) + std::abs(f0) + 1e-300)) {
        x = p != 0 ? -f0 / p : 0.5;
    } else {
        const double wurzel = std::sqrt(std::max(0.0, p * p - 4 * q * f0));
        // The root in [0, 1], written so that it does not cancel.
        const double r1 = p >= 0 ? (-p - wurzel) / (2 * q) : 2 * f0 / (-p + wurzel);
        const double r2 = p >= 0 ? 2 * f0 / (-p - wurzel) : (-p + wurzel) / (2 * q);
        x = (r1 >= -1e-9 && r1 <= 1 + 1e-9) ? r1 : r2;
    }
    if (!std::isfinite(x)) {
        x = 0.5;
    }
    double t = t0 + std::clamp(x, 0.0, 1.0) * (t1 - t0);
    const auto [von, bis] = FreierStreifen(g, stufen, lo, hi, A);
    const bool streifen = bis > von;
    if (streifen) {
        t = (von + bis) / 2;
    }
    const double oben = Oberhalb(g, t).second;
    const double unten = stufen.front() - 1;
    const double gesamt = Oberhalb(g, unten).second + A * (unten - t);
    // Wpl = S(above) - S(below), S(below) = S(total) - S(above), S about the line b = t.
    return {2 * oben - gesamt, t, streifen ? von : t, streifen ? bis : t};
}

} // namespace

Flaechenwerte FlaechenwerteBerechnen(const std::vector<std::vector<Punkt2>> &schleifen)
{
    double A = 0;
    double Sy = 0;
    double Sz = 0;
    double Iyy = 0;
    double Izz = 0;
    double Iyz = 0;
    for (const auto &s : schleifen) {
        const size_t n = s.size();
        for (size_t i = 0; i < n; ++i) {
            const Punkt2 &p = s[i];
            const Punkt2 &q = s[(i + 1) % n];
            const double k = p.y * q.z - q.y * p.z;
            A += k;
            Sy += k * (p.y + q.y);
            Sz += k * (p.z + q.z);
            Izz += k * (p.y * p.y + p.y * q.y + q.y * q.y);
            Iyy += k * (p.z * p.z + p.z * q.z + q.z * q.z);
            Iyz += k * (p.y * q.z + 2 * p.y * p.z + 2 * q.y * q.z + q.y * p.z);
        }
    }
    Flaechenwerte f;
    f.A = A / 2;
    if (f.A == 0) {
        return f;
    }
    f.ys = Sy / 6 / f.A;
    f.zs = Sz / 6 / f.A;
    f.Iy = Iyy / 12 - f.A * f.zs * f.zs;
    f.Iz = Izz / 12 - f.A * f.ys * f.ys;
    f.Iyz = Iyz / 24 - f.A * f.ys * f.zs;
    return f;
}

void PlastischeWerteBerechnen(const std::vector<std::vector<Punkt2>> &schleifen, ErweiterteWerte &w)
{
    const Flaechenwerte f = FlaechenwerteBerechnen(schleifen);
    w.A = f.A;
    w.ys = f.ys;
    w.zs = f.zs;
    // Axis 1 maximises I(phi) = (Iy+Iz)/2 + (Iy-Iz)/2 cos 2phi - Iyz sin 2phi.
    const double phi = 0.5 * std::atan2(-f.Iyz, (f.Iy - f.Iz) / 2);
    w.phi = phi * 180 / std::numbers::pi;
    const double mitte = (f.Iy + f.Iz) / 2;
    const double radius = std::hypot((f.Iy - f.Iz) / 2, f.Iyz);
    w.I1 = mitte + radius;
    w.I2 = mitte - radius;

    const Nulllinie y = Plastisch(schleifen, 0, f.A);
    w.Wply = y.wpl;
    w.zpl = y.t;
    if (y.bis > y.von) {
        w.zplStreifen = {y.von, y.bis};
    }
    const Nulllinie z = Plastisch(schleifen, std::numbers::pi / 2, f.A);
    w.Wplz = z.wpl;
    w.ypl = -z.t; // b = -y in the frame turned by 90 degrees
    if (z.bis > z.von) {
        w.yplStreifen = {-z.bis, -z.von};
    }
    w.Wpl1 = Plastisch(schleifen, phi, f.A).wpl;
    w.Wpl2 = Plastisch(schleifen, phi + std::numbers::pi / 2, f.A).wpl;

    // Shape factors against the smaller elastic modulus (the farther edge).
    double ymax = 0;
    double zmax = 0;
    for (const auto &s : schleifen) {
        for (const Punkt2 &p : s) {
            ymax = std::max(ymax, std::abs(p.y - f.ys));
            zmax = std::max(zmax, std::abs(p.z - f.zs));
        }
    }
    w.alphaply = zmax > 0 && f.Iy > 0 ? w.Wply / (f.Iy / zmax) : 0;
    w.alphaplz = ymax > 0 && f.Iz > 0 ? w.Wplz / (f.Iz / ymax) : 0;
}
