// A plot of one interaction curve of the plastic resistance, with the load and its limit point.
#include "Interaktionsbild.h"

#include "Achsenteilung.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

const QString LastpunktText = QStringLiteral("Last");
const QString GrenzpunktText = QStringLiteral("Grenze");

namespace {

const QColor Schwarz(0, 0, 0);
const QColor Gitter(215, 215, 215);
const QColor Kurvenfarbe(0, 70, 160);
const QColor Lastfarbe(200, 0, 0);
const QColor Hof(255, 255, 255, 215);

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

// The plot's values to the surface (y upwards to y downwards).
struct Skala {
    Achsenteilung x;
    Achsenteilung y;
    QRectF feld;

    QPointF P(QPointF w) const
    {
        return {feld.left() + (w.x() - x.von) / (x.bis - x.von) * feld.width(),
                feld.bottom() - (w.y() - y.von) / (y.bis - y.von) * feld.height()};
    }
};

// The range of everything drawn, with a little room around the curve.
QRectF Wertebereich(const Interaktionsdiagramm &d)
{
    double xmin = 0;
    double xmax = 0;
    double ymin = 0;
    double ymax = 0;
    const auto dazu = [&](QPointF p) {
        if (std::isfinite(p.x()) && std::isfinite(p.y())) {
            xmin = std::min(xmin, p.x());
            xmax = std::max(xmax, p.x());
            ymin = std::min(ymin, p.y());
            ymax = std::max(ymax, p.y());
        }
    };
    for (const QPointF &p : d.kurve) {
        dazu(p);
    }
    for (const auto &p : {d.last, d.grenze}) {
        if (p) {
            dazu(*p);
        }
    }
    const double rx = 0.04 * (xmax - xmin);
    const double ry = 0.04 * (ymax - ymin);
    return {QPointF(xmin - rx, ymin - ry), QPointF(xmax + rx, ymax + ry)};
}

// Frame, grid, round values and the axes through the origin.
void Achsen(const Interaktionsdiagramm &d, Zeichenflaeche &flaeche, const Skala &s, double zeile)
{
    const QRectF &f = s.feld;
    for (const double wert : s.x.werte) {
        const double x = s.P({wert, s.y.von}).x();
        flaeche.Line(x, f.top(), x, f.bottom(), wert == 0 ? Schwarz : Gitter);
        const QString text = s.x.text(wert);
        Text(flaeche, x - flaeche.TextWidth(text) / 2, f.bottom() + 0.2 * zeile, text);
    }
    for (const double wert : s.y.werte) {
        const double y = s.P({s.x.von, wert}).y();
        flaeche.Line(f.left(), y, f.right(), y, wert == 0 ? Schwarz : Gitter);
        const QString text = s.y.text(wert);
        Text(flaeche, f.left() - 0.3 * zeile - flaeche.TextWidth(text), y - zeile / 2, text);
    }
    flaeche.Line(f.left(), f.top(), f.right(), f.top(), Schwarz);
    flaeche.Line(f.right(), f.top(), f.right(), f.bottom(), Schwarz);
    flaeche.Line(f.right(), f.bottom(), f.left(), f.bottom(), Schwarz);
    flaeche.Line(f.left(), f.bottom(), f.left(), f.top(), Schwarz);
    const QString nameX = d.nameX + QStringLiteral(" in ") + s.x.einheit(d.einheitX);
    Text(flaeche, f.right() - flaeche.TextWidth(nameX), f.bottom() + 1.2 * zeile, nameX);
    const QString nameY = d.nameY + QStringLiteral(" in ") + s.y.einheit(d.einheitY);
    Text(flaeche, f.left(), f.top() - 1.1 * zeile, nameY);
}

// A label beside a point, above right of it, kept inside the field, on a light halo.
void Beschriftung(Zeichenflaeche &flaeche, QPointF ort, const QString &text, const QRectF &feld,
                  double zeile, bool unten)
{
    const double breite = flaeche.TextWidth(text);
    const double rand = 0.15 * zeile;
    double x = ort.x() + 0.5 * zeile;
    double y = unten ? ort.y() + 0.3 * zeile : ort.y() - 1.3 * zeile;
    if (x + breite + rand > feld.right()) {
        x = ort.x() - 0.5 * zeile - breite;
    }
    x = std::clamp(x, feld.left() + rand,
                   std::max(feld.left() + rand, feld.right() - breite - rand));
    y = std::clamp(y, feld.top() + rand, std::max(feld.top() + rand, feld.bottom() - zeile - rand));
    flaeche.Polygon(QPolygonF(QRectF(x - rand, y, breite + 2 * rand, zeile)), Hof);
    Text(flaeche, x, y, text);
}

void Kurve(const Interaktionsdiagramm &d, Zeichenflaeche &flaeche, const Skala &s)
{
    for (std::size_t i = 0; i < d.kurve.size(); ++i) {
        const QPointF a = s.P(d.kurve[i]);
        const QPointF b = s.P(d.kurve[(i + 1) % d.kurve.size()]);
        flaeche.Line(a.x(), a.y(), b.x(), b.y(), Kurvenfarbe);
    }
}

// The ray from the origin through the load to whichever of load and limit lies farther out,
// the load as a filled square, the limit as a circle with a cross.
void Punkte(const Interaktionsdiagramm &d, Zeichenflaeche &flaeche, const Skala &s, double zeile)
{
    const QPointF null = s.P({0, 0});
    const double r = 0.3 * zeile;
    std::optional<QPointF> last;
    std::optional<QPointF> grenze;
    if (d.last && (d.last->x() != 0 || d.last->y() != 0)) {
        last = s.P(*d.last);
    }
    if (d.grenze) {
        grenze = s.P(*d.grenze);
    }
    if (last) {
        QPointF ende = *last;
        if (grenze
            && std::hypot(grenze->x() - null.x(), grenze->y() - null.y())
                   > std::hypot(ende.x() - null.x(), ende.y() - null.y())) {
            ende = *grenze;
        }
        flaeche.DrawStyle(1);
        flaeche.Line(null.x(), null.y(), ende.x(), ende.y(), Lastfarbe);
        flaeche.DrawStyle(0);
    }
    if (grenze) {
        flaeche.Circle(grenze->x(), grenze->y(), r);
        flaeche.Line(grenze->x() - r, grenze->y(), grenze->x() + r, grenze->y(), Schwarz);
        flaeche.Line(grenze->x(), grenze->y() - r, grenze->x(), grenze->y() + r, Schwarz);
    }
    if (d.last) {
        const QPointF p = last.value_or(null);
        flaeche.Polygon(QPolygonF(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r)), Lastfarbe);
    }
    // The label of the point nearer the origin below it, so that close points keep both readable.
    const bool lastInnen = !grenze || !last
                           || std::hypot(last->x() - null.x(), last->y() - null.y())
                                  <= std::hypot(grenze->x() - null.x(), grenze->y() - null.y());
    if (d.last) {
        Beschriftung(flaeche, last.value_or(null), LastpunktText, s.feld, zeile, lastInnen);
    }
    if (grenze) {
        Beschriftung(flaeche, *grenze, GrenzpunktText, s.feld, zeile, !lastInnen);
    }
}

} // namespace

void InteraktionZeichnen(const Interaktionsdiagramm &d, Zeichenflaeche &flaeche,
                         const QRectF &bereich)
{
    flaeche.DrawStyle(0);
    const double zeile = Zeilenhoehe(flaeche);
    flaeche.FontBold(true);
    Text(flaeche, bereich.left(), bereich.top(), d.titel);
    flaeche.FontBold(false);
    if (d.kurve.size() < 3) {
        Text(flaeche, bereich.left(), bereich.top() + 1.5 * zeile, d.meldung);
        return;
    }
    const QRectF werte = Wertebereich(d);
    Skala s;
    s.x = RundeAchse(werte.left(), werte.right(), 6);
    s.y = RundeAchse(werte.top(), werte.bottom(), 7);
    double links = 0;
    for (const double wert : s.y.werte) {
        links = std::max(links, flaeche.TextWidth(s.y.text(wert)));
    }
    s.feld = QRectF(QPointF(bereich.left() + links + 0.6 * zeile, bereich.top() + 2.6 * zeile),
                    QPointF(bereich.right() - 0.5 * flaeche.TextWidth(s.x.text(s.x.bis)),
                            bereich.bottom() - 2.4 * zeile));
    if (!(s.feld.width() > zeile && s.feld.height() > zeile)) {
        return; // no room for a plot
    }
    Achsen(d, flaeche, s, zeile);
    Kurve(d, flaeche, s);
    Punkte(d, flaeche, s, zeile);
}
