// Text and JSON of the extended values, the shear stresses and the plastic resistance for vilo
// berechnen --erweitert, --schub and --plastisch.
#include "ErweiterteAusgabe.h"

#include "ErgebnisTabelle.h"
#include "Ergebnisausgabe.h"
#include "ErweiterteTabelle.h"
#include "Formatmuster.h"
#include "Projektzustand.h"
#include "Werkstoff.h"

#include <QLocale>
#include <cmath>

namespace {

// Momentformat gets the value as both of its arguments, so the pattern is picked from the value
// itself.
QString Zahl(double wert)
{
    return Formatieren(wert, Momentformat(wert, wert));
}

QString Zeile(const QString &symbol, const QString &einheit, const QString &a,
              const QString &b = {})
{
    // Columns: symbol 11 wide, unit 8, then two values right-aligned in 13 each, one blank between
    // them; a longer text is not cut and pushes the following columns to the right.
    QString text = symbol.leftJustified(11) + QLatin1Char(' ') + einheit.leftJustified(8)
                   + QLatin1Char(' ') + a.rightJustified(13) + QLatin1Char(' ')
                   + b.rightJustified(13);
    // A row with one value, or with no unit and no values, ends in padding; the trailing blanks
    // are removed.
    while (text.endsWith(QLatin1Char(' '))) {
        text.chop(1);
    }
    return text + QLatin1Char('\n');
}

// An error that two meshes did not estimate is no 100 %: it is not known.
QString Fehlerzeile(const QString &symbol, bool geschaetzt, double fehler)
{
    // The fraction is shown as a percentage: fehler 0.0125 gives 1.2500 with the pattern #0.0000
    // and the unit %; without an estimate the unit column stays empty.
    return Zeile(symbol, geschaetzt ? QStringLiteral("%") : QString(),
                 geschaetzt ? Formatieren(100 * fehler, QStringLiteral("#0.0000"))
                            : QStringLiteral("nicht geschätzt"));
}

QByteArray JsonZahl(double wert)
{
    // Non-finite doubles become null, since JSON has no literal for them.
    return std::isfinite(wert) ? QByteArray::number(wert, 'g', 9) : QByteArray("null");
}

} // namespace

QString ErweiterterTextblock(const ErweiterteWerte &w, const QString &L)
{
    // The powers of the length unit: 3 for the section moduli, 4 for It and 6 for Iw.
    const QString L3 = Laengenpotenz(L, 3);
    const QString L4 = Laengenpotenz(L, 4);
    const QString L6 = Laengenpotenz(L, 6);
    QString aus = QStringLiteral("Erweiterte Werte\n");
    aus += Zeile(QStringLiteral("Wply, Wplz"), L3, Zahl(w.Wply), Zahl(w.Wplz));
    // The text passes the plastic positions through Lagewert, while ErweiterteJsonFelder writes
    // zpl and ypl as they are.
    aus += Zeile(QStringLiteral("zpl, ypl"), L, Zahl(Lagewert(w.zpl, w)), Zahl(Lagewert(w.ypl, w)));
    aus += Zeile(QStringLiteral("Wpl1, Wpl2"), L3, Zahl(w.Wpl1), Zahl(w.Wpl2));
    aus += Zeile(QStringLiteral("αply, αplz"), QString(),
                 Formatieren(w.alphaply, QStringLiteral("#0.0000")),
                 Formatieren(w.alphaplz, QStringLiteral("#0.0000")));
    // It and Wt need the mesh; without torsion their rows carry this note instead of a number.
    const QString ohneNetz = QStringLiteral("nicht berechnet");
    aus += Zeile(QStringLiteral("It"), L4, w.torsion ? Zahl(w.It) : ohneNetz);
    aus += Zeile(QStringLiteral("Wt"), L3, w.torsion ? Zahl(w.Wt) : ohneNetz);
    if (w.Iw) {
        aus += Zeile(QStringLiteral("Iw"), L6, Zahl(*w.Iw));
    }
    if (w.yM && w.zM) {
        aus +=
            Zeile(QStringLiteral("yM, zM"), L, Zahl(Lagewert(*w.yM, w)), Zahl(Lagewert(*w.zM, w)));
    }
    // The error of It counts as estimated only with a mesh. The error of Iw also needs fehlerIw
    // itself, so value_or(0) is never printed: without it, the row reads nicht geschätzt.
    const bool geschaetzt = w.torsion && w.geschaetzt;
    aus += Fehlerzeile(QStringLiteral("Fehler It"), geschaetzt, w.fehler);
    if (w.torsion) {
        aus += Fehlerzeile(QStringLiteral("Fehler Wt"), w.spannungenGeschaetzt, w.fehlerWt);
    }
    if (w.Iw) {
        aus += Fehlerzeile(QStringLiteral("Fehler Iw"), geschaetzt && w.fehlerIw,
                           w.fehlerIw.value_or(0));
    }
    if (w.torsion) {
        aus += Zeile(QStringLiteral("Elemente"), QString(), QString::number(w.elemente));
    }
    // A positive distance means the stresses that close to sharp corners were left out of τmax;
    // the line gives that distance in the length unit.
    if (w.eckenAbstand > 0) {
        aus += QStringLiteral("τmax ohne die Spannungen näher als %1 %2 an scharfen Ecken\n")
                   .arg(Formatieren(w.eckenAbstand, QStringLiteral("#0.0000")), L);
    }
    return aus;
}

std::vector<std::pair<const char *, QByteArray>> ErweiterteJsonFelder(const ErweiterteWerte &w)
{
    std::vector<std::pair<const char *, QByteArray>> felder;
    // An invalid set yields no fields at all, not even the plastic ones.
    if (!w.gueltig) {
        return felder;
    }
    const std::pair<const char *, double> werte[] = {
        {"Wply", w.Wply}, {"Wplz", w.Wplz}, {"ypl", w.ypl},           {"zpl", w.zpl},
        {"Wpl1", w.Wpl1}, {"Wpl2", w.Wpl2}, {"alphaply", w.alphaply}, {"alphaplz", w.alphaplz},
    };
    for (const auto &[name, wert] : werte) {
        felder.emplace_back(name, JsonZahl(wert));
    }
    // Without a mesh only the plastic values exist.
    if (!w.torsion) {
        return felder;
    }
    felder.emplace_back("It", JsonZahl(w.It));
    felder.emplace_back("Wt", JsonZahl(w.Wt));
    if (w.Iw) {
        felder.emplace_back("Iw", JsonZahl(*w.Iw));
    }
    // The shear centre is written only when both coordinates exist.
    if (w.yM && w.zM) {
        felder.emplace_back("yM", JsonZahl(*w.yM));
        felder.emplace_back("zM", JsonZahl(*w.zM));
    }
    // The relative error estimates, each only where two meshes gave one.
    if (w.geschaetzt) {
        felder.emplace_back("fehler", JsonZahl(w.fehler));
        if (w.fehlerIw) {
            felder.emplace_back("fehlerIw", JsonZahl(*w.fehlerIw));
        }
    }
    // fehlerTau belongs to the load case's tau_max (SchubJsonFelder).
    if (w.spannungenGeschaetzt) {
        felder.emplace_back("fehlerWt", JsonZahl(w.fehlerWt));
    }
    // The element count is written whenever a mesh exists, even without error estimates.
    felder.emplace_back("elemente", QByteArray::number(w.elemente));
    if (w.eckenAbstand > 0) {
        felder.emplace_back("eckenAbstand", JsonZahl(w.eckenAbstand));
    }
    return felder;
}

namespace {

QString Ausnutzung(double eta)
{
    // Just above 1: as many decimals as show it (up to nine, as the utilisations are rounded).
    QString muster = QStringLiteral("#0.0000");
    // Each pass adds a decimal while the value still rounds to exactly 1 at the current precision,
    // up to nine decimals. For eta 1.00002, 1e4 gives 10000, so a fifth decimal is added; 1e5
    // gives 100002, and the text shows 1.00002. Exactly 1 keeps four decimals and gets no mark.
    for (double stufe = 1e4; eta > 1 && std::round(eta * stufe) <= stufe && stufe < 1e9;
         stufe *= 10) {
        muster += QLatin1Char('0');
    }
    QString text = Formatieren(eta, muster);
    if (eta > 1) {
        text += QStringLiteral(" überschritten");
    }
    return text;
}

QString Ort(const Spannungsspitze &spitze)
{
    // The place of a stress peak as "bei (y; z)", in the same number format as the values.
    return QStringLiteral("bei (%1; %2)").arg(Zahl(spitze.ort.y), Zahl(spitze.ort.z));
}

QByteArray JsonOrt(const Spannungsspitze &spitze)
{
    // The same place as a JSON array of two numbers, with null for a non-finite coordinate.
    return '[' + JsonZahl(spitze.ort.y) + ", " + JsonZahl(spitze.ort.z) + ']';
}

} // namespace

QString PlastischerTextblock(const Tragfaehigkeit &t, const QString &L, const QString &F)
{
    QString aus = QStringLiteral("Tragfähigkeit\n");
    aus += Zeile(QStringLiteral("fy"), Spannungseinheit(L, F), Zahl(t.fy));
    // Npl, Mply and Mplz are printed only together with the plastic utilisation; the moments are
    // in force times length.
    if (t.etaPl) {
        aus += Zeile(QStringLiteral("Npl"), F, Zahl(t.Npl));
        aus += Zeile(QStringLiteral("Mply, Mplz"), F + L, Zahl(t.Mply), Zahl(t.Mplz));
        aus += Zeile(QStringLiteral("ηpl"), QString(), Ausnutzung(*t.etaPl));
    }
    // The elastic utilisation always has a row, with a note when it was not computed.
    aus += Zeile(QStringLiteral("ηel"), QString(),
                 t.etaEl ? Ausnutzung(*t.etaEl) : QStringLiteral("nicht berechnet"));
    return aus;
}

std::vector<std::pair<const char *, QByteArray>> PlastischeJsonFelder(const Tragfaehigkeit &t)
{
    std::vector<std::pair<const char *, QByteArray>> felder;
    // An invalid resistance yields no fields, not even fy.
    if (!t.gueltig) {
        return felder;
    }
    felder.emplace_back("fy", JsonZahl(t.fy));
    if (t.etaPl) {
        felder.emplace_back("Npl", JsonZahl(t.Npl));
        felder.emplace_back("Mply", JsonZahl(t.Mply));
        felder.emplace_back("Mplz", JsonZahl(t.Mplz));
        felder.emplace_back("etaPl", JsonZahl(*t.etaPl));
    }
    if (t.etaEl) {
        felder.emplace_back("etaEl", JsonZahl(*t.etaEl));
    }
    return felder;
}

QString SchubTextblock(const ErweiterteWerte &w, const Schnittgroessen &last,
                       const Knotenspannungen &k, const Spannungsfehler &f, const Projektzustand &p)
{
    const QString &L = p.EinheitLaenge;
    const QString &F = p.EinheitKraft;
    const QString spannung = Spannungseinheit(L, F);
    QString aus = QStringLiteral("Schub und Vergleichsspannung\n");
    // ν is written with QLocale's default conversion, not with the pattern used for the other
    // numbers.
    aus += Zeile(QStringLiteral("ν"), QString(), QLocale().toString(w.nu));
    aus += Zeile(QStringLiteral("Vy, Vz"), F, Zahl(last.Vy), Zahl(last.Vz));
    aus += Zeile(QStringLiteral("Mt"), F + L, Zahl(last.Mt));
    if (w.schub) {
        aus += Zeile(QStringLiteral("Ay, Az"), Laengenpotenz(L, 2), Zahl(w.Ay), Zahl(w.Az));
    }
    aus += Zeile(QStringLiteral("τmax"), spannung, Zahl(k.tauMax.wert), Ort(k.tauMax));
    aus += Zeile(QStringLiteral("|σ|max"), spannung, Zahl(k.sigmaMax.wert), Ort(k.sigmaMax));
    aus += Zeile(QStringLiteral("σv,max"), spannung, Zahl(k.sigmaVMax.wert), Ort(k.sigmaVMax));
    // This line appears only when sigmaVTauVon is set, and it prints the place held there.
    if (k.sigmaVTauVon) {
        aus += QStringLiteral("σv,max nahe der Ecke mit τ vom nächsten Knoten außerhalb "
                              "bei (%1; %2)\n")
                   .arg(Zahl(k.sigmaVTauVon->y), Zahl(k.sigmaVTauVon->z));
    }
    // One line for each corner left out of τmax, with its reason as given.
    for (const Ausgelassen &a : k.ausgelassen) {
        aus += QStringLiteral("Ausgelassen bei (%1; %2): %3\n")
                   .arg(Zahl(a.ort.y), Zahl(a.ort.z), a.grund);
    }
    aus += Fehlerzeile(QStringLiteral("Fehler τmax"), f.geschaetzt, f.tau);
    aus += Fehlerzeile(QStringLiteral("Fehler |σ|"), f.geschaetzt, f.sigma);
    aus += Fehlerzeile(QStringLiteral("Fehler σv"), f.geschaetzt, f.sigmaV);
    return aus;
}

std::vector<std::pair<const char *, QByteArray>>
SchubJsonFelder(const ErweiterteWerte &w, const Knotenspannungen &k, const Spannungsfehler &f)
{
    std::vector<std::pair<const char *, QByteArray>> felder;
    // Unlike the other field builders, these fields do not depend on a validity flag: nu and the
    // three maxima with their places are always written.
    felder.emplace_back("nu", JsonZahl(w.nu));
    if (w.schub) {
        felder.emplace_back("Ay", JsonZahl(w.Ay));
        felder.emplace_back("Az", JsonZahl(w.Az));
    }
    felder.emplace_back("tauMax", JsonZahl(k.tauMax.wert));
    felder.emplace_back("tauMaxOrt", JsonOrt(k.tauMax));
    felder.emplace_back("sigmaMax", JsonZahl(k.sigmaMax.wert));
    felder.emplace_back("sigmaMaxOrt", JsonOrt(k.sigmaMax));
    felder.emplace_back("sigmaVMax", JsonZahl(k.sigmaVMax.wert));
    felder.emplace_back("sigmaVMaxOrt", JsonOrt(k.sigmaVMax));
    // The corners left out of tau_max, each with its reason.
    if (!k.ausgelassen.empty()) {
        QByteArray liste = "[";
        for (const Ausgelassen &a : k.ausgelassen) {
            // Each corner left out becomes an object such as {"ort": [1.5, 2], "grund": "…"},
            // separated by a comma and a blank.
            liste += (liste.size() > 1 ? ", " : "") + QByteArray("{\"ort\": [") + JsonZahl(a.ort.y)
                     + ", " + JsonZahl(a.ort.z) + "], \"grund\": " + JsonText(a.grund) + '}';
        }
        felder.emplace_back("ausgelassen", liste + ']');
    }
    // The relative error estimates of the three maxima, only where two meshes gave them.
    if (f.geschaetzt) {
        felder.emplace_back("fehlerTau", JsonZahl(f.tau));
        felder.emplace_back("fehlerSigma", JsonZahl(f.sigma));
        felder.emplace_back("fehlerSigmaV", JsonZahl(f.sigmaV));
    }
    return felder;
}
