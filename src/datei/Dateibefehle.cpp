// Save and open commands: dialog steps, file-name rules and the failure messages.
#include "Dateibefehle.h"

#include "Anzeige.h"
#include "Dialog.h"
#include "ProjektSchreiben.h"
#include "Projektzustand.h"
#include "SicherSpeichern.h"
#include "Vorgaben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A project file holds a few kilobytes; the limit keeps a wrongly chosen device or huge file
// from filling the memory.
constexpr qint64 Hoechstgroesse = qint64{16} * 1024 * 1024;

const QString Aufgetreten = QStringLiteral(" aufgetreten!");

QString TypAbgelehnt(const QString &pfad)
{
    return QStringLiteral("Die Datei \"%1\" wurde nicht geöffnet: Der Querschnittstyp ist der "
                          "letzte Buchstabe des Dateinamens und muss T, P oder A sein (.VXT, "
                          ".VXP, .VXA).")
        .arg(QDir::toNativeSeparators(pfad));
}

DateiAuswahl Oeffnenauswahl(const Projektzustand &p)
{
    DateiAuswahl wahl;
    wahl.filter = {{QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")},
                   {QStringLiteral("bisherige Projekte(*.VX*)"), QStringLiteral("*.VX*")}};
    wahl.vorgewaehlt = 1;
    wahl.startverzeichnis = p.Pfad;
    return wahl;
}

// The dialog and the file of both open commands; alt reads the format before 5.0 silently.
bool OeffnenMit(Projektzustand &p, Dialog &dialog, Anzeige &anzeige, bool alt)
{
    p.DateiGeladen = true;
    anzeige.BildLoeschen();
    const QString name = dialog.DateiOeffnen(Oeffnenauswahl(p));
    if (name.isEmpty()) {
        return false;
    }
    // A refused name is told for both formats: the user learns why nothing was read.
    if (TypAusDateiname(name).isNull()) {
        dialog.Meldung(TypAbgelehnt(name));
        return false;
    }
    const Leseergebnis ergebnis = DateiLesen(p, name, alt);
    if (!ergebnis.ok) {
        if (!alt) {
            dialog.Meldung(ergebnis.fehler);
        }
        return false;
    }
    anzeige.NachLaden();
    return true;
}

} // namespace

QChar TypAusDateiname(const QString &name)
{
    if (name.isEmpty()) {
        return {};
    }
    const QChar typ = name.back().toUpper();
    return (typ == u'T' || typ == u'P' || typ == u'A') ? typ : QChar();
}

QString DateinameErgaenzen(const QString &name, const QString &typ)
{
    if (name.right(4).contains(u'.')) {
        return name;
    }
    return name + QStringLiteral(".VX") + typ;
}

Leseergebnis DateiLesen(Projektzustand &p, const QString &pfad, bool alt)
{
    const QChar typ = TypAusDateiname(pfad);
    if (typ.isNull()) {
        return {false, TypAbgelehnt(pfad)};
    }
    p.Typ = QString(typ);
    p.Datei = QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath());
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        p.Ergebnisse = 0;
        const QString grund = datei.exists() ? QStringLiteral("Die Datei \"%1\" konnte nicht "
                                                              "geöffnet werden")
                                             : QStringLiteral("Datei \"%1\" nicht gefunden");
        return {false, grund.arg(p.Datei) + Aufgetreten};
    }
    const QByteArray daten = datei.read(Hoechstgroesse + 1);
    if (datei.error() != QFileDevice::NoError) {
        p.Ergebnisse = 0;
        return {false,
                QStringLiteral("Fehler beim Lesen der Datei \"%1\"").arg(p.Datei) + Aufgetreten};
    }
    if (daten.size() > Hoechstgroesse) {
        p.Ergebnisse = 0;
        return {false,
                QStringLiteral("Die Datei \"%1\" ist zu groß für eine Projektdatei").arg(p.Datei)
                    + Aufgetreten};
    }
    Leseergebnis ergebnis = ProjektLesen(p, daten, typ, alt);
    if (!ergebnis.ok) {
        ergebnis.fehler += Aufgetreten;
    }
    return ergebnis;
}

QString DateiSchreiben(Projektzustand &p, const QString &pfad)
{
    const Schreibergebnis datei = ProjektSchreiben(p);
    if (!datei.fehler.isEmpty()) {
        return datei.fehler;
    }
    const QString fehler = SicherSpeichern(pfad, datei.daten);
    if (!fehler.isEmpty()) {
        return fehler + Aufgetreten;
    }
    p.Datei = QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath());
    return {};
}

bool Speichern(Projektzustand &p, Dialog &dialog, Anzeige &anzeige)
{
    anzeige.Fenstertitel(QStringLiteral("Querschnittswerte VILO_") + p.Typ + QLatin1Char(' ')
                         + Programmversion.right(3));
    DateiAuswahl wahl;
    wahl.titel = QStringLiteral("Speichern");
    wahl.filter = {{QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")},
                   {QStringLiteral("bisherige Projekte(*.VX") + p.Typ + QLatin1Char(')'),
                    QStringLiteral("*.VX") + p.Typ}};
    wahl.vorgewaehlt = 1;
    wahl.ueberschreibenFragen = true;
    const QString name = dialog.DateiSpeichern(wahl);
    if (name.isEmpty()) {
        return false;
    }
    const QString fehler = DateiSchreiben(p, DateinameErgaenzen(name, p.Typ));
    if (!fehler.isEmpty()) {
        dialog.Meldung(fehler);
        return false;
    }
    return true;
}

bool SpeichernAlsPolygon(Projektzustand &p, Dialog &dialog, Anzeige &anzeige)
{
    const QString typ = p.Typ;
    p.Typ = QStringLiteral("P");
    const bool gespeichert = Speichern(p, dialog, anzeige);
    p.Typ = typ;
    return gespeichert;
}

bool Oeffnen(Projektzustand &p, Dialog &dialog, Anzeige &anzeige)
{
    return OeffnenMit(p, dialog, anzeige, false);
}

bool OeffnenAlt(Projektzustand &p, Dialog &dialog, Anzeige &anzeige)
{
    return OeffnenMit(p, dialog, anzeige, true);
}

void OeffnenMenue(Projektzustand &p, Dialog &dialog, Anzeige &anzeige)
{
    Oeffnen(p, dialog, anzeige);
    p.Berechnet = false;
}

void OeffnenAltMenue(Projektzustand &p, Dialog &dialog, Anzeige &anzeige)
{
    Neu(p, anzeige);
    OeffnenAlt(p, dialog, anzeige);
}
