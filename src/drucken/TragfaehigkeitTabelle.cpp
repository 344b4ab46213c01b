// The plastic resistance of the project as the window, the copy and the printed page show it.
#include "TragfaehigkeitTabelle.h"

#include "Anzeigezahl.h"
#include "Projektzustand.h"
#include "Werkstoff.h"

#include <QLocale>
#include <QStringList>

// The assessment words are defined once, so every view of the rows uses the same texts.
const QString EingehaltenText = QStringLiteral("eingehalten");
const QString UeberschrittenText = QStringLiteral("überschritten");

namespace {

// Names axis i (0 horizontal, 1 vertical) of a plane; the lookup assumes NMy, NMz and MyMz convert
// to 0, 1 and 2 in that order.
QString Achse(Interaktionsebene ebene, int i)
{
    static const char *const Namen[3][2] = {{"N", "My"}, {"N", "Mz"}, {"My", "Mz"}};
    return QString::fromLatin1(Namen[static_cast<int>(ebene)][i]);
}

double Komponente(const Schnittkraefte &s, const QString &name)
{
    if (name == u"N") {
        return s.N;
    }
    // Any name other than "N" or "My" selects Mz.
    return name == u"My" ? s.My : s.Mz;
}

Tragfaehigkeitszeile Ausnutzung(const QString &groesse, const QString &symbol, double eta)
{
    // Exactly 1 still counts as "eingehalten"; only a value above 1 is exceeded. The unit stays
    // empty because this is a ratio.
    const bool ueber = eta > 1;
    return {groesse, symbol, Ausnutzungstext(eta), {}, ueber ? UeberschrittenText : EingehaltenText,
            ueber};
}

} // namespace

Tragfaehigkeitsbericht TragfaehigkeitsberichtBerechnen(const Projektzustand &p, double fy,
                                                       const QString &sorte)
{
    Tragfaehigkeitsbericht b;
    b.sorte = sorte;
    b.einheitLaenge = p.EinheitLaenge;
    b.einheitKraft = p.EinheitKraft;
    b.werte = TragfaehigkeitDesProjekts(p, fy);
    // Curves are computed only for valid values with a plastic utilisation; otherwise kurven stays
    // empty and no plot is printed.
    if (b.werte.gueltig && b.werte.etaPl) {
        for (const Interaktionsebene ebene :
             {Interaktionsebene::NMy, Interaktionsebene::NMz, Interaktionsebene::MyMz}) {
            b.kurven.push_back(InteraktionDesProjekts(p, fy, ebene));
        }
    }
    return b;
}

QString Tragfaehigkeitszeile::vorlesetext() const
{
    // Builds "symbol = value", adding the unit and the assessment only when they are present, so
    // empty parts leave no doubled blanks.
    QString text = symbol + QStringLiteral(" = ") + wert;
    if (!einheit.isEmpty()) {
        text += QLatin1Char(' ') + einheit;
    }
    if (!bewertung.isEmpty()) {
        text += QLatin1Char(' ') + bewertung;
    }
    return text;
}

QString Ausnutzungstext(double eta)
{
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = ort.toString(eta, 'f', 3);
    // Just above 1: as many decimals as show it (up to nine; the assessment says it anyway).
    for (int stellen = 4; eta > 1 && ort.toDouble(text) <= 1 && stellen <= 9; ++stellen) {
        text = ort.toString(eta, 'f', stellen);
    }
    return text;
}

QString Festigkeitszeile(const Tragfaehigkeitsbericht &b)
{
    QString text = QStringLiteral("Streckgrenze fy = ") + Anzeigezahl(b.werte.fy) + QLatin1Char(' ')
                   + Spannungseinheit(b.einheitLaenge, b.einheitKraft);
    if (!b.sorte.isEmpty()) {
        text += QStringLiteral(" (") + b.sorte + QLatin1Char(')');
    }
    return text;
}

std::vector<Tragfaehigkeitszeile> Tragfaehigkeitszeilen(const Tragfaehigkeitsbericht &b)
{
    const Tragfaehigkeit &w = b.werte;
    if (!w.gueltig) {
        return {};
    }
    std::vector<Tragfaehigkeitszeile> zeilen;
    // Npl, Mpl,y, Mpl,z and ηpl appear only together with a plastic utilisation; without one, ηel
    // is the only row that can remain.
    if (w.etaPl) {
        const QString moment = b.einheitKraft + b.einheitLaenge;
        // Each row lists its fields in the struct's order: quantity, symbol, value, unit,
        // assessment, exceeded.
        zeilen = {
            {QStringLiteral("Plastische Normalkraft"),
             QStringLiteral("Npl"),
             Anzeigezahl(w.Npl),
             b.einheitKraft,
             {},
             false},
            {QStringLiteral("Plastisches Moment um y"),
             QStringLiteral("Mpl,y"),
             Anzeigezahl(w.Mply),
             moment,
             {},
             false},
            {QStringLiteral("Plastisches Moment um z"),
             QStringLiteral("Mpl,z"),
             Anzeigezahl(w.Mplz),
             moment,
             {},
             false},
            Ausnutzung(QStringLiteral("Plastische Ausnutzung"), QStringLiteral("ηpl"), *w.etaPl),
        };
    }
    if (w.etaEl) {
        zeilen.push_back(
            Ausnutzung(QStringLiteral("Elastische Ausnutzung"), QStringLiteral("ηel"), *w.etaEl));
    }
    return zeilen;
}

Interaktionsdiagramm Diagramm(const Interaktionskurve &k, const QString &einheitLaenge,
                              const QString &einheitKraft)
{
    Interaktionsdiagramm d;
    d.nameX = Achse(k.ebene, 0);
    d.nameY = Achse(k.ebene, 1);
    const QString moment = einheitKraft + einheitLaenge;
    // The horizontal axis carries the force unit only for N; the vertical axis is a moment in
    // every plane.
    d.einheitX = d.nameX == u"N" ? einheitKraft : moment;
    d.einheitY = moment;
    const QString name = Ebenenname(k.ebene).replace(u'-', u'–');
    // The title names the component held fixed: a zero moment for the two planes with N, and the
    // curve's N for My–Mz.
    switch (k.ebene) {
    case Interaktionsebene::NMy:
        d.titel = name + QStringLiteral(" bei Mz = 0");
        break;
    case Interaktionsebene::NMz:
        d.titel = name + QStringLiteral(" bei My = 0");
        break;
    case Interaktionsebene::MyMz:
        d.titel =
            name + QStringLiteral(" bei N = ") + Anzeigezahl(k.N) + QLatin1Char(' ') + einheitKraft;
        break;
    }
    // A curve that is not valid keeps its axes and title but gets its message in place of points.
    if (!k.gueltig) {
        d.meldung = k.meldung;
        return d;
    }
    // Each load is mapped onto the plot's two axes, dropping the component held fixed.
    const auto punkt = [&](const Schnittkraefte &s) {
        return QPointF(Komponente(s, d.nameX), Komponente(s, d.nameY));
    };
    for (const Schnittkraefte &s : k.punkte) {
        d.kurve.push_back(punkt(s));
    }
    d.last = punkt(k.last);
    if (k.grenze) {
        d.grenze = punkt(*k.grenze);
    }
    return d;
}

QString Tragfaehigkeitstext(const Tragfaehigkeitsbericht &b)
{
    // Values that are not valid give their message alone, still ending in a newline like the full
    // text.
    if (!b.werte.gueltig) {
        return b.werte.meldung + QLatin1Char('\n');
    }
    // The fy line comes first, then the heading, whose five tab-separated columns match the fields
    // joined below.
    QStringList zeilen{Festigkeitszeile(b),
                       QStringLiteral("Größe\tSymbol\tWert\tEinheit\tBewertung")};
    for (const Tragfaehigkeitszeile &z : Tragfaehigkeitszeilen(b)) {
        zeilen << QStringList{z.groesse, z.symbol, z.wert, z.einheit, z.bewertung}.join(u'\t');
    }
    if (!b.werte.meldung.isEmpty()) {
        zeilen << b.werte.meldung;
    }
    return zeilen.join(u'\n') + QLatin1Char('\n');
}
