// The input window's single-value fields: each takes its entry when the user leaves it.
#include "Anzeigezahl.h"
#include "Eingabefenster.h"
#include "Grenzwert.h"
#include "Lastgrenzen.h"
#include "Projektzustand.h"
#include "ZahlLesen.h"
#include "Zahltext.h"

#include <QLineEdit>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

QString Feldtext(float wert)
{
    return Eingabezahl(wert);
}

QString Feldtext(qint16 wert)
{
    return Ganzzahltext(wert);
}

// Grenzwert for what the user typed into a field. An entry that reads as the value in force
// changes nothing and is not tested: a value that a file or the command line brought beyond the
// limits stays as it is, however often the field is entered and left. A refused entry leaves
// the field showing the value now in force, so the field always shows what is used.
template <typename Ziel>
void Feldgrenzwert(QLineEdit *feld, Ziel &ziel, const QString &name, float unten, float oben,
                   Dialog &dialog)
{
    // Read without limits: the type's own range only holds the entry, it shows no message.
    Ziel gelesen{};
    Grenzwert(feld->text(), gelesen, name, static_cast<float>(std::numeric_limits<Ziel>::lowest()),
              static_cast<float>(std::numeric_limits<Ziel>::max()), dialog);
    if (gelesen == ziel) {
        return;
    }
    Grenzwert(feld->text(), ziel, name, unten, oben, dialog);
    if (ziel != gelesen) {
        feld->setText(Feldtext(ziel));
    }
}

} // namespace

void Eingabefenster::text1Verlassen()
{
    p_.EinheitLaenge = Text1->text();
    FormularAufbau();
}

void Eingabefenster::text2Verlassen()
{
    p_.EinheitKraft = Text2->text();
    FormularAufbau();
}

void Eingabefenster::text3Verlassen()
{
    p_.Projekt = Text3->text();
    if (statusleiste) {
        statusleiste();
    }
}

void Eingabefenster::text4Verlassen()
{
    p_.Position = Text4->text();
    if (statusleiste) {
        statusleiste();
    }
}

void Eingabefenster::text5Verlassen()
{
    if (p_.Typ == u"T") {
        Feldgrenzwert(Text5, p_.n, QStringLiteral("Teilquerschnitte"), 1, MaxZeilen, dialog_);
    } else if (p_.Typ == u"P") {
        Feldgrenzwert(Text5, p_.n, QStringLiteral("Eckpunkte"), 3, MaxZeilen, dialog_);
        // "0." passes without the limit test; a polygon keeps its three corners all the same,
        // as every later layout would give it them.
        if (p_.n < 3) {
            p_.n = 3;
            Text5->setText(Ganzzahltext(p_.n));
        }
    } else if (p_.Typ == u"A") {
        Feldgrenzwert(Text5, p_.nE, QStringLiteral("Eckpunkte"), 3, MaxZeilen, dialog_);
    }
    EingabeTabelleFuellen();
    // A row number beyond the old count may name a row of the table now: the row editor shows it.
    const int zeile = gewaehlteZeile();
    if (zeile >= 1 && zeile <= (p_.Typ == u"A" ? p_.nE : p_.n)) {
        zeileZeigen(zeile);
    }
}

void Eingabefenster::text6Verlassen()
{
    if (p_.Typ == u"T") {
        Feldgrenzwert(Text6, p_.hG, QStringLiteral("Gesamthöhe"), 0, 1000, dialog_);
    } else if (p_.Typ == u"A") {
        Feldgrenzwert(Text6, p_.gamma, QStringLiteral("Winkel Ausrundung"), 0.001F, 360, dialog_);
    }
}

void Eingabefenster::text7Verlassen()
{
    Feldgrenzwert(Text7, p_.beta[0], QStringLiteral("Anfangswinkel"), -360, 360, dialog_);
}

float ToleranzAus(const QString &prozenttext)
{
    // Entered in percent, without a limit test.
    const double gelesen = std::clamp(ZahlLesen(KommaRegel(prozenttext)),
                                      -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX));
    const auto prozent = static_cast<float>(gelesen);
    return static_cast<float>(static_cast<double>(prozent) / 100.0);
}

QString Prozenttext(float toleranz)
{
    // 100 × toleranz may lie an ulp or two off the percentage that was typed: of the percentages
    // near it that read back as this tolerance, the one with the shortest text.
    const auto prozent = static_cast<float>(100.0 * static_cast<double>(toleranz));
    QString bester = Eingabezahl(prozent);
    bool gefunden = ToleranzAus(bester) == toleranz;
    float unten = prozent;
    float oben = prozent;
    for (int schritt = 0; schritt < 4; ++schritt) {
        unten = std::nextafter(unten, -FLT_MAX);
        oben = std::nextafter(oben, FLT_MAX);
        for (const float nachbar : {unten, oben}) {
            const QString text = Eingabezahl(nachbar);
            if (ToleranzAus(text) == toleranz && (!gefunden || text.size() < bester.size())) {
                bester = text;
                gefunden = true;
            }
        }
    }
    return bester;
}

void Eingabefenster::text13Verlassen()
{
    p_.Toleranz = ToleranzAus(Text13->text());
}

void Eingabefenster::text14Verlassen()
{
    const float grenze = LastgrenzenIn(p_.EinheitLaenge, p_.EinheitKraft).kraft;
    Feldgrenzwert(Text14, p_.N, QStringLiteral("Normalkraft"), -grenze, grenze, dialog_);
}

void Eingabefenster::text15Verlassen()
{
    const float grenze = LastgrenzenIn(p_.EinheitLaenge, p_.EinheitKraft).moment;
    Feldgrenzwert(Text15, p_.My, QStringLiteral("Biegemoment My"), -grenze, grenze, dialog_);
}

void Eingabefenster::text16Verlassen()
{
    const float grenze = LastgrenzenIn(p_.EinheitLaenge, p_.EinheitKraft).moment;
    Feldgrenzwert(Text16, p_.Mz, QStringLiteral("Biegemoment Mz"), -grenze, grenze, dialog_);
}
