// The picture of the extended values: outline, centroid, shear centre, plastic neutral axes and
// a stress as a colour map.
#include "ErweitertBild.h"

#include <algorithm>
#include <array>
#include <cmath>

const QString NetzZuFeinText =
    QStringLiteral("Netz nicht gezeigt: die Elemente sind bei dieser Größe zu klein; "
                   "Vergrößern zeigt es.");

namespace {

const QColor Schwarz(0, 0, 0);
// Mid-grey, half transparent: visible over both ends of the colour scale without hiding it.
const QColor Netzfarbe(128, 128, 128, 110);
// The light halo behind a label, so that it reads over the colour map and the lines.
const QColor Hof(255, 255, 255, 215);
const QColor Weiss(255, 255, 255);

// Mesh lines are drawn when the typical element is at least this many text lines across (about
// six pixels on the screen); smaller ones would fill the picture with grey.
constexpr double NetzMindestZeilen = 0.5;
// A cell of the smooth colour map is about this many text lines across (some four pixels).
constexpr double ZellenZeilen = 0.35;
constexpr int HoechsteTeilung = 8;

// Section coordinates (y to the right, z upwards) to the surface (y downwards), to scale.
struct Abbildung {
    double m = 1;
    double x0 = 0;
    double y0 = 0;
    double ymin = 0;
    double zmin = 0;

    double X(double y) const { return x0 + m * (y - ymin); }
    double Y(double z) const { return y0 - m * (z - zmin); }
    QPointF P(const Punkt2 &p) const { return {X(p.y), Y(p.z)}; }
};

struct Grenzen {
    double ymin = 0;
    double ymax = 0;
    double zmin = 0;
    double zmax = 0;
};

// Height of a text line in the current unit, from the width of a capital M (about 0.7 of the
// line spacing in the faces used here), since the surface has no text height.
double Zeilenhoehe(const Zeichenflaeche &flaeche)
{
    return flaeche.TextWidth(QStringLiteral("M")) * 1.45;
}

void Text(Zeichenflaeche &flaeche, double x, double y, const QString &text)
{
    flaeche.CurrentX(x);
    flaeche.CurrentY(y);
    flaeche.Print(text, false);
}

void Rechteck(Zeichenflaeche &flaeche, const QRectF &r, const QColor &farbe)
{
    if (r.width() > 0 && r.height() > 0) {
        flaeche.Polygon(QPolygonF(r), farbe);
    }
}

// A label with its top left at (x, y), moved as little as needed to lie wholly inside `sicht`,
// on a light halo.
void Beschriftung(Zeichenflaeche &flaeche, double x, double y, const QString &text,
                  const QRectF &sicht)
{
    const double zeile = Zeilenhoehe(flaeche);
    const double rand = zeile * 0.15;
    const double breite = flaeche.TextWidth(text);
    x = std::clamp(x, sicht.left() + rand,
                   std::max(sicht.left() + rand, sicht.right() - breite - rand));
    y = std::clamp(y, sicht.top() + rand,
                   std::max(sicht.top() + rand, sicht.bottom() - zeile - rand));
    Rechteck(flaeche, QRectF(x - rand, y, breite + 2 * rand, zeile), Hof);
    Text(flaeche, x, y, text);
}

bool Knoten(const ErweiterteWerte &w, const Bildfeld &feld, const std::array<int, 6> &dreieck,
            std::array<Punkt2, 3> &ecken, std::array<double, 6> &werte)
{
    for (std::size_t k = 0; k < 6; ++k) {
        const int i = dreieck.at(k);
        if (i < 0 || static_cast<std::size_t>(i) >= w.netz.knoten.size()
            || static_cast<std::size_t>(i) >= feld.werte.size()) {
            return false;
        }
        if (k < 3) {
            ecken.at(k) = w.netz.knoten[static_cast<std::size_t>(i)];
        }
        werte.at(k) = feld.werte[static_cast<std::size_t>(i)];
    }
    return true;
}

// The stress at barycentric coordinates (l0, l1, l2) of a six-node triangle, quadratic as the
// elements' shape functions (corners 0..2, then the mid-side nodes of 0-1, 1-2, 2-0).
double Quadratisch(const std::array<double, 6> &t, double l0, double l1, double l2)
{
    return t[0] * l0 * (2 * l0 - 1) + t[1] * l1 * (2 * l1 - 1) + t[2] * l2 * (2 * l2 - 1)
           + 4 * (t[3] * l0 * l1 + t[4] * l1 * l2 + t[5] * l2 * l0);
}

double Laengste(const std::array<QPointF, 3> &p)
{
    double d = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const QPointF s = p.at(k) - p.at((k + 1) % 3);
        d = std::max(d, std::hypot(s.x(), s.y()));
    }
    return d;
}

// One element of the colour map, cut into n x n straight cells, each in the colour of the
// quadratic stress at its centre: smooth within the element however large it is drawn.
void Element(Zeichenflaeche &flaeche, const std::array<QPointF, 3> &p,
             const std::array<double, 6> &werte, int n, const Farbskala &skala)
{
    const auto punkt = [&](int i, int j) {
        const double l1 = static_cast<double>(i) / n;
        const double l2 = static_cast<double>(j) / n;
        return p[0] * (1 - l1 - l2) + p[1] * l1 + p[2] * l2;
    };
    // A cell by its corners on the grid of n steps along the edges 0-1 (i) and 0-2 (j).
    const auto zelle = [&](const std::array<int, 6> &e) {
        QPolygonF ecken;
        for (std::size_t k = 0; k < 6; k += 2) {
            ecken << punkt(e.at(k), e.at(k + 1));
        }
        const double l1 = (e[0] + e[2] + e[4]) / (3.0 * n);
        const double l2 = (e[1] + e[3] + e[5]) / (3.0 * n);
        flaeche.Polygon(ecken, Viridis(skala.anteil(Quadratisch(werte, 1 - l1 - l2, l1, l2))));
    };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; i + j < n; ++j) {
            zelle({i, j, i + 1, j, i, j + 1});
            if (i + j + 1 < n) {
                zelle({i + 1, j, i + 1, j + 1, i, j + 1});
            }
        }
    }
}

// The colour map over the elements that reach into `sicht`.
void Farbkarte(const ErweiterteWerte &w, const Bildfeld &feld, Zeichenflaeche &flaeche,
               const Abbildung &a, const QRectF &sicht, double zeile)
{
    std::array<Punkt2, 3> ecken;
    std::array<double, 6> werte{};
    for (const auto &dreieck : w.netz.dreiecke) {
        if (!Knoten(w, feld, dreieck, ecken, werte)) {
            continue;
        }
        const std::array<QPointF, 3> p{a.P(ecken[0]), a.P(ecken[1]), a.P(ecken[2])};
        if (!QPolygonF({p[0], p[1], p[2]}).boundingRect().intersects(sicht)) {
            continue;
        }
        const int n = std::clamp(static_cast<int>(std::ceil(Laengste(p) / (ZellenZeilen * zeile))),
                                 1, HoechsteTeilung);
        Element(flaeche, p, werte, n, feld.skala);
    }
}

// The typical drawn size of an element: the median of their longest edges.
double Elementgroesse(const ErweiterteWerte &w, const Abbildung &a)
{
    std::vector<double> groessen;
    groessen.reserve(w.netz.dreiecke.size());
    for (const auto &dreieck : w.netz.dreiecke) {
        std::array<QPointF, 3> p;
        bool gut = true;
        for (std::size_t k = 0; k < 3; ++k) {
            const int i = dreieck.at(k);
            gut = gut && i >= 0 && static_cast<std::size_t>(i) < w.netz.knoten.size();
            if (gut) {
                p.at(k) = a.P(w.netz.knoten[static_cast<std::size_t>(i)]);
            }
        }
        if (gut) {
            groessen.push_back(Laengste(p));
        }
    }
    if (groessen.empty()) {
        return 0;
    }
    const auto mitte = groessen.begin() + static_cast<std::ptrdiff_t>(groessen.size() / 2);
    std::nth_element(groessen.begin(), mitte, groessen.end());
    return *mitte;
}

void Netz(const ErweiterteWerte &w, Zeichenflaeche &flaeche, const Abbildung &a,
          const QRectF &sicht)
{
    const auto &knoten = w.netz.knoten;
    for (const auto &dreieck : w.netz.dreiecke) {
        for (int k = 0; k < 3; ++k) {
            const int i = dreieck.at(static_cast<std::size_t>(k));
            const int j = dreieck.at(static_cast<std::size_t>((k + 1) % 3));
            if (i < 0 || j < 0 || static_cast<std::size_t>(std::max(i, j)) >= knoten.size()) {
                continue;
            }
            const QPointF p = a.P(knoten[static_cast<std::size_t>(i)]);
            const QPointF q = a.P(knoten[static_cast<std::size_t>(j)]);
            // The box of the line, which may have no width or height, overlaps the view.
            if (std::max(p.x(), q.x()) >= sicht.left() && std::min(p.x(), q.x()) <= sicht.right()
                && std::max(p.y(), q.y()) >= sicht.top()
                && std::min(p.y(), q.y()) <= sicht.bottom()) {
                flaeche.Line(p.x(), p.y(), q.x(), q.y(), Netzfarbe);
            }
        }
    }
}

// A point of the section marked with a small circle (the shear centre with a cross).
void Marke(Zeichenflaeche &flaeche, QPointF ort, double r, bool schubmittelpunkt)
{
    flaeche.Circle(ort.x(), ort.y(), r);
    if (schubmittelpunkt) {
        flaeche.Line(ort.x() - 1.6 * r, ort.y(), ort.x() + 1.6 * r, ort.y(), Schwarz);
        flaeche.Line(ort.x(), ort.y() - 1.6 * r, ort.x(), ort.y() + 1.6 * r, Schwarz);
    }
}

std::optional<Grenzen> GrenzenDerUmrisse(const ErweiterteWerte &w)
{
    std::optional<Grenzen> g;
    for (const auto &schleife : w.umrisse) {
        for (const Punkt2 &p : schleife) {
            if (!g) {
                g = Grenzen{p.y, p.y, p.z, p.z};
            }
            g->ymin = std::min(g->ymin, p.y);
            g->ymax = std::max(g->ymax, p.y);
            g->zmin = std::min(g->zmin, p.z);
            g->zmax = std::max(g->zmax, p.z);
        }
    }
    if (g && (!(g->ymax > g->ymin) || !(g->zmax > g->zmin))) {
        return std::nullopt; // nothing to draw to scale
    }
    return g;
}

// The section fitted into `inhalt`, centred, then through the view (a scale and a shift).
Abbildung Einpassen(const Grenzen &g, const QRectF &inhalt, const QTransform &ansicht)
{
    Abbildung a;
    a.m = std::min(inhalt.width() / (g.ymax - g.ymin), inhalt.height() / (g.zmax - g.zmin));
    a.ymin = g.ymin;
    a.zmin = g.zmin;
    a.x0 = inhalt.left() + (inhalt.width() - a.m * (g.ymax - g.ymin)) / 2;
    a.y0 = inhalt.bottom() - (inhalt.height() - a.m * (g.zmax - g.zmin)) / 2;
    const QPointF ursprung = ansicht.map(QPointF(a.x0, a.y0));
    const double s = std::hypot(ansicht.m11(), ansicht.m12());
    if (s > 0 && std::isfinite(s) && std::isfinite(ursprung.x()) && std::isfinite(ursprung.y())) {
        a.m *= s;
        a.x0 = ursprung.x();
        a.y0 = ursprung.y();
    }
    return a;
}

// Outline, plastic neutral axes and the marks of centroid and shear centre.
void Linien(const ErweiterteWerte &w, Zeichenflaeche &flaeche, const Abbildung &a, const Grenzen &g,
            double ueber, double r)
{
    for (const auto &schleife : w.umrisse) {
        for (std::size_t i = 0; i < schleife.size(); ++i) {
            const QPointF p = a.P(schleife[i]);
            const QPointF q = a.P(schleife[(i + 1) % schleife.size()]);
            flaeche.Line(p.x(), p.y(), q.x(), q.y(), Schwarz);
        }
    }
    flaeche.DrawStyle(1);
    flaeche.Line(a.X(g.ymin - ueber), a.Y(w.zpl), a.X(g.ymax + ueber), a.Y(w.zpl), Schwarz);
    flaeche.Line(a.X(w.ypl), a.Y(g.zmin - ueber), a.X(w.ypl), a.Y(g.zmax + ueber), Schwarz);
    flaeche.DrawStyle(0);
    Marke(flaeche, a.P({w.ys, w.zs}), r, false);
    if (w.yM && w.zM) {
        Marke(flaeche, a.P({*w.yM, *w.zM}), r, true);
    }
}

// The labels zpl, ypl, S and M beside what they name, inside `sicht`. A label whose line or point
// lies outside the view is left out with it.
void Beschriftungen(const ErweiterteWerte &w, Zeichenflaeche &flaeche, const Abbildung &a,
                    const Grenzen &g, double ueber, double r, const QRectF &sicht)
{
    const double zeile = Zeilenhoehe(flaeche);
    const double zplY = a.Y(w.zpl);
    if (zplY >= sicht.top() && zplY <= sicht.bottom() && a.X(g.ymax + ueber) >= sicht.left()
        && a.X(g.ymin - ueber) <= sicht.right()) {
        Beschriftung(flaeche, a.X(g.ymax + ueber) + zeile * 0.3, zplY - zeile / 2,
                     QStringLiteral("zpl"), sicht);
    }
    const double yplX = a.X(w.ypl);
    if (yplX >= sicht.left() && yplX <= sicht.right() && a.Y(g.zmin - ueber) >= sicht.top()
        && a.Y(g.zmax + ueber) <= sicht.bottom()) {
        const QString ypl = QStringLiteral("ypl");
        Beschriftung(flaeche, yplX - flaeche.TextWidth(ypl) / 2, a.Y(g.zmin - ueber) + zeile * 0.1,
                     ypl, sicht);
    }
    // The centroid's label above left, the shear centre's below right, so that both read where
    // the points coincide.
    const QPointF s = a.P({w.ys, w.zs});
    if (sicht.contains(s)) {
        const QString name = QStringLiteral("S");
        Beschriftung(flaeche, s.x() - 1.5 * r - flaeche.TextWidth(name), s.y() - 1.2 * r - zeile,
                     name, sicht);
    }
    if (w.yM && w.zM) {
        const QPointF m = a.P({*w.yM, *w.zM});
        if (sicht.contains(m)) {
            Beschriftung(flaeche, m.x() + 1.5 * r, m.y() + 1.2 * r, QStringLiteral("M"), sicht);
        }
    }
}

// White over what a zoomed section drew outside its view, within the picture's rectangle.
void Abdecken(Zeichenflaeche &flaeche, const QRectF &bereich, const QRectF &sicht)
{
    Rechteck(flaeche,
             QRectF(bereich.left(), bereich.top(), bereich.width(), sicht.top() - bereich.top()),
             Weiss);
    Rechteck(
        flaeche,
        QRectF(bereich.left(), sicht.bottom(), bereich.width(), bereich.bottom() - sicht.bottom()),
        Weiss);
    Rechteck(flaeche,
             QRectF(bereich.left(), sicht.top(), sicht.left() - bereich.left(), sicht.height()),
             Weiss);
    Rechteck(flaeche,
             QRectF(sicht.right(), sicht.top(), bereich.right() - sicht.right(), sicht.height()),
             Weiss);
}

// The place of the largest value: a small diamond, and its label above right of it, when it lies
// in the view.
void Maximum(const Bildfeld &feld, Zeichenflaeche &flaeche, const Abbildung &a, double r,
             const QRectF &sicht, bool beschriften)
{
    if (!feld.maxOrt || !feld.skala.gueltig()) {
        return;
    }
    const QPointF o = a.P(*feld.maxOrt);
    if (!sicht.contains(o)) {
        return;
    }
    if (!beschriften) {
        const double d = 1.8 * r;
        const QPointF ecken[4] = {
            {o.x() + d, o.y()}, {o.x(), o.y() - d}, {o.x() - d, o.y()}, {o.x(), o.y() + d}};
        for (int k = 0; k < 4; ++k) {
            const QPointF p = ecken[k];
            const QPointF q = ecken[(k + 1) % 4];
            flaeche.Line(p.x(), p.y(), q.x(), q.y(), Schwarz);
        }
        return;
    }
    const double zeile = Zeilenhoehe(flaeche);
    Beschriftung(flaeche, o.x() + 2 * r, o.y() - 2 * r - zeile, feld.maxText, sicht);
}

} // namespace

void ErweitertZeichnen(const ErweiterteWerte &w, const Bildfeld &feld, Zeichenflaeche &flaeche,
                       const QRectF &bereich, bool netz, const QTransform &ansicht)
{
    flaeche.DrawStyle(0);
    const double zeile = Zeilenhoehe(flaeche);
    if (!w.gueltig) {
        Text(flaeche, bereich.left(), bereich.top(), w.meldung);
        return;
    }
    const std::optional<Grenzen> g = GrenzenDerUmrisse(w);
    if (!g) {
        return;
    }

    // The colour bar takes the right edge, below room for its heading; the section's view the
    // rest, and the whole section fits inside it with room for the axes' ends and labels.
    const bool karte = feld.skala.gueltig() && !w.netz.dreiecke.empty()
                       && feld.werte.size() >= w.netz.knoten.size();
    const double balkenBreite = std::max(bereich.width() * 0.03, zeile * 0.8);
    const double spalte = karte ? FarbbalkenBreite(flaeche, feld.skala, balkenBreite) : 0.0;
    const QRectF balken(bereich.right() - spalte, bereich.top() + 3 * zeile, balkenBreite,
                        std::max(bereich.height() - 4 * zeile, zeile));
    const QRectF sicht(bereich.left(), bereich.top(),
                       std::max(bereich.width() - spalte - zeile, zeile), bereich.height());
    const QRectF inhalt = sicht.adjusted(2 * zeile, 2 * zeile, -3 * zeile, -2 * zeile);
    const Abbildung a = Einpassen(*g, inhalt.isValid() ? inhalt : sicht, ansicht);

    if (karte) {
        Farbkarte(w, feld, flaeche, a, sicht, zeile);
    }
    const bool netzLesbar = Elementgroesse(w, a) >= NetzMindestZeilen * zeile;
    if (netz && netzLesbar) {
        Netz(w, flaeche, a, sicht);
    }
    const double ueber = 0.04 * std::max(g->ymax - g->ymin, g->zmax - g->zmin);
    const double r = zeile * 0.25;
    Linien(w, flaeche, a, *g, ueber, r);
    if (karte) {
        Maximum(feld, flaeche, a, r, sicht, false);
    }
    Abdecken(flaeche, bereich, sicht);
    Beschriftungen(w, flaeche, a, *g, ueber, r, sicht);
    if (karte) {
        Maximum(feld, flaeche, a, r, sicht, true);
    }
    if (netz && !netzLesbar) {
        Beschriftung(flaeche, sicht.left(), sicht.bottom(), NetzZuFeinText, sicht);
    }
    if (!karte && !feld.hinweis.isEmpty()) {
        Beschriftung(flaeche, sicht.left(), sicht.top(), feld.hinweis, sicht);
    }
    if (karte) {
        FarbbalkenZeichnen(flaeche, balken, feld.skala, zeile);
    }
}

void ErweitertZeichnen(const ErweiterteWerte &w, Zeichenflaeche &flaeche, const QRectF &bereich,
                       const QString &einheit, bool netz, const QTransform &ansicht)
{
    ErweitertZeichnen(w, TorsionsBildfeld(w, einheit), flaeche, bereich, netz, ansicht);
}
