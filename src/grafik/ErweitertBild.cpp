// The picture of the extended values: outline, centroid, shear centre, plastic neutral axes and
// the torsion shear stress of a unit torque as a colour map.
#include "ErweitertBild.h"

#include "Anzeigezahl.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QColor Schwarz(0, 0, 0);
// Mid-grey, half transparent: visible over both ends of the colour scale without hiding it.
const QColor Netzfarbe(128, 128, 128, 110);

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

// The colour map: every six-node triangle as its four straight sub-triangles, each in the colour
// of the mean stress of its corners.
void Farbkarte(const ErweiterteWerte &w, Zeichenflaeche &flaeche, const Abbildung &a,
               double tauGrenze)
{
    static constexpr std::array<std::array<int, 3>, 4> Teile{
        {{0, 3, 5}, {3, 1, 4}, {5, 4, 2}, {3, 4, 5}}};
    const auto &knoten = w.netz.knoten;
    for (const auto &dreieck : w.netz.dreiecke) {
        for (const auto &teil : Teile) {
            QPolygonF ecken;
            double summe = 0;
            bool gut = true;
            for (const int k : teil) {
                const int i = dreieck.at(static_cast<std::size_t>(k));
                if (i < 0 || static_cast<std::size_t>(i) >= knoten.size()
                    || static_cast<std::size_t>(i) >= w.tau.size()) {
                    gut = false;
                    break;
                }
                ecken << a.P(knoten[static_cast<std::size_t>(i)]);
                summe += w.tau[static_cast<std::size_t>(i)];
            }
            if (gut) {
                flaeche.Polygon(ecken, Viridis(summe / 3.0 / tauGrenze));
            }
        }
    }
}

void Netz(const ErweiterteWerte &w, Zeichenflaeche &flaeche, const Abbildung &a)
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
            flaeche.Line(p.x(), p.y(), q.x(), q.y(), Netzfarbe);
        }
    }
}

// A point of the section marked with a small circle and labelled beside it: the centroid's label
// above left, the shear centre's below right, so that both read where the points coincide.
void Marke(Zeichenflaeche &flaeche, QPointF ort, double r, const QString &name,
           bool schubmittelpunkt)
{
    flaeche.Circle(ort.x(), ort.y(), r);
    const double zeile = Zeilenhoehe(flaeche);
    if (schubmittelpunkt) {
        flaeche.Line(ort.x() - 1.6 * r, ort.y(), ort.x() + 1.6 * r, ort.y(), Schwarz);
        flaeche.Line(ort.x(), ort.y() - 1.6 * r, ort.x(), ort.y() + 1.6 * r, Schwarz);
        Text(flaeche, ort.x() + 1.5 * r, ort.y() + 1.2 * r, name);
    } else {
        Text(flaeche, ort.x() - 1.5 * r - flaeche.TextWidth(name), ort.y() - 1.2 * r - zeile, name);
    }
}

// A value of the colour bar: all values with the decimals that show the top one to four digits,
// so that the column reads evenly; exponent form only for extreme scales.
QString Balkenzahl(double wert, double grenze)
{
    if (wert == 0) {
        return QStringLiteral("0");
    }
    if (grenze < 1e-4 || grenze >= 1e6) {
        return Anzeigezahl(wert, 4);
    }
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    const int stellen = std::clamp(3 - static_cast<int>(std::floor(std::log10(grenze))), 0, 7);
    return ort.toString(wert, 'f', stellen);
}

// The colour bar from 0 (bottom) to tauGrenze (top), with five values beside it.
void Farbbalken(Zeichenflaeche &flaeche, const QRectF &balken, double tauGrenze,
                const QString &einheit)
{
    constexpr int Stufen = 64;
    const double hoehe = balken.height() / Stufen;
    for (int i = 0; i < Stufen; ++i) {
        const double unten = balken.bottom() - i * hoehe;
        QPolygonF streifen;
        streifen << QPointF(balken.left(), unten) << QPointF(balken.right(), unten)
                 << QPointF(balken.right(), unten - hoehe) << QPointF(balken.left(), unten - hoehe);
        flaeche.Polygon(streifen, Viridis((i + 0.5) / Stufen));
    }
    flaeche.Line(balken.left(), balken.top(), balken.right(), balken.top(), Schwarz);
    flaeche.Line(balken.right(), balken.top(), balken.right(), balken.bottom(), Schwarz);
    flaeche.Line(balken.right(), balken.bottom(), balken.left(), balken.bottom(), Schwarz);
    flaeche.Line(balken.left(), balken.bottom(), balken.left(), balken.top(), Schwarz);
    const double zeile = Zeilenhoehe(flaeche);
    for (int i = 0; i <= 4; ++i) {
        const double y = balken.bottom() - i * balken.height() / 4;
        flaeche.Line(balken.right(), y, balken.right() + balken.width() / 3, y, Schwarz);
        Text(flaeche, balken.right() + balken.width() / 2, y - zeile / 2,
             Balkenzahl(tauGrenze * i / 4, tauGrenze));
    }
    Text(flaeche, balken.left(), balken.top() - 2.6 * zeile, QStringLiteral("τ bei Mt = 1"));
    Text(flaeche, balken.left(), balken.top() - 1.6 * zeile,
         QStringLiteral("in 1/") + einheit + QStringLiteral("3"));
}

} // namespace

QColor Viridis(double anteil)
{
    // The scale at nine equal steps; between them linear in sRGB, which stays within a fraction
    // of a step of the full table.
    static constexpr std::array<std::array<int, 3>, 9> Stufen{{{0x44, 0x01, 0x54},
                                                               {0x47, 0x2c, 0x7a},
                                                               {0x3b, 0x51, 0x8b},
                                                               {0x2c, 0x71, 0x8e},
                                                               {0x21, 0x90, 0x8d},
                                                               {0x27, 0xad, 0x81},
                                                               {0x5c, 0xc8, 0x63},
                                                               {0xaa, 0xdc, 0x32},
                                                               {0xfd, 0xe7, 0x25}}};
    const double t = std::isfinite(anteil) ? std::clamp(anteil, 0.0, 1.0) * 8.0 : 0.0;
    const std::size_t i = std::min(static_cast<std::size_t>(t), std::size_t{7});
    const double f = t - static_cast<double>(i);
    const auto mischen = [&](std::size_t k) {
        return static_cast<int>(
            std::lround(Stufen.at(i).at(k) * (1 - f) + Stufen.at(i + 1).at(k) * f));
    };
    return {mischen(0), mischen(1), mischen(2)};
}

void ErweitertZeichnen(const ErweiterteWerte &w, Zeichenflaeche &flaeche, const QRectF &bereich,
                       const QString &einheit, bool netz)
{
    flaeche.DrawStyle(0);
    const double zeile = Zeilenhoehe(flaeche);
    if (!w.gueltig) {
        Text(flaeche, bereich.left(), bereich.top(), w.meldung);
        return;
    }

    double ymin = 0;
    double ymax = 0;
    double zmin = 0;
    double zmax = 0;
    bool erster = true;
    for (const auto &schleife : w.umrisse) {
        for (const Punkt2 &p : schleife) {
            ymin = erster ? p.y : std::min(ymin, p.y);
            ymax = erster ? p.y : std::max(ymax, p.y);
            zmin = erster ? p.z : std::min(zmin, p.z);
            zmax = erster ? p.z : std::max(zmax, p.z);
            erster = false;
        }
    }
    if (erster || !(ymax > ymin) || !(zmax > zmin)) {
        return; // nothing to draw to scale
    }

    // The colour bar takes the right edge; the section fills the rest, centred, below room for
    // the bar's heading.
    const double balkenBreite = std::max(bereich.width() * 0.03, zeile * 0.8);
    const double beschriftung = flaeche.TextWidth(QStringLiteral("0,0000e-00")) + balkenBreite;
    const QRectF balken(bereich.right() - beschriftung - balkenBreite, bereich.top() + 3 * zeile,
                        balkenBreite, std::max(bereich.height() - 4 * zeile, zeile));
    const QRectF feld(bereich.left() + 2 * zeile, bereich.top() + 2.5 * zeile,
                      std::max(balken.left() - bereich.left() - 5 * zeile, zeile),
                      std::max(bereich.height() - 5 * zeile, zeile));
    Abbildung a;
    a.m = std::min(feld.width() / (ymax - ymin), feld.height() / (zmax - zmin));
    a.ymin = ymin;
    a.zmin = zmin;
    a.x0 = feld.left() + (feld.width() - a.m * (ymax - ymin)) / 2;
    a.y0 = feld.bottom() - (feld.height() - a.m * (zmax - zmin)) / 2;

    // Unit torque: tau_max = 1 / Wt away from sharp corners. The scale ends there, so that the
    // singular peaks at sharp re-entrant corners do not wash out the rest of the map.
    double tauGrenze = w.Wt > 0 ? 1.0 / w.Wt : 0.0;
    if (!(tauGrenze > 0) && !w.tau.empty()) {
        tauGrenze = *std::max_element(w.tau.begin(), w.tau.end());
    }
    const bool karte = tauGrenze > 0 && std::isfinite(tauGrenze) && !w.netz.dreiecke.empty()
                       && w.tau.size() >= w.netz.knoten.size();
    if (karte) {
        Farbkarte(w, flaeche, a, tauGrenze);
    }
    if (netz) {
        Netz(w, flaeche, a);
    }
    for (const auto &schleife : w.umrisse) {
        for (std::size_t i = 0; i < schleife.size(); ++i) {
            const QPointF p = a.P(schleife[i]);
            const QPointF q = a.P(schleife[(i + 1) % schleife.size()]);
            flaeche.Line(p.x(), p.y(), q.x(), q.y(), Schwarz);
        }
    }

    // The plastic neutral axes, a little beyond the outline.
    const double ueber = 0.04 * std::max(ymax - ymin, zmax - zmin);
    flaeche.DrawStyle(1);
    flaeche.Line(a.X(ymin - ueber), a.Y(w.zpl), a.X(ymax + ueber), a.Y(w.zpl), Schwarz);
    flaeche.Line(a.X(w.ypl), a.Y(zmin - ueber), a.X(w.ypl), a.Y(zmax + ueber), Schwarz);
    flaeche.DrawStyle(0);
    Text(flaeche, a.X(ymax + ueber) + zeile * 0.3, a.Y(w.zpl) - zeile / 2, QStringLiteral("zpl"));
    Text(flaeche, a.X(w.ypl) - flaeche.TextWidth(QStringLiteral("ypl")) / 2,
         a.Y(zmin - ueber) + zeile * 0.1, QStringLiteral("ypl"));

    const double r = zeile * 0.25;
    Marke(flaeche, a.P({w.ys, w.zs}), r, QStringLiteral("S"), false);
    if (w.yM && w.zM) {
        Marke(flaeche, a.P({*w.yM, *w.zM}), r, QStringLiteral("M"), true);
    }
    if (karte) {
        Farbbalken(flaeche, balken, tauGrenze, einheit);
    }
}
