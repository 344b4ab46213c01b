// The table of the extended values as the window, the copy and the printed page show it.
#include "ErweiterteTabelle.h"

#include "Anzeigezahl.h"
#include "Werkstoff.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

// A row without a value shows an en dash instead of an empty cell.
QString ErweiterteZeile::wertText() const
{
    return wert ? Anzeigezahl(*wert) : QStringLiteral("–");
}

// fehler is a fraction: 0.0123 becomes 1.23 before it is formatted with a percent sign. A positive
// percentage below 0.001, for example from 0.000005 (0.0005 %), prints as "< " and Kleinster. Zero
// falls through to the ± form.
QString ErweiterteZeile::fehlerText() const
{
    if (!fehler) {
        return {};
    }
    // Below a thousandth of a percent the digits say nothing (and would take exponent form).
    constexpr double Kleinster = 0.001;
    const double prozent = *fehler * 100;
    return prozent < Kleinster && prozent > 0
               ? QStringLiteral("< ") + Anzeigezahl(Kleinster) + QStringLiteral(" %")
               : QStringLiteral("±") + Anzeigezahl(prozent, 2) + QStringLiteral(" %");
}

namespace {

// A coordinate of a place to four decimals at most, so that a point on an axis reads 0 and not
// a rounding residue like 3,9E-05.
QString Koordinate(double wert)
{
    // Rounding to 1e-4 turns, for example, 0.0000391 into 0. Adding 0.0 turns a negative zero into
    // a positive one, so "-0" never appears.
    return Anzeigezahl(std::round(wert * 1e4) / 1e4 + 0.0, 4);
}

} // namespace

QString ErweiterteZeile::ortText() const
{
    // Empty when the row has no place, so the last column of the copied table stays blank.
    return ort ? Koordinate(ort->y) + QStringLiteral("; ") + Koordinate(ort->z) : QString();
}

// The spoken form of a row: the unit and error are added only when present, and the place is read
// as "bei y = …; z = …". A row without a value says only that the symbol is not defined.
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
        text += QStringLiteral(" bei y = ") + Koordinate(ort->y) + QStringLiteral("; z = ")
                + Koordinate(ort->z);
    }
    return text;
}

namespace {

// A value of the torsion mesh; none when no mesh could be made.
std::optional<double> Mitnetz(const ErweiterteWerte &w, double wert)
{
    return w.torsion ? std::optional<double>(wert) : std::nullopt;
}

// The estimated error of a stress (Wt, tau_max); none where the last two meshes did not differ at
// the stress peak, which would claim an error of zero.
std::optional<double> Fehlerschaetzung(const ErweiterteWerte &w, double fehler)
{
    // All three flags must be set; if any one is missing, the error cell stays empty.
    return w.torsion && w.geschaetzt && w.spannungenGeschaetzt ? std::optional<double>(fehler)
                                                               : std::nullopt;
}

// A present value is rounded by Lagewert and an absent one is passed on as absent; this is used
// for the shear centre.
std::optional<double> Lage(std::optional<double> wert, const ErweiterteWerte &w)
{
    return wert ? std::optional<double>(Lagewert(*wert, w)) : std::nullopt;
}

// A value of the shear functions; none for separate parts or without a mesh.
std::optional<double> Mitschub(const ErweiterteWerte &w, double wert)
{
    // Needs both the torsion mesh and the schub flag.
    return w.torsion && w.schub ? std::optional<double>(wert) : std::nullopt;
}

ErweiterteZeile Zeile(const char *groesse, const char *symbol, std::optional<double> wert,
                      const QString &einheit, std::optional<double> fehler = std::nullopt,
                      std::optional<Punkt2> ort = std::nullopt)
{
    // The fields go in the order name, symbol, value, unit, error, place; name and symbol are
    // UTF-8 literals such as "αpl,y".
    return {QString::fromUtf8(groesse), QString::fromUtf8(symbol), wert, einheit, fehler, ort};
}

} // namespace

// Rounds to a step four decades below the section size sqrt(12·max(I1, I2)/A), which is the height
// of a rectangle with that area and moment. Example: A = 100 and I1 = 1200 give a size of 12,
// floor(log10 12) − 4 = −3 and a step of 0.001, so 2.34567 becomes 2.346.
double Lagewert(double wert, const ErweiterteWerte &w)
{
    const double groesse = w.A > 0 ? std::sqrt(12 * std::max(w.I1, w.I2) / w.A) : 0;
    // A zero or negative area, a non-finite size or a non-finite value returns the value
    // unrounded.
    if (!(groesse > 0) || !std::isfinite(groesse) || !std::isfinite(wert)) {
        return wert;
    }
    const double stufe = std::pow(10.0, std::floor(std::log10(groesse)) - 4);
    return std::round(wert / stufe) * stufe + 0.0; // + 0.0: no "-0"
}

std::vector<ErweiterteZeile> ErweiterteZeilen(const ErweiterteWerte &w, const QString &einheit,
                                              const Tabellenspannungen &spannungen)
{
    // Invalid values give no rows, and the printed page relies on that to skip the table.
    if (!w.gueltig) {
        return {};
    }
    const QString &L1 = einheit;
    const QString L2 = Laengenpotenz(einheit, 2);
    const QString L3 = Laengenpotenz(einheit, 3);
    const QString L4 = Laengenpotenz(einheit, 4);
    const QString L6 = Laengenpotenz(einheit, 6);
    // Fifteen rows in a fixed order. The plastic values, form factors and Iw go in as given,
    // torsion and shear values only with a mesh, and the positions zpl, ypl, yM and zM are rounded
    // by Lagewert.
    std::vector<ErweiterteZeile> zeilen{
        Zeile("Plastisches Widerstandsmoment um y", "Wpl,y", w.Wply, L3),
        Zeile("Plastische Nulllinie für y", "zpl", Lagewert(w.zpl, w), L1),
        Zeile("Plastisches Widerstandsmoment um z", "Wpl,z", w.Wplz, L3),
        Zeile("Plastische Nulllinie für z", "ypl", Lagewert(w.ypl, w), L1),
        Zeile("Plastisches Widerstandsmoment um 1", "Wpl,1", w.Wpl1, L3),
        Zeile("Plastisches Widerstandsmoment um 2", "Wpl,2", w.Wpl2, L3),
        Zeile("Plastischer Formbeiwert für y", "αpl,y", w.alphaply, QString()),
        Zeile("Plastischer Formbeiwert für z", "αpl,z", w.alphaplz, QString()),
        Zeile("Torsionsträgheitsmoment", "It", Mitnetz(w, w.It), L4),
        Zeile("Torsionswiderstandsmoment", "Wt", Mitnetz(w, w.Wt), L3,
              Fehlerschaetzung(w, w.fehlerWt)),
        Zeile("Wölbwiderstand", "Iw", w.Iw, L6, w.fehlerIw),
        Zeile("Schubmittelpunkt", "yM", Lage(w.yM, w), L1),
        Zeile("Schubmittelpunkt", "zM", Lage(w.zM, w), L1),
        Zeile("Schubfläche in y", "Ay", Mitschub(w, w.Ay), L2),
        Zeile("Schubfläche in z", "Az", Mitschub(w, w.Az), L2),
    };
    // Stress rows are appended only for valid node stresses. Each row shows the absolute peak and
    // its place, and the place is dropped when the peak is 0.
    if (spannungen.spannungen != nullptr && spannungen.spannungen->gueltig) {
        const Knotenspannungen &s = *spannungen.spannungen;
        const QString F = Spannungseinheit(einheit, spannungen.kraft);
        const auto zeile = [&](const char *groesse, const char *symbol, const Spannungsspitze &m,
                               std::optional<double> fehler) {
            zeilen.push_back(Zeile(groesse, symbol, std::abs(m.wert), F, fehler,
                                   m.wert != 0 ? std::optional<Punkt2>(m.ort) : std::nullopt));
        };
        const Spannungsfehler *f = spannungen.fehler;
        // Takes a pointer to a member, so that one lambda can read tau, sigma or sigmaV; without
        // an estimate, the cell stays empty.
        const auto lastfehler = [&](double Spannungsfehler::*wert) {
            return f != nullptr && f->geschaetzt ? std::optional<double>(f->*wert) : std::nullopt;
        };
        // Without any load error estimate, τmax falls back to the mesh's own fehlerTau, while
        // |σ|max and σv,max get no error.
        zeile("Größte Schubspannung", "τmax", s.tauMax,
              f != nullptr ? lastfehler(&Spannungsfehler::tau) : Fehlerschaetzung(w, w.fehlerTau));
        zeile("Größte Normalspannung", "|σ|max", s.sigmaMax, lastfehler(&Spannungsfehler::sigma));
        zeile("Größte Vergleichsspannung", "σv,max", s.sigmaVMax,
              lastfehler(&Spannungsfehler::sigmaV));
    }
    return zeilen;
}

// Example: fehler 0.0042 with 5000 elements gives "Genauigkeit ±", then Anzeigezahl(0.42, 2), then
// " % (5000 Elemente)". Without a valid torsion mesh, the result is empty.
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
    // The begrenzt flag appends a note that refinement was limited.
    if (w.begrenzt) {
        text += QStringLiteral(", Verfeinerung begrenzt");
    }
    return text;
}

// Tab-separated text for the copy: a header, one line per row with the place last, then the
// accuracy line. The message follows on its own line even for invalid values. Every line ends in a
// newline, and the result is empty when there is nothing to show.
QString ErweiterteTabellentext(const ErweiterteWerte &w, const QString &einheit,
                               const Tabellenspannungen &spannungen)
{
    QStringList zeilen;
    if (w.gueltig) {
        zeilen << QStringLiteral("Größe\tSymbol\tWert\tEinheit\tFehler\tOrt (y; z)");
        for (const ErweiterteZeile &z : ErweiterteZeilen(w, einheit, spannungen)) {
            zeilen << QStringList{z.groesse, z.symbol,       z.wertText(),
                                  z.einheit, z.fehlerText(), z.ortText()}
                          .join(u'\t');
        }
        // This line is added even when it is empty, which leaves a blank line in the copy when
        // there is no torsion mesh.
        zeilen << Genauigkeitszeile(w);
    }
    if (!w.meldung.isEmpty()) {
        zeilen << w.meldung;
    }
    return zeilen.isEmpty() ? QString() : zeilen.join(u'\n') + u'\n';
}
