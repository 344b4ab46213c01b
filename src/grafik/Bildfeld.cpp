// The quantity that the picture of the extended values colours.
#include "Bildfeld.h"

#include "Anzeigezahl.h"

#include <algorithm>
#include <cmath>

QString Maximumtext(const QString &symbol, double wert)
{
    return symbol + QStringLiteral(" = ") + Anzeigezahl(wert, 4);
}

Bildfeld TorsionsBildfeld(const ErweiterteWerte &w, const QString &einheitLaenge)
{
    Bildfeld feld;
    if (w.netz.dreiecke.empty() || w.tau.size() < w.netz.knoten.size()) {
        return feld;
    }
    feld.werte = w.tau;
    // The top is tau_max away from sharp corners, so that the singular peaks at sharp re-entrant
    // corners do not wash out the rest of the map; they show in the top colour.
    double oben = w.Wt > 0 ? 1.0 / w.Wt : 0.0;
    if (!(oben > 0) || !std::isfinite(oben)) {
        oben = *std::max_element(w.tau.begin(), w.tau.end());
    }
    feld.skala = {0.0, oben, QStringLiteral("τ bei Mt = 1"),
                  QStringLiteral("in 1/") + einheitLaenge + QStringLiteral("³")};
    if (feld.skala.gueltig()) {
        feld.maxOrt = w.tauMaxOrt;
        feld.maxText = Maximumtext(QStringLiteral("τmax"), oben);
    }
    return feld;
}

QString Bildgroessentext(Bildgroesse groesse)
{
    switch (groesse) {
    case Bildgroesse::TauMtEins:
        return QStringLiteral("τ aus Mt = 1");
    case Bildgroesse::TauLasten:
        return QStringLiteral("τ aus den Lasten");
    case Bildgroesse::Sigma:
        return QStringLiteral("σ aus den Lasten");
    case Bildgroesse::SigmaV:
        return QStringLiteral("σv aus den Lasten");
    }
    return {};
}

namespace {

struct Lastgroesse {
    const std::vector<double> *werte;
    QString ueberschrift; // the colour bar's heading
    QString symbol;       // of the marked largest value
    QString null;         // the note when the loads give nothing to colour
};

Lastgroesse Art(const Knotenspannungen &s, Bildgroesse groesse)
{
    switch (groesse) {
    case Bildgroesse::Sigma:
        return {&s.sigma, QStringLiteral("σ aus N, My, Mz"), QStringLiteral("|σ|max"),
                QStringLiteral("σ = 0: N, My und Mz sind 0.")};
    case Bildgroesse::SigmaV:
        return {&s.sigmaV, QStringLiteral("σv = √(σ² + 3τ²)"), QStringLiteral("σv,max"),
                QStringLiteral("σv = 0: alle Lasten sind 0.")};
    case Bildgroesse::TauMtEins:
    case Bildgroesse::TauLasten:
        break;
    }
    return {&s.tau, QStringLiteral("τ aus Vy, Vz, Mt"), QStringLiteral("τmax"),
            QStringLiteral("τ = 0: Vy, Vz und Mt sind 0.")};
}

} // namespace

Bildfeld ErweitertBildfeld(const ErweiterteWerte &w, const Knotenspannungen &spannungen,
                           Bildgroesse groesse, const QString &kraft, const QString &laenge)
{
    if (groesse == Bildgroesse::TauMtEins) {
        return TorsionsBildfeld(w, laenge);
    }
    const Lastgroesse art = Art(spannungen, groesse);
    Bildfeld feld;
    if (w.netz.dreiecke.empty() || art.werte->size() < w.netz.knoten.size()) {
        return feld;
    }
    feld.werte = *art.werte;
    const Spannungsspitze &maximum = groesse == Bildgroesse::Sigma    ? spannungen.sigmaMax
                                     : groesse == Bildgroesse::SigmaV ? spannungen.sigmaVMax
                                                                      : spannungen.tauMax;
    // τ and σv from 0 to their largest away from sharp corners (peaks beyond it show in the top
    // colour); σ, linear over the section, from its least to its largest value.
    double unten = 0;
    double oben = maximum.wert;
    if (groesse == Bildgroesse::Sigma) {
        const auto [kleinstes, groesstes] =
            std::minmax_element(feld.werte.begin(), feld.werte.end());
        unten = *kleinstes;
        oben = *groesstes;
        if (!(oben > unten)) { // N alone: the scale from 0 to its one value
            unten = std::min(unten, 0.0);
            oben = std::max(oben, 0.0);
        }
    }
    feld.skala = {unten, oben, art.ueberschrift,
                  QStringLiteral("in ") + kraft + QLatin1Char('/') + laenge + QStringLiteral("²")};
    if (!feld.skala.gueltig()) {
        feld.hinweis = art.null;
        return feld;
    }
    feld.maxOrt = maximum.ort;
    feld.maxText = Maximumtext(art.symbol, std::abs(maximum.wert));
    return feld;
}
