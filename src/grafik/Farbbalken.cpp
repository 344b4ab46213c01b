// The colour bar of the extended values' picture: the scale from 0 to its top with round values.
#include "Farbbalken.h"

#include "Achsenteilung.h"
#include "Anzeigezahl.h"

#include <QLocale>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QColor Schwarz(0, 0, 0);

// A scale across 0 takes more steps, so that both of its sides are marked.
std::vector<double> Teilung(const Farbskala &skala)
{
    // The tick values that FarbbalkenBreite measures and FarbbalkenZeichnen draws come from this
    // one call, so the column width always fits the labels that are printed.
    return RundeTeilungZwischen(skala.unten, skala.oben, skala.unten < 0 ? 8 : 5);
}

double Schritt(const std::vector<double> &teilung)
{
    // The gap between the first two ticks is the step from which Teilungstext chooses its
    // decimals. A single tick, which an invalid scale gives, falls back to 1 and so to no
    // decimals.
    return teilung.size() > 1 ? teilung[1] - teilung[0] : 1.0;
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
    // The share is stretched over the eight gaps between the nine stops, and a value that is not
    // finite counts as 0. For example, 0.3 gives t = 2.4, so i = 2 and f = 0.4.
    const double t = std::isfinite(anteil) ? std::clamp(anteil, 0.0, 1.0) * 8.0 : 0.0;
    // Capping i at 7 makes a share of 1 (t = 8) blend stops 7 and 8 with f = 1, so it lands on the
    // last stop and never indexes past the table.
    const std::size_t i = std::min(static_cast<std::size_t>(t), std::size_t{7});
    const double f = t - static_cast<double>(i);
    const auto mischen = [&](std::size_t k) {
        return static_cast<int>(
            std::lround(Stufen.at(i).at(k) * (1 - f) + Stufen.at(i + 1).at(k) * f));
    };
    return {mischen(0), mischen(1), mischen(2)};
}

bool Farbskala::gueltig() const
{
    // Two finite ends can still be infinitely far apart, for example -1e308 and 1e308. The last
    // test rejects such a span.
    return std::isfinite(unten) && std::isfinite(oben) && oben > unten
           && std::isfinite(oben - unten);
}

std::vector<double> RundeTeilungZwischen(double unten, double oben, int hoechstens)
{
    const Farbskala skala{unten, oben, {}, {}};
    // With no range or no step count, the result is a single tick at unten, or at 0 when unten is
    // not finite.
    if (!skala.gueltig() || hoechstens < 1) {
        return {std::isfinite(unten) ? unten : 0.0};
    }
    const double schritt = RunderSchritt((oben - unten) / hoechstens);
    // A hair of tolerance at both ends, so that a scale ending on a step marks it.
    const double haar = (oben - unten) * 1e-9;
    std::vector<double> teilung;
    // Each tick is index times step rather than a running sum, so errors do not build up. For
    // example, unten -3, oben 7 and step 2 start at index ceil(-1.5) = -1 and give -2, 0, 2, 4, 6.
    for (double i = std::ceil((unten - haar) / schritt); i * schritt <= oben + haar; ++i) {
        teilung.push_back(i == 0 ? 0.0 : i * schritt); // no "-0"
    }
    return teilung;
}

QString Teilungstext(double wert, double schritt)
{
    if (wert == 0) {
        return QStringLiteral("0");
    }
    // Very fine steps or values of a million and more are handed to Anzeigezahl with 3 as its
    // digit count. All other values use a fixed number of decimals in the default locale, without
    // group separators.
    if (schritt < 1e-4 || std::abs(wert) >= 1e6) {
        return Anzeigezahl(wert, 3);
    }
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    // 1, 2 and 5 times 10^k need -k decimals (none for k >= 0).
    const int stellen = std::max(0, -static_cast<int>(std::floor(std::log10(schritt) + 1e-9)));
    return ort.toString(wert, 'f', stellen);
}

double FarbbalkenBreite(const Zeichenflaeche &flaeche, const Farbskala &skala, double breite)
{
    const std::vector<double> teilung = Teilung(skala);
    double text = 0;
    for (const double wert : teilung) {
        text = std::max(text, flaeche.TextWidth(Teilungstext(wert, Schritt(teilung))));
    }
    // The heading above the bar starts at its left edge.
    const double kopf =
        std::max(flaeche.TextWidth(skala.ueberschrift), flaeche.TextWidth(skala.einheit));
    // Tick labels start half a bar width right of the bar, so the column needs 1.5 bar widths plus
    // the widest label.
    return std::max(breite * 1.5 + text, kopf);
}

void FarbbalkenZeichnen(Zeichenflaeche &flaeche, const QRectF &balken, const Farbskala &skala,
                        double zeile)
{
    constexpr int Stufen = 64;
    // The bar is drawn as 64 stripes from the bottom up, each in the colour of its middle share;
    // stripe 0 takes 0.5/64.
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
    const std::vector<double> teilung = Teilung(skala);
    for (const double wert : teilung) {
        // Surface y grows downwards, so a larger share sits higher. Each label is centred on its
        // tick by moving it up half a line.
        const double y = balken.bottom() - skala.anteil(wert) * balken.height();
        flaeche.Line(balken.right(), y, balken.right() + balken.width() / 3, y, Schwarz);
        flaeche.CurrentX(balken.right() + balken.width() / 2);
        flaeche.CurrentY(y - zeile / 2);
        flaeche.Print(Teilungstext(wert, Schritt(teilung)), false);
    }
    flaeche.CurrentX(balken.left());
    // The heading sits 2.6 lines and the unit 1.6 lines above the bar. ErweitertZeichnen places
    // the bar 3 lines below the top of its rectangle, which leaves room for both.
    flaeche.CurrentY(balken.top() - 2.6 * zeile);
    flaeche.Print(skala.ueberschrift, false);
    flaeche.CurrentX(balken.left());
    flaeche.CurrentY(balken.top() - 1.6 * zeile);
    flaeche.Print(skala.einheit, false);
}
