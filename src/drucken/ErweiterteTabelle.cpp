// The table of the extended values as the window, the copy and the printed page show it.
#include "ErweiterteTabelle.h"

#include "Anzeigezahl.h"

#include <QStringList>

QString ErweiterteZeile::wertText() const
{
    return wert ? Anzeigezahl(*wert) : QStringLiteral("–");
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
    return text;
}

namespace {

// A value of the torsion mesh; none when no mesh could be made.
std::optional<double> Mitnetz(const ErweiterteWerte &w, double wert)
{
    return w.torsion ? std::optional<double>(wert) : std::nullopt;
}

} // namespace

std::vector<ErweiterteZeile> ErweiterteZeilen(const ErweiterteWerte &w, const QString &einheit)
{
    if (!w.gueltig) {
        return {};
    }
    const QString &L1 = einheit;
    const QString L3 = einheit + QStringLiteral("3");
    const QString L4 = einheit + QStringLiteral("4");
    const QString L6 = einheit + QStringLiteral("6");
    return {
        {QStringLiteral("Plastisches Widerstandsmoment um y"), QStringLiteral("Wpl,y"), w.Wply, L3},
        {QStringLiteral("Plastische Nulllinie für y"), QStringLiteral("zpl"), w.zpl, L1},
        {QStringLiteral("Plastisches Widerstandsmoment um z"), QStringLiteral("Wpl,z"), w.Wplz, L3},
        {QStringLiteral("Plastische Nulllinie für z"), QStringLiteral("ypl"), w.ypl, L1},
        {QStringLiteral("Plastisches Widerstandsmoment um 1"), QStringLiteral("Wpl,1"), w.Wpl1, L3},
        {QStringLiteral("Plastisches Widerstandsmoment um 2"), QStringLiteral("Wpl,2"), w.Wpl2, L3},
        {QStringLiteral("Plastischer Formbeiwert für y"), QStringLiteral("αpl,y"), w.alphaply, {}},
        {QStringLiteral("Plastischer Formbeiwert für z"), QStringLiteral("αpl,z"), w.alphaplz, {}},
        {QStringLiteral("Torsionsträgheitsmoment"), QStringLiteral("It"), Mitnetz(w, w.It), L4},
        {QStringLiteral("Torsionswiderstandsmoment"), QStringLiteral("Wt"), Mitnetz(w, w.Wt), L3},
        {QStringLiteral("Wölbwiderstand"), QStringLiteral("Iw"), w.Iw, L6},
        {QStringLiteral("Schubmittelpunkt"), QStringLiteral("yM"), w.yM, L1},
        {QStringLiteral("Schubmittelpunkt"), QStringLiteral("zM"), w.zM, L1},
    };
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

QString ErweiterteTabellentext(const ErweiterteWerte &w, const QString &einheit)
{
    QStringList zeilen;
    if (w.gueltig) {
        zeilen << QStringLiteral("Größe\tSymbol\tWert\tEinheit");
        for (const ErweiterteZeile &z : ErweiterteZeilen(w, einheit)) {
            zeilen << z.groesse + u'\t' + z.symbol + u'\t' + z.wertText() + u'\t' + z.einheit;
        }
        zeilen << Genauigkeitszeile(w);
    }
    if (!w.meldung.isEmpty()) {
        zeilen << w.meldung;
    }
    return zeilen.isEmpty() ? QString() : zeilen.join(u'\n') + u'\n';
}
