// JSON and text output of the command line.
#include "Ergebnisausgabe.h"

#include "ErgebnisTabelle.h"
#include "Ergebnisraster.h"
#include "Erlaeuterungen.h"
#include "Projektzustand.h"

#include <algorithm>
#include <cmath>

// Works on the UTF-8 bytes, so characters beyond ASCII pass through as their multi-byte sequences
// unchanged; only the quote, the backslash and bytes below 0x20 are escaped.
QByteArray JsonText(const QString &text)
{
    QByteArray aus = "\"";
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            aus += '\\';
            aus += c;
        } else if (byte < 0x20) {
            aus += "\\u00";
            aus += QByteArray::number(byte, 16).rightJustified(2, '0');
        } else {
            aus += c;
        }
    }
    return aus + '"';
}

namespace {

// Nine significant digits bring every float back exactly; QByteArray::number ignores the locale.
QByteArray JsonZahl(float wert)
{
    // JSON has no literal for infinity or NaN, so these are written as null.
    if (!std::isfinite(wert)) {
        return "null";
    }
    return QByteArray::number(static_cast<double>(wert), 'g', 9);
}

// Builds one object as text: the first field opens it with a brace, each later one is preceded by
// a comma, and Zeile closes it with a brace and a line feed. Fields appear in the order of the
// calls, and repeated names are not checked.
class JsonObjekt {
  public:
    void Feld(const char *name, const QByteArray &wert)
    {
        aus_ += aus_.isEmpty() ? "{" : ",";
        aus_ += JsonText(QString::fromLatin1(name)) + ':' + wert;
    }
    void Zahl(const char *name, float wert) { Feld(name, JsonZahl(wert)); }
    void Reihe(const char *name, const ::Reihe &werte, int anzahl)
    {
        QByteArray liste = "[";
        // The rows are read from index 1 up to anzahl; index 0 is never written, and anzahl 0
        // gives [].
        for (int i = 1; i <= anzahl; ++i) {
            if (i > 1) {
                liste += ',';
            }
            liste += JsonZahl(werte[static_cast<std::size_t>(i)]);
        }
        Feld(name, liste + ']');
    }
    void Texte(const char *name, const QStringList &texte)
    {
        QByteArray liste = "[";
        for (const QString &text : texte) {
            // Anything after the opening bracket means an element was already written, so the next
            // one needs a comma.
            liste += (liste.size() > 1 ? "," : "") + JsonText(text);
        }
        Feld(name, liste + ']');
    }
    QByteArray Zeile() const { return aus_ + "}\n"; }

  private:
    QByteArray aus_;
};

// Text columns of a fixed width; a value as wide as its column or wider keeps a blank towards the
// next column, so that two values never run together.
QString Links(const QString &text, qsizetype breite)
{
    // For example, "Iy" in width 12 becomes Iy and ten blanks, while a twelve-character text keeps
    // its length and gets one blank, 13 wide.
    return text.size() < breite ? text.leftJustified(breite) : text + QLatin1Char(' ');
}

QString Rechts(const QString &text, qsizetype breite)
{
    return text.size() < breite ? text.rightJustified(breite) : QLatin1Char(' ') + text;
}

} // namespace

QByteArray JsonZeile(const Projektzustand &p, const QString &datei, const QStringList &meldungen,
                     const std::vector<std::pair<const char *, QByteArray>> &zusatz)
{
    const bool teilflaechen = p.Typ == QStringLiteral("T");
    const bool ausrundung = p.Typ == QStringLiteral("A");
    const auto hat = [&p](unsigned ergebnis) { return (p.Ergebnisse & ergebnis) != 0; };
    // For type "A" the points are the generated outline, which exists only once it was computed.
    const bool punkte = !teilflaechen && (!ausrundung || hat(ErgA));
    // The clamp keeps the arrays from reading past MaxZeilen and turns a negative count into empty
    // arrays; the field n still shows p.n unclamped.
    const int n = std::clamp<int>(p.n, 0, MaxZeilen);

    JsonObjekt json;
    json.Feld("datei", JsonText(datei));
    json.Feld("Typ", JsonText(p.Typ));
    // For type "A" the count belongs to the generated outline, so it is written only once that
    // outline exists.
    if (!ausrundung || punkte) {
        json.Feld("n", QByteArray::number(p.n));
    }
    if (ausrundung) {
        json.Feld("nE", QByteArray::number(p.nE));
    }
    const std::pair<const char *, std::pair<unsigned, float>> werte[] = {
        {"A", {ErgA, p.A}},          {"zs", {Ergzs, p.zs}}, {"ys", {Ergys, p.ys}},
        {"Iy", {ErgIy, p.Iy}},       {"Iz", {ErgIz, p.Iz}}, {"Iyz", {ErgIyz, p.Iyz}},
        {"phi", {Ergphi, p.phi}},    {"I1", {ErgI1, p.I1}}, {"I2", {ErgI2, p.I2}},
        {"Wo", {ErgWo, p.Wo}},       {"Wu", {ErgWu, p.Wu}}, {"sigo", {Ergsigo, p.sigo}},
        {"sigu", {Ergsigu, p.sigu}},
    };
    // Each value appears only when its bit is set in p.Ergebnisse, so a calculation that stopped
    // early leaves out what it did not reach.
    for (const auto &[name, wert] : werte) {
        if (hat(wert.first)) {
            json.Zahl(name, wert.second);
        }
    }
    // Type "T" gets neither the stresses nor the points.
    if (!teilflaechen && hat(Ergsig)) {
        json.Reihe("sig", p.sig, n);
    }
    if (punkte) {
        json.Reihe("y", p.y, n);
        json.Reihe("z", p.z, n);
    }
    // The zusatz fields come after the results and before meldungen, in the order given.
    for (const auto &[name, wert] : zusatz) {
        json.Feld(name, wert);
    }
    json.Texte("meldungen", meldungen);
    return json.Zeile();
}

QByteArray JsonFehlerzeile(const QString &datei, const QStringList &meldungen)
{
    JsonObjekt json;
    json.Feld("datei", JsonText(datei));
    json.Texte("meldungen", meldungen);
    return json.Zeile();
}

QString Textausgabe(const Projektzustand &p, const QString &datei, const QString &zusatz)
{
    QString aus = datei + QLatin1Char('\n');
    const Ergebnisraster raster = ErgebnisTabelle(p);
    for (const auto &zeile : raster.text) {
        QString text = Links(zeile[0], 12) + Links(zeile[1], 9);
        text += Rechts(zeile[2], 14) + Rechts(zeile[3], 14);
        // Rows with empty value columns end in padding, which is removed so that no line ends in
        // blanks.
        while (text.endsWith(QLatin1Char(' '))) {
            text.chop(1);
        }
        aus += text + QLatin1Char('\n');
    }
    aus += zusatz;
    // The label's lines end in CR LF; the console's lines end in LF alone.
    QString erlaeuterungen = Erlaeuterungen(p);
    erlaeuterungen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return aus + erlaeuterungen + QStringLiteral("\n\n");
}
