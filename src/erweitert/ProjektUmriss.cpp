// The outline of a project's section as the polygon calculation uses it.
#include "Ausrunden.h"
#include "Dialog.h"
#include "ErweiterteWerte.h"
#include "Projektzustand.h"

#include <algorithm>
#include <memory>

namespace {

// Keeps the messages of the rounded outline instead of showing them; nothing is asked.
class StillerDialog final : public Dialog {
  public:
    QString letzte;
    void Meldung(const QString &text) override { letzte = text; }
    std::optional<QString> Eingabe(const QString & /*frage*/, const QString & /*vorgabe*/) override
    {
        return std::nullopt;
    }
    bool Frage(const QString & /*text*/) override { return false; }
    Speicherwahl Speicherfrage(const QString & /*text*/) override
    {
        return Speicherwahl::Abbrechen;
    }
    QString DateiOeffnen(const DateiAuswahl & /*wahl*/) override { return {}; }
    QString DateiSpeichern(const DateiAuswahl & /*wahl*/) override { return {}; }
    bool Druckerauswahl(Druckauftrag & /*auftrag*/) override { return false; }
};

std::vector<Punkt2> Punkte(const Projektzustand &p)
{
    std::vector<Punkt2> punkte;
    const int n = std::clamp<int>(p.n, 0, MaxZeilen);
    for (int i = 1; i <= n; ++i) {
        punkte.push_back({p.y[i], p.z[i]});
    }
    return punkte;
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
        StillerDialog dialog;
        if (!Ausrundungspunkte(*kopie, dialog)) {
            setzen(dialog.letzte);
            return {};
        }
        return Punkte(*kopie);
    }
    setzen(QStringLiteral("Erweiterte Werte gibt es nur für die Querschnittstypen „P“ und „A“."));
    return {};
}
