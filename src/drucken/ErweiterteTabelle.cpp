// The table of the extended values as the window, the copy and the printed page show it.
#include "ErweiterteTabelle.h"

#include "Anzeigezahl.h"

#include <QStringList>
#include <cmath>

QString ErweiterteZeile::wertText() const
{
    return wert ? Anzeigezahl(*wert) : QStringLiteral("–");
}

QString ErweiterteZeile::fehlerText() const
{
    return fehler ? QStringLiteral("±") + Anzeigezahl(*fehler * 100, 2) + QStringLiteral(" %")
                  : QString();
}

QString ErweiterteZeile::ortText() const
{
    return ort ? QStringLiteral("y = ") + Anzeigezahl(ort->y, 4) + QStringLiteral("; z = ")
                     + Anzeigezahl(ort->z, 4)
               : QString();
}

QString ErweiterteZeile::vorlesetext() const
{
    if (!wert) {
        return symbol + QStringLiteral(" nicht definiert");
    }
    QString text = symbol + QStringLiteral(" = ") + wertText();
    if (!einheit.isEmpty()) {
        text += QLatin1Char(' ') + einheit;
    }
    if (fehler) {
        text += QLatin1Char(' ') + fehlerText();
    }
    if (ort) {
        text += QStringLiteral(" bei ") + ortText();
    }
    return text;
}

namespace {

// A value of the torsion mesh; none when no mesh could be made.
std::optional<double> Mitnetz(const ErweiterteWerte &w, double wert)
{
    return w.torsion ? std::optional<double>(wert) : std::nullopt;
}

// A value of the shear functions; none for separate parts or without a mesh.
std::optional<double> Mitschub(const ErweiterteWerte &w, double wert)
{
    return w.torsion && w.schub ? std::optional<double>(wert) : std::nullopt;
}

} // namespace

std::vector<ErweiterteZeile> ErweiterteZeilen(const ErweiterteWerte &w, const QString &einheit,
                                              const Tabellenspannungen &spannungen)
{
    if (!w.gueltig) {
        return {};
    }
    const QString &L1 = einheit;
    const QString L2 = einheit + QStringLiteral("2");
    const QString L3 = einheit + QStringLiteral("3");
    const QString L4 = einheit + QStringLiteral("4");
    const QString L6 = einheit + QStringLiteral("6");
    std::vector<ErweiterteZeile> zeilen{
        {QStringLiteral("Plastisches Widerstandsmoment um y"), QStringLiteral("Wpl,y"), w.Wply, L3},
        {QStringLiteral("Plastische Nulllinie für y"), QStringLiteral("zpl"), w.zpl, L1},
        {QStringLiteral("Plastisches Widerstandsmoment um z"), QStringLiteral("Wpl,z"), w.Wplz, L3},
        {QStringLiteral("Plastische Nulllinie für z"), QStringLiteral("ypl"), w.ypl, L1},
        {QStringLiteral("Plastisches Widerstandsmoment um 1"), QStringLiteral("Wpl,1"), w.Wpl1, L3},
        {QStringLiteral("Plastisches Widerstandsmoment um 2"), QStringLiteral("Wpl,2"), w.Wpl2, L3},
        {QStringLiteral("Plastischer Formbeiwert für y"), QStringLiteral("αpl,y"), w.alphaply, {}},
        {QStringLiteral("Plastischer Formbeiwert für z"), QStringLiteral("αpl,z"), w.alphaplz, {}},
        {QStringLiteral("Torsionsträgheitsmoment"), QStringLiteral("It"), Mitnetz(w, w.It), L4},
        {QStringLiteral("Torsionswiderstandsmoment"), QStringLiteral("Wt"), Mitnetz(w, w.Wt), L3,
         w.fehlerWt},
        {QStringLiteral("Wölbwiderstand"), QStringLiteral("Iw"), w.Iw, L6, w.fehlerIw},
        {QStringLiteral("Schubmittelpunkt"), QStringLiteral("yM"), w.yM, L1},
        {QStringLiteral("Schubmittelpunkt"), QStringLiteral("zM"), w.zM, L1},
        {QStringLiteral("Schubfläche in y"), QStringLiteral("Ay"), Mitschub(w, w.Ay), L2},
        {QStringLiteral("Schubfläche in z"), QStringLiteral("Az"), Mitschub(w, w.Az), L2},
    };
    if (spannungen.spannungen != nullptr && w.torsion) {
        const Knotenspannungen &s = *spannungen.spannungen;
        const QString F = spannungen.kraft + QLatin1Char('/') + einheit + QStringLiteral("2");
        const auto zeile = [&](const char *groesse, const char *symbol, const Spannungsmaximum &m,
                               std::optional<double> fehler) {
            zeilen.push_back({QString::fromUtf8(groesse), QString::fromUtf8(symbol),
                              std::abs(m.wert), F, fehler,
                              m.wert != 0 ? std::optional<Punkt2>(m.ort) : std::nullopt});
        };
        zeile("Größte Schubspannung", "τmax", s.tauMax, w.fehlerTau);
        zeile("Größte Normalspannung", "|σ|max", s.sigmaMax, std::nullopt);
        zeile("Größte Vergleichsspannung", "σv,max", s.sigmaVMax, std::nullopt);
    }
    return zeilen;
}

QString Genauigkeitszeile(const ErweiterteWerte &w)
{
    if (!w.gueltig || !w.torsion) {
        return {};
    }
    QString text = (w.geschaetzt ? QStringLiteral("Genauigkeit ±") + Anzeigezahl(w.fehler * 100, 2)
                                       + QStringLiteral(" %")
                                 : QStringLiteral("Genauigkeit nicht geschätzt"))
                   + QStringLiteral(" (") + QString::number(w.elemente)
                   + QStringLiteral(" Elemente)");
    if (w.begrenzt) {
        text += QStringLiteral(", Verfeinerung begrenzt");
    }
    return text;
}

QString ErweiterteTabellentext(const ErweiterteWerte &w, const QString &einheit,
                               const Tabellenspannungen &spannungen)
{
    QStringList zeilen;
    if (w.gueltig) {
        zeilen << QStringLiteral("Größe\tSymbol\tWert\tEinheit\tFehler\tOrt");
        for (const ErweiterteZeile &z : ErweiterteZeilen(w, einheit, spannungen)) {
            zeilen << QStringList{z.groesse, z.symbol,       z.wertText(),
                                  z.einheit, z.fehlerText(), z.ortText()}
                          .join(u'\t');
        }
        zeilen << Genauigkeitszeile(w);
    }
    if (!w.meldung.isEmpty()) {
        zeilen << w.meldung;
    }
    return zeilen.isEmpty() ? QString() : zeilen.join(u'\n') + u'\n';
}
