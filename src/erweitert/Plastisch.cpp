// Plastic neutral axes and plastic moduli by clipping the outline with half-planes.
#include "Plastisch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A frame turned by the angle phi: a along the line direction (cos, sin), b across it
// (-sin, cos). A proper rotation, so the loops keep their orientation.
struct Gedreht {
    const std::vector<std::vector<Punkt2>> *schleifen = nullptr;
    double c = 1;
    double s = 0;
    double b(const Punkt2 &p) const { return -p.y * s + p.z * c; }
};

Gedreht Drehen(const std::vector<std::vector<Punkt2>> &schleifen, double phi)
{
    return {&schleifen, std::cos(phi), std::sin(phi)};
}

// Area and first moment (integral of b - t) of the part with b >= t.
std::pair<double, double> Oberhalb(const Gedreht &g, double t)
{
    const Halbebenenteil teil = HalbebeneSchneiden(*g.schleifen, -g.s, g.c, t);
    // The first moment about the origin, taken across the line and moved onto it.
    return {teil.A, -g.s * teil.Sy + g.c * teil.Sz - t * teil.A};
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
    for (const auto &s : schleifen) {
        for (const Punkt2 &p : s) {
            stufen.push_back(g.b(p));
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

Halbebenenteil HalbebeneSchneiden(const std::vector<std::vector<Punkt2>> &schleifen, double ny,
                                  double nz, double c)
{
    // About the point o of the line nearest the origin, the pieces of the clipped loops that run
    // along the line add nothing to any of the integrals: edge by edge clipping suffices.
    const double oy = c * ny;
    const double oz = c * nz;
    double a2 = 0;
    double sy = 0;
    double sz = 0;
    auto beitrag = [&](double y1, double z1, double y2, double z2) {
        const double kreuz = y1 * z2 - y2 * z1;
        a2 += kreuz;
        sy += kreuz * (y1 + y2);
        sz += kreuz * (z1 + z2);
    };
    for (const auto &s : schleifen) {
        const size_t n = s.size();
        for (size_t i = 0; i < n; ++i) {
            const Punkt2 &p = s[i];
            const Punkt2 &q = s[i + 1 == n ? 0 : i + 1];
            const double y1 = p.y - oy;
            const double z1 = p.z - oz;
            const double y2 = q.y - oy;
            const double z2 = q.z - oz;
            const double b1 = y1 * ny + z1 * nz;
            const double b2 = y2 * ny + z2 * nz;
            const bool innen1 = b1 >= 0;
            const bool innen2 = b2 >= 0;
            if (innen1 && innen2) {
                beitrag(y1, z1, y2, z2);
            } else if (innen1 != innen2) {
                const double x = b1 / (b1 - b2);
                const double ym = y1 + (y2 - y1) * x;
                const double zm = z1 + (z2 - z1) * x;
                if (innen1) {
                    beitrag(y1, z1, ym, zm);
                } else {
                    beitrag(ym, zm, y2, z2);
                }
            }
        }
    }
    Halbebenenteil t;
    t.A = a2 / 2;
    t.Sy = sy / 6 + t.A * oy;
    t.Sz = sz / 6 + t.A * oz;
    return t;
}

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
