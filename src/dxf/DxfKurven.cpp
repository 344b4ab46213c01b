// Ellipses and NURBS curves to points at an angle step.
#include "DxfKurven.h"

#include "DxfKetten.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double Grad = M_PI / 180.0;

// Samples per knot span for measuring how far the tangent turns; a spline of very many spans gets
// fewer per span, so that one spline never costs more than about MessHoechstens evaluations.
constexpr int Messpunkte = 32;
constexpr int MessMindestens = 4;
constexpr std::size_t MessHoechstens = 8192;

// Spreads about MessHoechstens samples over the spans and keeps the share per span between
// MessMindestens and Messpunkte. For example, 1000 spans give 8192 / 1000 = 8 per span, 100 spans
// give 81, which is cut to 32, and 0 spans count as 1.
int Messpunktzahl(std::size_t spannen)
{
    const auto je = static_cast<int>(MessHoechstens / std::max<std::size_t>(spannen, 1));
    return std::clamp(je, MessMindestens, Messpunkte);
}

// A NURBS curve of degree p with n control points and n + p + 1 knots.
struct Nurbs {
    int p = 3;
    std::vector<DxfPunkt> punkte;
    // One weight per control point. They come from the bulge field in Kurve, and they are all 1.0
    // for a curve built from fit points.
    std::vector<double> gewichte;
    std::vector<double> knoten;
    std::size_t n() const { return punkte.size(); }
};

DxfPunkt Plus(DxfPunkt a, DxfPunkt b, double f)
{
    return {a.x + f * b.x, a.y + f * b.y};
}

DxfPunkt Minus(DxfPunkt a, DxfPunkt b)
{
    return {a.x - b.x, a.y - b.y};
}

double Laenge(DxfPunkt a)
{
    return std::hypot(a.x, a.y);
}

// The unit tangent at fit point i of an interpolating cubic: the chord-weighted direction through
// the neighbours; an open end mirrors its neighbour's tangent about the end chord.
std::vector<DxfPunkt> Tangenten(const std::vector<DxfPunkt> &p, bool geschlossen)
{
    // Needs at least two points for an open curve, since the ends read p[1] and p[n - 2].
    // AusPasspunkten meets this because DxfSplineFehler demands two differing fit points.
    const std::size_t n = p.size();
    std::vector<DxfPunkt> t(n);
    auto einheit = [](DxfPunkt v) {
        const double l = Laenge(v);
        return l > 0 ? DxfPunkt{v.x / l, v.y / l} : DxfPunkt{};
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (!geschlossen && (i == 0 || i + 1 == n)) {
            continue;
        }
        const DxfPunkt &vor = p[(i + n - 1) % n];
        const DxfPunkt &nach = p[(i + 1) % n];
        const DxfPunkt ein = einheit(Minus(p[i], vor));
        const DxfPunkt aus = einheit(Minus(nach, p[i]));
        // The sum of the two unit chords bisects the corner, so both neighbours count equally. For
        // ein (1,0) and aus (0,1) this gives (1,1)/√2. If the chords point straight back at each
        // other, the sum and the tangent are the zero vector.
        t[i] = einheit({ein.x + aus.x, ein.y + aus.y});
    }
    if (!geschlossen) {
        // Reflects the neighbour's tangent tn about the end chord s as 2(tn·s)s − tn. For s =
        // (1,0) and tn = (0.6,0.8) this gives (0.6,−0.8). With only two points tn is s itself, so
        // the end tangent runs along the chord.
        auto spiegeln = [&](std::size_t ende, std::size_t nachbar, DxfPunkt sehne) {
            const DxfPunkt s = einheit(sehne);
            const DxfPunkt &tn = n > 2 ? t[nachbar] : s;
            const double d = tn.x * s.x + tn.y * s.y;
            t[ende] = einheit({2 * d * s.x - tn.x, 2 * d * s.y - tn.y});
        };
        spiegeln(0, 1, Minus(p[1], p[0]));
        spiegeln(n - 1, n - 2, Minus(p[n - 1], p[n - 2]));
    }
    return t;
}

// A smooth cubic through the fit points, as Bezier pieces joined in a B-spline.
Nurbs AusPasspunkten(const DxfElement &e)
{
    std::vector<DxfPunkt> p;
    for (const DxfPunkt &q : e.passpunkte) {
        // Drops only exact repeats of the previous point, so a zero-length chord cannot make a
        // zero tangent or an empty piece.
        if (p.empty() || Laenge(Minus(q, p.back())) > 0) {
            p.push_back(q);
        }
    }
    bool geschlossen = e.geschlossen;
    // A first point that recurs at the end closes the curve. The repeat is dropped because the
    // closing piece from the last point back to p[0] replaces it.
    if (p.size() > 2 && Laenge(Minus(p.front(), p.back())) == 0) {
        p.pop_back();
        geschlossen = true;
    }
    const std::vector<DxfPunkt> t = Tangenten(p, geschlossen);
    const std::size_t stuecke = geschlossen ? p.size() : p.size() - 1;
    Nurbs s;
    s.p = 3;
    s.knoten = {0, 0, 0, 0};
    for (std::size_t i = 0; i < stuecke; ++i) {
        const std::size_t j = (i + 1) % p.size();
        // Each inner control point lies a third of the chord along its unit tangent, so the
        // tangent's length at both ends of the Bezier piece equals the chord.
        const double l = Laenge(Minus(p[j], p[i])) / 3.0;
        s.punkte.push_back(p[i]);
        s.punkte.push_back(Plus(p[i], t[i], l));
        s.punkte.push_back(Plus(p[j], t[j], -l));
        const auto k = static_cast<double>(i + 1);
        // Every piece boundary gets a triple knot, and the end gets a fourth. For three open fit
        // points this gives 7 control points and the knots 0,0,0,0,1,1,1,2,2,2,2, which is n + p +
        // 1 = 11.
        s.knoten.insert(s.knoten.end(), {k, k, k});
    }
    s.punkte.push_back(p[geschlossen ? 0 : p.size() - 1]);
    s.knoten.push_back(static_cast<double>(stuecke));
    s.gewichte.assign(s.punkte.size(), 1.0);
    return s;
}

Nurbs Kurve(const DxfElement &e)
{
    // With no control points the curve is built from the fit points.
    if (e.scheitel.empty()) {
        return AusPasspunkten(e);
    }
    Nurbs s;
    s.p = e.grad;
    for (const DxfScheitel &k : e.scheitel) {
        s.punkte.push_back({k.x, k.y});
        s.gewichte.push_back(k.bulge);
    }
    s.knoten = e.knoten;
    if (s.knoten.empty()) {
        // Clamped and uniform.
        const int n = static_cast<int>(s.n());
        // Builds the knots as i − p clamped to [0, n − p]. For n = 5 and p = 3 this gives
        // 0,0,0,0,1,2,2,2,2.
        for (int i = 0; i < n + s.p + 1; ++i) {
            s.knoten.push_back(std::clamp(i - s.p, 0, n - s.p));
        }
    }
    return s;
}

// The point at parameter u (de Boor on homogeneous coordinates).
DxfPunkt Auswerten(const Nurbs &s, double u)
{
    const auto p = static_cast<std::size_t>(s.p);
    const std::size_t n = s.n();
    // k is the last knot index within [p, n] whose value is at most u.
    auto k = static_cast<std::size_t>(
        std::upper_bound(s.knoten.begin() + static_cast<std::ptrdiff_t>(p),
                         s.knoten.begin() + static_cast<std::ptrdiff_t>(n) + 1, u)
        - s.knoten.begin() - 1);
    // A u at or beyond the domain's end falls back into the last span.
    k = std::clamp(k, p, n - 1);
    // Steps back over empty spans, for example a repeated end knot when u is the end. This keeps
    // knoten[k] < knoten[k + 1], which makes every divisor in the blending loop below positive,
    // since DxfSplineFehler ensures knoten[p] < knoten[n].
    while (k > p && s.knoten[k] == s.knoten[k + 1]) {
        --k;
    }
    // Works on (w·x, w·y, w), so the rational curve blends like a polynomial one and is divided by
    // w at the end.
    std::vector<std::array<double, 3>> d(p + 1);
    for (std::size_t j = 0; j <= p; ++j) {
        const std::size_t i = k - p + j;
        const double w = s.gewichte[i];
        d[j] = {s.punkte[i].x * w, s.punkte[i].y * w, w};
    }
    for (std::size_t r = 1; r <= p; ++r) {
        // Runs j downward so that d[j − 1] still holds the previous level when d[j] is blended.
        for (std::size_t j = p; j >= r; --j) {
            const std::size_t i = k - p + j;
            const double a = (u - s.knoten[i]) / (s.knoten[i + p - r + 1] - s.knoten[i]);
            for (std::size_t c = 0; c < 3; ++c) {
                d[j][c] = (1.0 - a) * d[j - 1][c] + a * d[j][c];
            }
        }
    }
    return {d[p][0] / d[p][2], d[p][1] / d[p][2]};
}

// The parameters where the curve may have a corner: the ends of its domain and every inner knot
// repeated at least p times.
std::vector<double> Ecken(const Nurbs &s)
{
    const auto p = static_cast<std::size_t>(s.p);
    const double anfang = s.knoten[p];
    const double ende = s.knoten[s.n()];
    std::vector<double> ecken{anfang};
    for (std::size_t i = p + 1; i < s.n();) {
        std::size_t j = i;
        while (j < s.n() && s.knoten[j] == s.knoten[i]) {
            ++j;
        }
        // A knot repeated p or more times leaves the curve at most continuous in position there,
        // so it may turn sharply. The domain's ends are already in the list.
        if (j - i >= p && s.knoten[i] > anfang && s.knoten[i] < ende) {
            ecken.push_back(s.knoten[i]);
        }
        i = j;
    }
    ecken.push_back(ende);
    return ecken;
}

// The knots strictly between a and b, with a and b.
std::vector<double> Spannen(const Nurbs &s, double a, double b)
{
    std::vector<double> grenzen{a};
    for (const double k : s.knoten) {
        // Comparing with the last bound taken skips repeated knots and those at or before a.
        if (k > grenzen.back() && k < b) {
            grenzen.push_back(k);
        }
    }
    grenzen.push_back(b);
    return grenzen;
}

double Drehung(DxfPunkt a, DxfPunkt b)
{
    // The unsigned angle between two directions in degrees, from 0 to 180. For example, (1,0) and
    // (0,1) give 90.
    return std::abs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y)) / Grad;
}

// The points of the smooth piece from a to b, without its first point.
void Stueckpunkte(std::vector<DxfPunkt> &punkte, const Nurbs &s, double a, double b, double gamma,
                  DxfPunkt ende, int proSpanne)
{
    // Fine samples, and how far the tangent has turned at the middle of each chord.
    const std::vector<double> grenzen = Spannen(s, a, b);
    std::vector<double> mitten;
    std::vector<double> gedreht;
    DxfPunkt letzter = Auswerten(s, a);
    DxfPunkt richtung;
    double summe = 0;
    double u0 = a;
    for (std::size_t g = 0; g + 1 < grenzen.size(); ++g) {
        for (int j = 1; j <= proSpanne; ++j) {
            const double u = j == proSpanne
                                 ? grenzen[g + 1]
                                 : grenzen[g] + (grenzen[g + 1] - grenzen[g]) * j / proSpanne;
            const DxfPunkt q = Auswerten(s, u);
            const DxfPunkt sehne = Minus(q, letzter);
            // A sample that does not move is skipped. u0 stays put, so the next chord's midpoint
            // spans the skipped part.
            if (Laenge(sehne) == 0) {
                continue;
            }
            if (!mitten.empty()) {
                summe += Drehung(richtung, sehne);
            }
            mitten.push_back((u0 + u) / 2.0);
            gedreht.push_back(summe);
            richtung = sehne;
            letzter = q;
            u0 = u;
        }
    }
    // Picks the number of steps from the total turn of the tangent. A straight piece turns by 0,
    // and DxfBogenschritte(0, gamma) gives 1, so only the end point is added.
    const int m = mitten.size() < 2 ? 1 : DxfBogenschritte(summe, gamma);
    std::size_t i = 0;
    for (int k = 1; k < m; ++k) {
        // Each new point sits where the cumulative turn reaches an equal share. Its parameter is
        // interpolated between the midpoints of the two chords that bracket that share.
        const double ziel = summe * k / m;
        // Stopping at i + 2 < size keeps gedreht[i + 1] and mitten[i + 1] in range.
        while (i + 2 < gedreht.size() && gedreht[i + 1] < ziel) {
            ++i;
        }
        const double spanne = gedreht[i + 1] - gedreht[i];
        const double f = spanne > 0 ? std::clamp((ziel - gedreht[i]) / spanne, 0.0, 1.0) : 0.0;
        punkte.push_back(Auswerten(s, mitten[i] + f * (mitten[i + 1] - mitten[i])));
    }
    // The caller gives the end, so neighbouring pieces share exactly the same corner point.
    punkte.push_back(ende);
}

// How often the knot at index i repeats from there on.
std::size_t Vielfachheit(const std::vector<double> &k, std::size_t i, bool rueckwaerts)
{
    std::size_t n = 1;
    if (rueckwaerts) {
        // Counts knots equal to k[i] at i and before it.
        while (n <= i && k[i - n] == k[i]) {
            ++n;
        }
    } else {
        while (i + n < k.size() && k[i + n] == k[i]) {
            ++n;
        }
    }
    return n;
}

double Steuerdrehung(const std::vector<DxfPunkt> &p)
{
    double summe = 0;
    DxfPunkt vorige;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const DxfPunkt sehne = Minus(p[i], p[i - 1]);
        if (Laenge(sehne) == 0) {
            continue;
        }
        // The first edge of nonzero length adds no turn, because there is nothing yet to turn
        // from.
        if (Laenge(vorige) > 0) {
            summe += Drehung(vorige, sehne);
        }
        vorige = sehne;
    }
    return summe;
}

} // namespace

std::vector<DxfPunkt> DxfEllipsenpunkte(const DxfElement &e, double gamma)
{
    // Angles are in degrees here. Equal angles give a full ellipse: 30 to 30 gives 0, which
    // becomes 360, and 350 to 10 gives −340, which becomes 20.
    double sweep = std::fmod(e.winkel2 - e.winkel1, 360.0);
    if (sweep <= 1e-12) {
        sweep += 360.0;
    }
    const bool voll = std::abs(sweep - 360.0) < 1e-9;
    // The minor axis: the major one turned anticlockwise (clockwise for a negative ratio).
    const DxfPunkt neben{-e.achse.y * e.verhaeltnis, e.achse.x * e.verhaeltnis};
    auto punkt = [&](double t) {
        return Plus(Plus(e.mitte, e.achse, std::cos(t * Grad)), neben, std::sin(t * Grad));
    };
    const int m = DxfBogenschritte(sweep, gamma);
    std::vector<DxfPunkt> punkte;
    punkte.reserve(static_cast<std::size_t>(m) + 1);
    for (int k = 0; k < m; ++k) {
        punkte.push_back(punkt(e.winkel1 + sweep * k / m));
    }
    // A full ellipse closes on its exact first point. Otherwise the end is computed at winkel2
    // itself, not at the last step.
    punkte.push_back(voll ? punkte.front() : punkt(e.winkel2));
    return punkte;
}

std::vector<DxfPunkt> DxfSplinepunkte(const DxfElement &e, double gamma)
{
    if (!DxfSplineFehler(e).isEmpty()) {
        return {};
    }
    const Nurbs s = Kurve(e);
    const auto p = static_cast<std::size_t>(s.p);
    const std::vector<double> ecken = Ecken(s);
    // Clamped ends are the end control points exactly.
    const bool vorn = Vielfachheit(s.knoten, p, true) > p;
    const bool hinten = Vielfachheit(s.knoten, s.n(), false) > p;
    // n − p is the number of knot spans in the domain, counting empty ones.
    const int proSpanne = Messpunktzahl(s.n() - p);
    std::vector<DxfPunkt> punkte{vorn ? s.punkte.front() : Auswerten(s, ecken.front())};
    for (std::size_t i = 0; i + 1 < ecken.size(); ++i) {
        const bool letztes = i + 2 == ecken.size();
        const DxfPunkt ende = letztes && hinten ? s.punkte.back() : Auswerten(s, ecken[i + 1]);
        Stueckpunkte(punkte, s, ecken[i], ecken[i + 1], gamma, ende, proSpanne);
    }
    return punkte;
}

QString DxfSplineFehler(const DxfElement &e)
{
    if (e.scheitel.empty()) {
        for (const DxfPunkt &q : e.passpunkte) {
            if (!std::isfinite(q.x) || !std::isfinite(q.y)) {
                return QStringLiteral("ein Passpunkt liegt außerhalb des Zahlenbereichs");
            }
        }
        std::size_t verschiedene = 0;
        for (std::size_t i = 0; i < e.passpunkte.size(); ++i) {
            // Counts changes between neighbours rather than distinct values. For example, A, A, B
            // counts 2, which is enough, while A, A counts 1.
            if (i == 0 || Laenge(Minus(e.passpunkte[i], e.passpunkte[i - 1])) > 0) {
                ++verschiedene;
            }
        }
        return verschiedene < 2 ? QStringLiteral("er hat weder Kontrollpunkte noch zwei "
                                                 "verschiedene Passpunkte")
                                : QString();
    }
    const auto n = static_cast<long>(e.scheitel.size());
    if (e.grad < 1 || e.grad > 25) {
        return QStringLiteral("der Grad %1 ist nicht möglich").arg(e.grad);
    }
    if (n < e.grad + 1) {
        return QStringLiteral("%1 Kontrollpunkte sind für den Grad %2 zu wenige")
            .arg(n)
            .arg(e.grad);
    }
    for (const DxfScheitel &k : e.scheitel) {
        // The negated comparison also rejects NaN weights.
        if (!(k.bulge > 0) || !std::isfinite(k.bulge)) {
            return QStringLiteral("ein Gewicht ist nicht positiv");
        }
    }
    if (e.knoten.empty()) {
        return {};
    }
    if (static_cast<long>(e.knoten.size()) != n + e.grad + 1) {
        return QStringLiteral("er hat %1 Knoten statt %2").arg(e.knoten.size()).arg(n + e.grad + 1);
    }
    for (std::size_t i = 0; i < e.knoten.size(); ++i) {
        if (!std::isfinite(e.knoten[i]) || (i > 0 && e.knoten[i] < e.knoten[i - 1])) {
            return QStringLiteral("seine Knoten steigen nicht an");
        }
    }
    const auto p = static_cast<std::size_t>(e.grad);
    // The domain from knoten[p] to knoten[n] must not be empty, since Auswerten relies on a span
    // of positive length within it.
    if (!(e.knoten[p] < e.knoten[static_cast<std::size_t>(n)])) {
        return QStringLiteral("seine Knoten lassen keinen Bereich für die Kurve");
    }
    return {};
}

double DxfKurvenschaetzung(const DxfElement &e, double gamma)
{
    if (e.art == DxfElement::Art::Ellipse) {
        return 1 + DxfBogenschritte(360, gamma);
    }
    if (!DxfSplineFehler(e).isEmpty()) {
        return 0;
    }
    const Nurbs s = Kurve(e);
    // A spline turns no more than its control polygon; every corner adds a piece.
    const auto ecken = static_cast<double>(Ecken(s).size());
    // Adds 10 percent to the control polygon's turn and allows for corner points. For a polygon
    // turn of 180 at gamma 5, this gives 2 + corners + 39.6.
    return 2 + ecken + 1.1 * Steuerdrehung(s.punkte) / gamma;
}

DxfAbbildung DxfNacheinander(const DxfAbbildung &a, const DxfAbbildung &b)
{
    // Six-entry affine maps, row by row: x' = m0·x + m1·y + m2 and y' = m3·x + m4·y + m5. The
    // result applies a first, then b. For example, a shifting by (1,0) and then b scaling by 2
    // maps (0,0) to (2,0).
    return {b[0] * a[0] + b[1] * a[3], b[0] * a[1] + b[1] * a[4], b[0] * a[2] + b[1] * a[5] + b[2],
            b[3] * a[0] + b[4] * a[3], b[3] * a[1] + b[4] * a[4], b[3] * a[2] + b[4] * a[5] + b[5]};
}

void DxfAbbilden(std::vector<DxfPunkt> &punkte, const DxfAbbildung &abbildung)
{
    // An exact match with the identity skips the loop.
    if (abbildung == DxfIdentitaet) {
        return;
    }
    const DxfAbbildung &m = abbildung;
    for (DxfPunkt &q : punkte) {
        q = {m[0] * q.x + m[1] * q.y + m[2], m[3] * q.x + m[4] * q.y + m[5]};
    }
}
