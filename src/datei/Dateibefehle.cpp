// Save and open commands: dialog steps, file-name rules and the failure messages.
#include "Dateibefehle.h"

#include "Anzeige.h"
#include "Ausrunden.h"
#include "Dateiart.h"
#include "Dialog.h"
#include "Meldungssammler.h"
#include "ProjektSchreiben.h"
#include "Projektzustand.h"
#include "SichereAusgabe.h"
#include "Vorgaben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <utility>

namespace {

// A project file holds a few kilobytes; the limit keeps a wrongly chosen device or huge file
// from filling the memory.
constexpr qint64 Hoechstgroesse = qint64{16} * 1024 * 1024;

const QString Aufgetreten = QStringLiteral(" aufgetreten!");

QString TypAbgelehnt(const QString &pfad)
{
    return QStringLiteral("Die Datei „%1“ wurde nicht geöffnet: Der Querschnittstyp ist der "
                          "letzte Buchstabe des Dateinamens und muss T, P oder A sein (.VXT, "
                          ".VXP, .VXA).")
        .arg(QDir::toNativeSeparators(pfad));
}

QString Oeffnungsfehler(const QString &name, const QString &grund)
{
    return QStringLiteral("Fehler beim Öffnen von „%1“ (%2)").arg(name, grund);
}

// "Lesefehler in Zeile 7 (…)" names the file after the line, so that among several files the
// user sees which one failed.
QString MitDateiname(const QString &lesefehler, const QString &name)
{
    const QString datei = QStringLiteral(" der Datei „%1“").arg(name);
    const qsizetype klammer = lesefehler.indexOf(QStringLiteral(" ("));
    return klammer < 0 ? lesefehler + datei
                       : lesefehler.left(klammer) + datei + lesefehler.mid(klammer);
}

// The version in the first line when it is a number below 5.0, the format before the current
// one; else an empty text.
QString AlteVersion(const QByteArray &daten)
{
    const qsizetype ende = daten.indexOf('\n');
    const QString zeile = QString::fromLatin1(daten.left(ende < 0 ? daten.size() : ende)).trimmed();
    static const QRegularExpression versionsnummer(QStringLiteral(R"(^\d+(\.\d*)?$)"));
    if (!versionsnummer.match(zeile).hasMatch()) {
        return {};
    }
    return zeile.toDouble() < 5.0 ? zeile : QString();
}

DateiAuswahl Oeffnenauswahl(const Projektzustand &p, bool alt)
{
    DateiAuswahl wahl;
    wahl.art = alt ? Ordnerart::AltProjekt : Ordnerart::Projekt;
    // Files before 5.0 may bear any ending of the family; the current ones one of the types'.
    wahl.filter = {
        {QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")},
        alt ? std::pair{QStringLiteral("Bisherige Projektdateien (*.VX*)"), QStringLiteral("*.VX*")}
            : std::pair{QStringLiteral("Projektdateien (*.VXT *.VXP *.VXA)"),
                        QStringLiteral("*.VXT;*.VXP;*.VXA")}};
    wahl.vorgewaehlt = 1;
    wahl.startverzeichnis = p.Pfad;
    return wahl;
}

// The dialog and the file of both open commands; alt reads the format before 5.0 silently.
bool OeffnenMit(Projektzustand &p, Dialog &dialog, Anzeige &anzeige, bool alt)
{
    p.DateiGeladen = true;
    anzeige.BildLoeschen();
    const QString name = dialog.DateiOeffnen(Oeffnenauswahl(p, alt));
    if (name.isEmpty()) {
        return false;
    }
    return DateiOeffnen(p, name, dialog, anzeige, alt);
}

} // namespace

bool DateiOeffnen(Projektzustand &p, const QString &name, Dialog &dialog, Anzeige &anzeige,
                  bool alt)
{
    // A refused name is told for both formats: the user learns why nothing was read.
    if (TypAusDateiname(name).isNull()) {
        dialog.Meldung(TypAbgelehnt(name));
        return false;
    }
    const Leseergebnis ergebnis = DateiLesen(p, name, alt);
    if (!ergebnis.ok) {
        if (!alt) {
            dialog.Meldung(
                ergebnis.altesFormat
                    ? ergebnis.fehler
                          + QStringLiteral(" Sie lässt sich mit „Öffnen (V<5.0)“ öffnen.")
                    : ergebnis.fehler);
        }
        return false;
    }
    anzeige.NachLaden();
    return true;
}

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
    const auto misslungen = [&p](const QString &text) {
        p.Ergebnisse = 0;
        return Leseergebnis{false, text + Aufgetreten};
    };
    // Only a regular file is opened: a FIFO would block the open for ever, a device never end.
    const Dateiart art = ArtDerDatei(pfad);
    if (art != Dateiart::Datei) {
        return misslungen(Oeffnungsfehler(p.Datei, art == Dateiart::Fehlt
                                                       ? QStringLiteral("Datei nicht gefunden")
                                                       : ArtBeschreibung(art)));
    }
    if (QFileInfo(pfad).size() > Hoechstgroesse) {
        return misslungen(
            Oeffnungsfehler(p.Datei, QStringLiteral("zu groß für eine Projektdatei")));
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return misslungen(Oeffnungsfehler(p.Datei, datei.error() == QFileDevice::PermissionsError
                                                       ? QStringLiteral("keine Berechtigung")
                                                       : datei.errorString()));
    }
    const QByteArray daten = datei.read(Hoechstgroesse + 1);
    if (datei.error() != QFileDevice::NoError) {
        return misslungen(QStringLiteral("Fehler beim Lesen von „%1“").arg(p.Datei));
    }
    if (daten.size() > Hoechstgroesse) {
        return misslungen(
            Oeffnungsfehler(p.Datei, QStringLiteral("zu groß für eine Projektdatei")));
    }
    if (!alt) {
        const QString version = AlteVersion(daten);
        if (!version.isEmpty()) {
            p.Ergebnisse = 0;
            Leseergebnis alteDatei{
                false, QStringLiteral("Die Datei „%1“ hat das Format vor Version 5.0 (erste Zeile "
                                      "„%2“) und wurde nicht gelesen.")
                           .arg(p.Datei, version)};
            alteDatei.altesFormat = true;
            return alteDatei;
        }
    }
    Leseergebnis ergebnis = ProjektLesen(p, daten, typ, alt);
    if (!ergebnis.ok) {
        ergebnis.fehler = MitDateiname(ergebnis.fehler, p.Datei) + Aufgetreten;
    }
    return ergebnis;
}

QString DateiSchreiben(Projektzustand &p, const QString &pfad, Vorhandene vorhandene,
                       bool *gabEsSchon)
{
    const Schreibergebnis datei = ProjektSchreiben(p);
    if (!datei.fehler.isEmpty()) {
        return datei.fehler;
    }
    const QString fehler = SicherSpeichern(pfad, datei.daten, vorhandene, gabEsSchon);
    if (!fehler.isEmpty()) {
        return fehler + Aufgetreten;
    }
    p.Datei = QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath());
    return {};
}

bool Speichern(Projektzustand &p, Dialog &dialog, Anzeige & /*anzeige*/)
{
    DateiAuswahl wahl;
    wahl.titel = QStringLiteral("Speichern");
    wahl.art = Ordnerart::Projekt;
    wahl.filter = {{QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")},
                   {QStringLiteral("Projektdateien (*.VX") + p.Typ + QLatin1Char(')'),
                    QStringLiteral("*.VX") + p.Typ}};
    wahl.vorgewaehlt = 1;
    // The dialog would ask for the name as typed, before the ending is appended: the question
    // comes below, for the name that is written.
    wahl.ueberschreibenFragen = false;
    const QString name = dialog.DateiSpeichern(wahl);
    if (name.isEmpty()) {
        return false;
    }
    const QString pfad = DateinameErgaenzen(name, p.Typ);
    if (QFileInfo::exists(pfad)
        && !dialog.Frage(
            QStringLiteral("Die Datei „%1“ existiert bereits. Soll sie ersetzt werden?")
                .arg(QFileInfo(pfad).fileName()))) {
        return false;
    }
    const QString fehler = DateiSchreiben(p, pfad);
    if (!fehler.isEmpty()) {
        dialog.Meldung(fehler);
        return false;
    }
    return true;
}

bool SpeichernAlsPolygon(Projektzustand &p, Dialog &dialog, Anzeige &anzeige)
{
    // The file holds the outline of the corners on screen, also before any calculation: the
    // points are generated into a copy, so the project and its results stay as they are.
    Projektzustand umriss = p;
    Meldungssammler sammler;
    if (!Ausrundungspunkte(umriss, sammler)) {
        dialog.Meldung(QStringLiteral("Der Umriss lässt sich nicht erzeugen: ")
                       + sammler.meldungen.join(u' '));
        return false;
    }
    for (const QString &warnung : std::as_const(sammler.meldungen)) {
        dialog.Meldung(warnung); // a gap at the closing point: the outline is saved all the same
    }
    umriss.Typ = QStringLiteral("P");
    if (!Speichern(umriss, dialog, anzeige)) {
        return false;
    }
    p.Datei = umriss.Datei;
    return true;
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

bool OeffnenAltMenue(Projektzustand &p, Dialog &dialog, Anzeige &anzeige)
{
    // The new project replaces the current one only when its file was read whole: a cancel, a
    // refused name or a damaged file leave the project and the window as they were.
    const QString name = dialog.DateiOeffnen(Oeffnenauswahl(p, true));
    return !name.isEmpty() && AltDateiOeffnen(p, name, dialog, anzeige);
}

bool AltDateiOeffnen(Projektzustand &p, const QString &name, Dialog &dialog, Anzeige &anzeige)
{
    if (TypAusDateiname(name).isNull()) {
        dialog.Meldung(TypAbgelehnt(name));
        return false;
    }
    Projektzustand neu = p;
    Anzeige ohneFenster;
    Neu(neu, ohneFenster);
    const Leseergebnis ergebnis = DateiLesen(neu, name, true);
    if (!ergebnis.ok) {
        dialog.Meldung(ergebnis.fehler);
        return false;
    }
    p = neu;
    p.DateiGeladen = true;
    anzeige.BildLoeschen();
    anzeige.EingabeLeeren();
    anzeige.NachLaden();
    return true;
}
