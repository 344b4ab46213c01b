// The outline of a project's section as the polygon calculation uses it.
#include "Ausrunden.h"
#include "ErweiterteWerte.h"
#include "Meldungssammler.h"
#include "PolygonWerte.h"
#include "Projektzustand.h"

#include <algorithm>
#include <memory>

namespace {

std::vector<Punkt2> Punkte(const Projektzustand &p)
{
    std::vector<Punkt2> punkte;
    const int n = std::clamp<int>(p.n, 0, MaxZeilen);
    for (int i = 1; i <= n; ++i) {
        punkte.push_back({p.y[i], p.z[i]});
    }
    return punkte;
}

// The section values of the results table for the outline, on a copy: when they stop (an area
// below their threshold, values out of range), the extended values are not given either, so that
// no output shows extended values beside a failed calculation. Empty when they can be computed.
QString Querschnittsmeldung(const Projektzustand &p, const std::vector<Punkt2> &umriss)
{
    auto kopie = std::make_unique<Projektzustand>(p);
    kopie->n = static_cast<qint16>(umriss.size());
    for (std::size_t i = 0; i < umriss.size(); ++i) {
        kopie->y.at(i + 1) = static_cast<float>(umriss[i].y);
        kopie->z.at(i + 1) = static_cast<float>(umriss[i].z);
    }
    Meldungssammler dialog;
    if (PolygonWerte(*kopie, dialog)) {
        return {};
    }
    return QStringLiteral("Die Querschnittswerte ließen sich nicht berechnen (%1): keine "
                          "erweiterten Werte.")
        .arg(dialog.meldungen.join(QLatin1Char(' ')));
}

} // namespace

std::vector<Punkt2> UmrissDesProjekts(const Projektzustand &p, QString *meldung)
{
    auto setzen = [&](const QString &text) {
        if (meldung != nullptr) {
            *meldung = text;
        }
    };
    setzen({});
    if (p.Typ == QStringLiteral("P")) {
        return Punkte(p);
    }
    if (p.Typ == QStringLiteral("A")) {
        // A copy: the rounded outline overwrites y, z, n and the directions.
        auto kopie = std::make_unique<Projektzustand>(p);
        Meldungssammler dialog;
        if (!Ausrundungspunkte(*kopie, dialog)) {
            setzen(dialog.meldungen.isEmpty() ? QString() : dialog.meldungen.last());
            return {};
        }
        return Punkte(*kopie);
    }
    setzen(QStringLiteral("Erweiterte Werte gibt es nur für die Querschnittstypen „P“ und „A“."));
    return {};
}

ErweiterteWerte ErweiterteWerteDesProjekts(const Projektzustand &p,
                                           const ErweiterteOptionen &optionen)
{
    QString meldung;
    const std::vector<Punkt2> umriss = UmrissDesProjekts(p, &meldung);
    if (umriss.empty()) {
        ErweiterteWerte w;
        w.meldung = meldung.isEmpty()
                        ? QStringLiteral("Der Umriss hat weniger als drei verschiedene Punkte: "
                                         "keine erweiterten Werte.")
                        : meldung;
        return w;
    }
    if (QString abbruch = Querschnittsmeldung(p, umriss); !abbruch.isEmpty()) {
        ErweiterteWerte w;
        w.meldung = std::move(abbruch);
        return w;
    }
    return ErweiterteWerteBerechnen(umriss, optionen);
}
