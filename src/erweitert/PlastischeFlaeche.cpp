// Support points by clipping the outline with the neutral line, and the gauge as the maximum of
// d . v / (h(v) - mitte . v) over the outer normals v. That quotient is quasi-concave (its upper
// level sets are convex cones), so a local search from a few starts finds the maximum; on a
// corner of the surface it is constant over the corner's normals, and a flat has one normal.
#include "PlastischeFlaeche.h"

#include "Plastisch.h"
#include "Umriss.h"
#include "Werkstoff.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double Skalar(const Vektor3 &a, const Vektor3 &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vektor3 Einheit(const Vektor3 &a)
{
    const double l = std::sqrt(Skalar(a, a));
    return l > 0 ? Vektor3{a[0] / l, a[1] / l, a[2] / l} : Vektor3{1, 0, 0};
}

// Two unit vectors across v and across each other.
std::pair<Vektor3, Vektor3> Quer(const Vektor3 &v)
{
    const Vektor3 hilfe = std::abs(v[0]) < 0.6 ? Vektor3{1, 0, 0} : Vektor3{0, 1, 0};
    const Vektor3 t1 =
        Einheit({v[1] * hilfe[2] - v[2] * hilfe[1], v[2] * hilfe[0] - v[0] * hilfe[2],
                 v[0] * hilfe[1] - v[1] * hilfe[0]});
    const Vektor3 t2 = {v[1] * t1[2] - v[2] * t1[1], v[2] * t1[0] - v[0] * t1[2],
                        v[0] * t1[1] - v[1] * t1[0]};
    return {t1, t2};
}

// Nelder and Mead's simplex search for the maximum of f over the normals
// v0 + a t1 + b t2 (normed), starting with a simplex of the given size.
template <class F> std::pair<Vektor3, double> Simplex(const F &f, const Vektor3 &v0, double groesse)
{
    const std::pair<Vektor3, Vektor3> quer = Quer(v0);
    const Vektor3 &t1 = quer.first;
    const Vektor3 &t2 = quer.second;
    auto normale = [&](double a, double b) {
        return Einheit({v0[0] + a * t1[0] + b * t2[0], v0[1] + a * t1[1] + b * t2[1],
                        v0[2] + a * t1[2] + b * t2[2]});
    };
    struct Ecke {
        double a, b, wert;
    };
    auto ecke = [&](double a, double b) { return Ecke{a, b, f(normale(a, b))}; };
    std::array<Ecke, 3> s = {ecke(0, 0), ecke(groesse, 0), ecke(0, groesse)};
    for (int schritt = 0; schritt < 400; ++schritt) {
        std::sort(s.begin(), s.end(), [](const Ecke &x, const Ecke &y) { return x.wert > y.wert; });
        const double spanne = std::max(std::abs(s[0].a - s[2].a) + std::abs(s[0].b - s[2].b),
                                       std::abs(s[0].a - s[1].a) + std::abs(s[0].b - s[1].b));
        if (spanne < 1e-8 || s[0].wert - s[2].wert <= 1e-15 * std::abs(s[0].wert)) {
            break;
        }
        const double ma = (s[0].a + s[1].a) / 2;
        const double mb = (s[0].b + s[1].b) / 2;
        const Ecke r = ecke(2 * ma - s[2].a, 2 * mb - s[2].b);
        if (r.wert > s[0].wert) {
            const Ecke e = ecke(3 * ma - 2 * s[2].a, 3 * mb - 2 * s[2].b);
            s[2] = e.wert > r.wert ? e : r;
        } else if (r.wert > s[1].wert) {
            s[2] = r;
        } else {
            const Ecke k = ecke((ma + s[2].a) / 2, (mb + s[2].b) / 2);
            if (k.wert > s[2].wert) {
                s[2] = k;
            } else {
                s[1] = ecke((s[0].a + s[1].a) / 2, (s[0].b + s[1].b) / 2);
                s[2] = ecke((s[0].a + s[2].a) / 2, (s[0].b + s[2].b) / 2);
            }
        }
    }
    const Ecke &beste = *std::max_element(
        s.begin(), s.end(), [](const Ecke &x, const Ecke &y) { return x.wert < y.wert; });
    return {normale(beste.a, beste.b), beste.wert};
}

// Starting normals spread over the sphere: the axes, the diagonals of the cube and the middles of
// its edges.
std::vector<Vektor3> Startnormalen()
{
    std::vector<Vektor3> v;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            for (int k = -1; k <= 1; ++k) {
                if (i != 0 || j != 0 || k != 0) {
                    v.push_back(Einheit({double(i), double(j), double(k)}));
                }
            }
        }
    }
    return v;
}

} // namespace

PlastischeFlaeche::PlastischeFlaeche(std::vector<std::vector<Punkt2>> schleifen, double A,
                                     double Wply, double Wplz)
    : schleifen_(std::move(schleifen)), A_(A), Wply_(Wply), Wplz_(Wplz)
{
}

bool PlastischeFlaeche::Linie(const Vektor3 &v, double &ny, double &nz, double &c) const
{
    const double uN = v[0] / A_;
    const double uMy = v[1] / Wply_;
    const double uMz = v[2] / Wplz_;
    const double r = std::hypot(uMy, uMz);
    if (!(r > 0)) {
        return false;
    }
    ny = uMz / r;
    nz = -uMy / r;
    c = -uN / r;
    return true;
}

Vektor3 PlastischeFlaeche::Stuetzpunkt(const Vektor3 &v) const
{
    double ny = 0;
    double nz = 0;
    double c = 0;
    if (!Linie(v, ny, nz, c)) {
        return {v[0] > 0 ? 1.0 : -1.0, 0, 0};
    }
    const Halbebenenteil t = HalbebeneSchneiden(schleifen_, ny, nz, c);
    // +1 on the clipped part, -1 on the rest; the first moments of the whole vanish.
    return {(2 * t.A - A_) / A_, -2 * t.Sz / Wply_, 2 * t.Sy / Wplz_};
}

double PlastischeFlaeche::Eichmass(const Vektor3 &d, const Vektor3 &mitte, Vektor3 &normale) const
{
    const auto f = [&](const Vektor3 &v) {
        const double h = Skalar(v, Stuetzpunkt(v)) - Skalar(v, mitte);
        return h > 0 ? Skalar(v, d) / h : -1e300;
    };
    Vektor3 beste = Einheit(d);
    double wert = f(beste);
    const auto pruefen = [&](const Vektor3 &v) {
        const double w = f(v);
        if (w > wert) {
            wert = w;
            beste = v;
        }
    };
    double groesse = 0.3;
    if (Skalar(normale, normale) > 0) {
        pruefen(Einheit(normale));
        groesse = 0.05;
    } else {
        for (const Vektor3 &v : Startnormalen()) {
            pruefen(v);
        }
    }
    // Restarts with a fresh simplex about the best normal: a simplex may stall on a ridge.
    for (int lauf = 0; lauf < 4; ++lauf) {
        const auto [v, w] = Simplex(f, beste, groesse);
        const bool besser = w > wert * (1 + 1e-13);
        if (w > wert) {
            wert = w;
            beste = v;
        }
        if (!besser && lauf > 0) {
            break;
        }
        groesse = lauf == 0 ? 1e-3 : groesse * 1e-2;
    }
    normale = beste;
    return wert;
}

std::optional<PlastischesModell> ModellBilden(const std::vector<Punkt2> &umriss, double fy,
                                              QString &meldung)
{
    const Festigkeit festigkeit = FestigkeitPruefen(fy);
    if (!festigkeit.gueltig) {
        meldung = festigkeit.meldung;
        return std::nullopt;
    }
    SkalierteSchleifen skaliert = BereinigteSchleifen(umriss, meldung);
    if (skaliert.schleifen.empty()) {
        return std::nullopt;
    }
    std::vector<std::vector<Punkt2>> schleifen = std::move(skaliert.schleifen);
    const double L = skaliert.L;
    const double y0 = skaliert.y0;
    const double z0 = skaliert.z0;
    ErweiterteWerte w;
    PlastischeWerteBerechnen(schleifen, w);
    const Flaechenwerte f = FlaechenwerteBerechnen(schleifen);
    if (!(w.A > 1e-12) || !(w.Wply > 0) || !(w.Wplz > 0)) {
        meldung = QStringLiteral("Der Umriss umschließt keine Fläche: keine plastischen Werte.");
        return std::nullopt;
    }
    std::vector<Punkt2> ecken;
    for (auto &s : schleifen) {
        for (Punkt2 &p : s) {
            p = {p.y - w.ys, p.z - w.zs};
            ecken.push_back({p.y * L, p.z * L});
        }
    }
    const double L2 = L * L;
    PlastischesModell m(PlastischeFlaeche(std::move(schleifen), w.A, w.Wply, w.Wplz));
    m.L = L;
    m.y0 = y0;
    m.z0 = z0;
    m.fy = fy;
    m.A = w.A * L2;
    m.ys = y0 + w.ys * L;
    m.zs = z0 + w.zs * L;
    m.Npl = fy * m.A;
    m.Mply = fy * w.Wply * L2 * L;
    m.Mplz = fy * w.Wplz * L2 * L;
    m.Iy = f.Iy * L2 * L2;
    m.Iz = f.Iz * L2 * L2;
    m.Iyz = f.Iyz * L2 * L2;
    m.ecken = std::move(ecken);
    return m;
}
