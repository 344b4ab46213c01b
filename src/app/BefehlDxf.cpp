// vilo dxf-einlesen and vilo dxf-ausgeben: a DXF drawing's outline as a new type "P" project,
// and a project's outline as a DXF drawing.
#include "Befehle.h"

#include "Dateiart.h"
#include "Dateibefehle.h"
#include "DxfEinlesen.h"
#include "DxfSchreiben.h"
#include "Konsole.h"
#include "Optionen.h"
#include "Programmordner.h"
#include "Projektzustand.h"
#include "Vorgaben.h"

#include <QFileInfo>

namespace {

// Prefixes the message with the command's name, e.g. "vilo dxf-einlesen: text", and ends it with a
// line break.
void Melden(const QString &befehl, const QString &text)
{
    TextAusgeben(stderr, QStringLiteral("vilo %1: %2\n").arg(befehl, text));
}

// The refusal of a taken name, before the work and when another process took the name while
// this one worked (only one of several writers to a new name succeeds).
int GibtEsSchon(const QString &befehl, const QString &was, const QString &pfad)
{
    // Used twice per command: for the early check of the path, and when the write itself finds the
    // name taken. Both give the same refusal and status.
    return FalscherAufruf(
        befehl,
        QStringLiteral("%1 „%2“ gibt es schon; --ueberschreiben ersetzt sie").arg(was, pfad));
}

// Without --ueberschreiben an existing file is kept and the writer reports the name as taken
// instead of replacing it.
Vorhandene Umgang(bool ueberschreiben)
{
    return ueberschreiben ? Vorhandene::Ersetzen : Vorhandene::Behalten;
}

} // namespace

// Every usage check runs before the drawing is read, so a wrong call touches no file. Then the
// outline is read, a type P project is built around it, and the project is written.
int BefehlDxfEinlesen(const QStringList &argumente)
{
    const QString befehl = QStringLiteral("dxf-einlesen");
    const auto anwendung = Anwendung();
    QCommandLineParser parser;
    const QCommandLineOption ebeneOption(QStringLiteral("layer"), QString(),
                                         QStringLiteral("NAME"));
    const QCommandLineOption gammaOption(QStringLiteral("gamma"), QString(), QStringLiteral("G"));
    // With the default "cm", value() never returns empty. Only isSet tells an explicit --einheit
    // from the default.
    const QCommandLineOption einheitOption(QStringLiteral("einheit"), QString(),
                                           QStringLiteral("mm|cm|m"), QStringLiteral("cm"));
    const QCommandLineOption ueberschreiben(QStringLiteral("ueberschreiben"));
    const QCommandLineOption aussen(QStringLiteral("aussen"));
    const QCommandLineOption wand(QStringLiteral("wand"));
    parser.addOptions({ebeneOption, gammaOption, einheitOption, ueberschreiben, aussen, wand});
    if (const std::optional<int> ende = OptionenLesen(parser, befehl, argumente)) {
        return *ende;
    }
    const QStringList dateien = parser.positionalArguments();
    if (dateien.size() != 2) {
        return FalscherAufruf(befehl, QStringLiteral("ZEICHNUNG.dxf und ZIEL angeben"));
    }
    DxfOptionen optionen;
    optionen.ebene = parser.value(ebeneOption);
    // An unset --layer leaves ebene empty; an explicit empty name is refused.
    if (parser.isSet(ebeneOption) && optionen.ebene.isEmpty()) {
        return FalscherAufruf(befehl, QStringLiteral("--layer braucht einen Namen"));
    }
    optionen.einheit = parser.value(einheitOption);
    if (optionen.einheit != u"mm" && optionen.einheit != u"cm" && optionen.einheit != u"m") {
        return FalscherAufruf(befehl, QStringLiteral("--einheit muss mm, cm oder m sein"));
    }
    // Only an explicit unit becomes the assumption for a drawing that names none. With the
    // default, optionen.einheit is still "cm" for the project, but annahmeGewaehlt stays false.
    if (parser.isSet(einheitOption)) {
        // A drawing that names no unit is drawn in the unit asked for.
        optionen.annahme = DxfEinheitencode(optionen.einheit);
        optionen.annahmeGewaehlt = true;
    }
    optionen.aussen = parser.isSet(aussen);
    optionen.wand = parser.isSet(wand);
    if (optionen.aussen && optionen.wand) {
        return FalscherAufruf(befehl, QStringLiteral("--aussen und --wand schließen einander aus"));
    }
    // Accepted range is 0.001 to 360; e.g. "0" or "400" is refused. Without --gamma, DxfOptionen
    // keeps its own value.
    if (parser.isSet(gammaOption)) {
        const std::optional<float> gamma = Optionszahl(parser.value(gammaOption));
        if (!gamma || *gamma < 0.001F || *gamma > 360) {
            return FalscherAufruf(befehl,
                                  QStringLiteral("--gamma muss eine Zahl von 0.001 bis 360 sein"));
        }
        optionen.gamma = *gamma;
    }
    const QString zeichnung = dateien[0];
    const QString ziel = DateinameErgaenzen(dateien[1], QStringLiteral("P"));
    // The type is read back from the file name, so a target ending in another type letter is
    // refused before any work.
    if (TypAusDateiname(ziel) != u'P') {
        return FalscherAufruf(
            befehl, QStringLiteral("ZIEL „%1“ muss auf den Typbuchstaben P enden").arg(ziel));
    }
    // Keeps the project from overwriting the drawing it is made from.
    if (DieselbeDatei(zeichnung, ziel)) {
        return FalscherAufruf(befehl, QStringLiteral("ZIEL ist die Zeichnung selbst"));
    }
    // An early refusal saves reading the drawing when the name is already taken. The write below
    // checks again.
    if (ArtDerDatei(ziel) != Dateiart::Fehlt && !parser.isSet(ueberschreiben)) {
        return GibtEsSchon(befehl, QStringLiteral("ZIEL"), ziel);
    }

    const DxfUmriss umriss = DxfDateiEinlesen(zeichnung, optionen);
    if (!umriss.ok) {
        Melden(befehl, umriss.fehler);
        // When two outlines were found, the extra hint tells how --wand or --aussen would resolve
        // them.
        if (umriss.zweiUmrisse) {
            Melden(befehl, QStringLiteral("Ist es eine dünne Wand, übernimmt --wand beide "
                                          "Umrisse; --aussen nimmt nur die äußere Kontur."));
        }
        return 1;
    }
    // Hints do not stop the import; they are only printed.
    for (const QString &hinweis : umriss.hinweise) {
        Melden(befehl, hinweis);
    }
    Projektzustand p;
    Programmstart(p, Startverzeichnis(QCoreApplication::applicationDirPath()));
    // The type is set before Vorgaben, so the defaults are those of a type P project.
    p.Typ = QStringLiteral("P");
    Vorgaben(p);
    // completeBaseName drops only the last suffix: "plan.v2.dxf" gives "plan.v2".
    p.Projekt = QFileInfo(zeichnung).completeBaseName();
    DxfInsProjekt(p, umriss, optionen.einheit);
    bool gabEsSchon = false;
    const QString fehler =
        DateiSchreiben(p, ziel, Umgang(parser.isSet(ueberschreiben)), &gabEsSchon);
    // A name taken while this process worked is checked before fehler, so it is reported as the
    // same refusal as the early check.
    if (gabEsSchon) {
        return GibtEsSchon(befehl, QStringLiteral("ZIEL"), ziel);
    }
    if (!fehler.isEmpty()) {
        Melden(befehl, fehler);
        return 1;
    }
    return 0;
}

// The reverse direction: checks the options, refuses an existing drawing, reads the project, then
// writes its outline as DXF.
int BefehlDxfAusgeben(const QStringList &argumente)
{
    const QString befehl = QStringLiteral("dxf-ausgeben");
    const auto anwendung = Anwendung();
    QCommandLineParser parser;
    const QCommandLineOption alt(QStringLiteral("alt"));
    const QCommandLineOption ueberschreiben(QStringLiteral("ueberschreiben"));
    const QCommandLineOption versionOption(QStringLiteral("version"), QString(),
                                           QStringLiteral("R12|R2000"), QStringLiteral("R2000"));
    const QCommandLineOption einheitOption(QStringLiteral("einheit"), QString(),
                                           QStringLiteral("mm|cm|m"));
    parser.addOptions({alt, ueberschreiben, versionOption, einheitOption});
    if (const std::optional<int> ende = OptionenLesen(parser, befehl, argumente)) {
        return *ende;
    }
    const QStringList dateien = parser.positionalArguments();
    if (dateien.size() != 2) {
        return FalscherAufruf(befehl, QStringLiteral("PROJEKT und ZEICHNUNG.dxf angeben"));
    }
    DxfDateiOptionen optionen;
    // Upper-cased first, so "r12" is accepted as R12.
    const QString version = parser.value(versionOption).toUpper();
    if (version != u"R12" && version != u"R2000") {
        return FalscherAufruf(befehl, QStringLiteral("--version muss R12 oder R2000 sein"));
    }
    optionen.version = version == u"R12" ? DxfVersion::R12 : DxfVersion::R2000;
    // --einheit has no default; when unset, DxfDateiOptionen keeps its own unit.
    if (parser.isSet(einheitOption)) {
        optionen.einheit = parser.value(einheitOption);
        if (optionen.einheit != u"mm" && optionen.einheit != u"cm" && optionen.einheit != u"m") {
            return FalscherAufruf(befehl, QStringLiteral("--einheit muss mm, cm oder m sein"));
        }
    }
    optionen.vorhandene = Umgang(parser.isSet(ueberschreiben));
    const QString &projekt = dateien[0];
    const QString &zeichnung = dateien[1];
    // Refuses a drawing path that is the project file itself, so the DXF cannot replace its
    // source.
    if (DieselbeDatei(projekt, zeichnung)) {
        return FalscherAufruf(befehl, QStringLiteral("ZEICHNUNG ist die Projektdatei selbst"));
    }
    if (ArtDerDatei(zeichnung) != Dateiart::Fehlt && !parser.isSet(ueberschreiben)) {
        return GibtEsSchon(befehl, QStringLiteral("ZEICHNUNG"), zeichnung);
    }
    Projektzustand p;
    Programmstart(p, Startverzeichnis(QCoreApplication::applicationDirPath()));
    const Leseergebnis gelesen = DateiLesen(p, projekt, parser.isSet(alt));
    if (!gelesen.ok) {
        Melden(befehl, Lesemeldung(gelesen));
        return 1;
    }
    QStringList hinweise;
    bool gabEsSchon = false;
    const QString fehler = DxfDateiSchreiben(p, zeichnung, hinweise, optionen, &gabEsSchon);
    // Hints are printed even when the write was refused or failed, before that refusal or error.
    for (const QString &hinweis : hinweise) {
        Melden(befehl, hinweis);
    }
    if (gabEsSchon) {
        return GibtEsSchon(befehl, QStringLiteral("ZEICHNUNG"), zeichnung);
    }
    if (!fehler.isEmpty()) {
        Melden(befehl, fehler);
        return 1;
    }
    return 0;
}
