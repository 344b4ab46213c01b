// The input window's single-value fields: each takes its entry when the user leaves it.
#include "Eingabefenster.h"
#include "Grenzwert.h"
#include "Projektzustand.h"
#include "ZahlLesen.h"

#include <QLineEdit>
#include <algorithm>
#include <cfloat>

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
        Grenzwert(Text5->text(), p_.n, QStringLiteral("Teilquerschnitte"), 1, MaxZeilen, dialog_);
    } else if (p_.Typ == u"P") {
        Grenzwert(Text5->text(), p_.n, QStringLiteral("Eckpunkte"), 3, MaxZeilen, dialog_);
        // "0." passes without the limit test; a polygon keeps its three corners all the same,
        // as every later layout would give it them.
        p_.n = std::max<qint16>(p_.n, 3);
    } else if (p_.Typ == u"A") {
        Grenzwert(Text5->text(), p_.nE, QStringLiteral("Eckpunkte"), 3, MaxZeilen, dialog_);
    }
    EingabeTabelleFuellen();
}

void Eingabefenster::text6Verlassen()
{
    if (p_.Typ == u"T") {
        Grenzwert(Text6->text(), p_.hG, QStringLiteral("Gesamthöhe"), 0, 1000, dialog_);
    } else if (p_.Typ == u"A") {
        Grenzwert(Text6->text(), p_.gamma, QStringLiteral("Winkel Ausrundung"), 0.001F, 360,
                  dialog_);
    }
}

void Eingabefenster::text7Verlassen()
{
    Grenzwert(Text7->text(), p_.beta[0], QStringLiteral("Anfangswinkel"), -360, 360, dialog_);
}

void Eingabefenster::text13Verlassen()
{
    // Entered in percent, without a limit test.
    const double gelesen = std::clamp(ZahlLesen(KommaRegel(Text13->text())),
                                      -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX));
    const auto prozent = static_cast<float>(gelesen);
    p_.Toleranz = static_cast<float>(static_cast<double>(prozent) / 100.0);
}

void Eingabefenster::text14Verlassen()
{
    Grenzwert(Text14->text(), p_.N, QStringLiteral("Normalkraft"), -10000, 10000, dialog_);
}

void Eingabefenster::text15Verlassen()
{
    Grenzwert(Text15->text(), p_.My, QStringLiteral("Biegemoment My"), -10000, 10000, dialog_);
}

void Eingabefenster::text16Verlassen()
{
    Grenzwert(Text16->text(), p_.Mz, QStringLiteral("Biegemoment Mz"), -10000, 10000, dialog_);
}
