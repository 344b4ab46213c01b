// The input grid's rebuild and the row editor: showing a row and taking each keystroke.
#include "Anzeigezahl.h"
#include "Bildflaeche.h"
#include "EingabeGitter.h"
#include "Eingabefenster.h"
#include "Ereignisse.h"
#include "Grenzwert.h"
#include "Projektzustand.h"
#include "Runden.h"
#include "Tabellenspalten.h"
#include "ZahlLesen.h"
#include "Zahltext.h"

#include "Dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Where a value field of the row editor stores, and how it is checked.
struct Wertziel {
    Reihe *reihe = nullptr;
    QString name;
    float unten = 0;
    float oben = 0;
};

Wertziel ZielVon(Projektzustand &p, int feld)
{
    // Field 9 holds the kind code, stored whatever the type; its field is shown for "T" only.
    const std::vector<Spalte> &spalten = Tabellenspalten(p.Typ);
    const Spalte *spalte = nullptr;
    if (feld == 9) {
        spalte = &Profilspalte();
    } else {
        // Text10 to Text12 edit the value columns after the kind code ("T") or from the first.
        const auto index = static_cast<std::size_t>(feld - (p.Typ == u"T" ? 9 : 10));
        if (index < spalten.size()) {
            spalte = &spalten[index];
        }
    }
    if (spalte == nullptr) {
        return {}; // Text12 is hidden for polygons; stores nothing
    }
    return {&Werte(p, spalte->feld), spalte->name, spalte->unten, spalte->oben};
}

} // namespace

void Eingabefenster::textSetzen(QLineEdit *feld, const QString &text)
{
    const Programmtext programm(programmtext_);
    feld->setText(text);
}

void Eingabefenster::EingabeTabelleFuellen()
{
    // The grid applies the least counts (nE at least 3, n at least 1) as it rebuilds.
    MSFlexGrid1->neuAufbauen();
}

void Eingabefenster::zeileZeigen(int zeile)
{
    // Every digit the row holds, so that the field reads back as the stored value.
    const auto i = static_cast<std::size_t>(zeile);
    if (p_.Typ == u"T") {
        textSetzen(Text9, Eingabezahl(p_.Profil[i]));
        textSetzen(Text10, Eingabezahl(p_.b[i]));
        textSetzen(Text11, Eingabezahl(p_.h[i]));
        textSetzen(Text12, Eingabezahl(p_.zS[i]));
    } else if (p_.Typ == u"P") {
        textSetzen(Text10, Eingabezahl(p_.y[i]));
        textSetzen(Text11, Eingabezahl(p_.z[i]));
    } else if (p_.Typ == u"A") {
        textSetzen(Text10, Eingabezahl(p_.r[i]));
        textSetzen(Text11, Eingabezahl(p_.alfa[i]));
        textSetzen(Text12, Eingabezahl(p_.l[i]));
    }
}

void Eingabefenster::lastenZeigen()
{
    Text14->setText(Eingabezahl(p_.N));
    Text15->setText(Eingabezahl(p_.My));
    Text16->setText(Eingabezahl(p_.Mz));
}

void Eingabefenster::ZeileAnzeigen()
{
    textSetzen(Text8, QStringLiteral("1"));
    if (p_.Typ == u"T" || p_.Typ == u"P" || p_.Typ == u"A") {
        zeileZeigen(1);
        Text10->setToolTip(p_.Typ == u"T" ? QStringLiteral("für negative Fläche A<0 eingeben")
                                          : QString());
    }
}

void Eingabefenster::text8Geaendert()
{
    if (!isVisible()) {
        return;
    }
    const bool ecken = p_.Typ == u"A";
    // The row number is read without the comma rule: a comma ends it.
    const double gelesen = ZahlLesen(Text8->text());
    qint16 zeile = 0;
    Grenzwert(QString::number(gelesen, 'g', 17), zeile,
              p_.Typ == u"T" ? QStringLiteral("Querschnittsnummer")
                             : QStringLiteral("Knotennummer"),
              1, MaxZeilen, dialog_);
    const int anzahl = ecken ? p_.nE : p_.n;
    if (zeile <= anzahl) {
        zeileZeigen(zeile);
    } else {
        dialog_.Meldung(ecken ? QStringLiteral("Eingabe > nE nicht zulässig!")
                              : QStringLiteral("Eingabe > n nicht zulässig!"));
    }
}

int Eingabefenster::gewaehlteZeile() const
{
    const double zeile = RundenGerade(ZahlLesen(Text8->text()));
    return (zeile >= 1 && zeile <= MaxZeilen) ? static_cast<int>(zeile) : 0;
}

void Eingabefenster::wertGeaendert(int feld)
{
    // A text the program puts into the editor only shows the row: the stored value stays
    // bit-identical. Only what the user types is stored, as typed.
    if (!isVisible() || programmtext_ > 0) {
        return;
    }
    // Nothing outside rows 1 to 200 is ever read or written; the row field has warned.
    const int zeile = gewaehlteZeile();
    const Wertziel ziel = ZielVon(p_, feld);
    if (zeile == 0 || ziel.reihe == nullptr) {
        return;
    }
    const QLineEdit *text = feld == 9 ? Text9 : feld == 10 ? Text10 : feld == 11 ? Text11 : Text12;
    Grenzwert(text->text(), (*ziel.reihe)[static_cast<std::size_t>(zeile)], ziel.name, ziel.unten,
              ziel.oben, dialog_);
    EingabeTabelleFuellen();
    if (feld >= 10 && p_.Typ != u"T") {
        p_.Ausgabeziel = -1;
        if (feld != 10 || p_.Berechnet) {
            zeichnenImBild();
        }
        p_.Ausgabeziel = 0;
    }
}

void Eingabefenster::editorNamen()
{
    const QString typ = p_.Typ;
    Text8->setAccessibleName(typ == u"T" ? QStringLiteral("Querschnittsnummer")
                                         : QStringLiteral("Knotennummer"));
    Text9->setAccessibleName(QStringLiteral("Querschnittsform"));
    Text10->setAccessibleName(typ == u"T"   ? QStringLiteral("Breite")
                              : typ == u"A" ? QStringLiteral("Ausrundungsradius")
                                            : QStringLiteral("y-Wert"));
    Text11->setAccessibleName(typ == u"T"   ? QStringLiteral("Höhe")
                              : typ == u"A" ? QStringLiteral("Winkel")
                                            : QStringLiteral("z-Wert"));
    Text12->setAccessibleName(typ == u"T" ? QStringLiteral("Schwerachsabstand")
                                          : QStringLiteral("Seitenlänge"));
}

void Eingabefenster::NachLaden()
{
    // The fields show every digit the file gave, as the row editor does.
    if (p_.Typ == u"T") {
        Text5->setText(Ganzzahltext(p_.n));
        Text6->setText(Eingabezahl(p_.hG));
    } else if (p_.Typ == u"P") {
        Text5->setText(Ganzzahltext(p_.n));
    } else if (p_.Typ == u"A") {
        Text6->setText(Eingabezahl(p_.gamma));
        Text7->setText(Eingabezahl(p_.beta[0]));
        Text5->setText(Ganzzahltext(p_.nE));
    }
    if (p_.Typ == u"T" || p_.Typ == u"P" || p_.Typ == u"A") {
        textSetzen(Text8, QStringLiteral("1"));
        zeileZeigen(1);
    }
    lastenZeigen();
    Label11->setText(QStringLiteral("Normalkraft N [") + p_.EinheitKraft + QLatin1Char(']'));
    Label12->setText(
        (p_.Typ == u"T" ? QStringLiteral("Biegemoment M [") : QStringLiteral("Biegemoment My/Mz ["))
        + p_.EinheitKraft + p_.EinheitLaenge + QLatin1Char(']'));
    lastbeschriftungEinpassen();
    EingabeTabelleFuellen();
    if (p_.Typ == u"T" || p_.Typ == u"P" || p_.Typ == u"A") {
        Fenstertitel(Typtitel(p_.Typ));
        (p_.Typ == u"T" ? Option1 : p_.Typ == u"A" ? Option3 : Option2)->setChecked(true);
    }
    if (statusleiste) {
        statusleiste();
    }
}
