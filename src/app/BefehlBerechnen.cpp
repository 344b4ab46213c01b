// vilo berechnen and vilo umwandeln: project files computed or converted without the windows.
#include "Befehle.h"

#include "Anzeige.h"
#include "Berechnen.h"
#include "Dateiart.h"
#include "Dateibefehle.h"
#include "Ergebnisausgabe.h"
#include "ErweiterteAusgabe.h"
#include "Konsole.h"
#include "Optionen.h"
#include "Programmordner.h"
#include "Projektzustand.h"
#include "Tragfaehigkeit.h"
#include "Vorgaben.h"
#include "Werkstoff.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

// The state of a freshly started program, then the file read into it as the menu commands do
// (the old format after Neu). false with the message shown when the file could not be read.
bool ProjektEinlesen(Projektzustand &p, const QString &datei, bool alt, Dialog &dialog,
                     Anzeige &anzeige)
{
    Programmstart(p, Startverzeichnis(QCoreApplication::applicationDirPath()));
    if (alt) {
        Neu(p, anzeige);
    }
    const Leseergebnis gelesen = DateiLesen(p, datei, alt);
    if (!gelesen.ok) {
        dialog.Meldung(Lesemeldung(gelesen));
    }
    return gelesen.ok;
}

namespace {

// The plastic resistance of the read project: its text block and JSON fields beside the others.
// false when fy cannot be given in the project's units (the message shown).
bool PlastischeWerte(const Projektzustand &p, const PlastischeOptionen &o, Dialog &dialog,
                     std::vector<std::pair<const char *, QByteArray>> &felder, QString &block)
{
    const Festigkeit fy = FestigkeitDerOptionen(o, p.EinheitLaenge, p.EinheitKraft);
    if (!fy.gueltig) {
        dialog.Meldung(fy.meldung);
        return false;
    }
    const Tragfaehigkeit t = TragfaehigkeitDesProjekts(p, fy.fy);
    if (!t.meldung.isEmpty()) {
        dialog.Meldung(t.meldung);
    }
    if (t.gueltig) {
        const auto neu = PlastischeJsonFelder(t);
        felder.insert(felder.end(), neu.begin(), neu.end());
        block += PlastischerTextblock(t, p.EinheitLaenge, p.EinheitKraft);
    }
    return true;
}

} // namespace

int BefehlBerechnen(const QStringList &argumente)
{
    const auto anwendung = Anwendung();
    QCommandLineParser parser;
    const QCommandLineOption alt(QStringLiteral("alt"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption erweitert(QStringLiteral("erweitert"));
    parser.addOptions({alt, json, erweitert});
    PlastischeOptionenHinzufuegen(parser, true);
    if (const std::optional<int> ende =
            OptionenLesen(parser, QStringLiteral("berechnen"), argumente)) {
        return *ende;
    }
    const PlastischeOptionen plastisch = PlastischeOptionenLesen(parser, false);
    if (!plastisch.fehler.isEmpty()) {
        return FalscherAufruf(QStringLiteral("berechnen"), plastisch.fehler);
    }
    if (!plastisch.meldung.isEmpty()) {
        TextAusgeben(stderr, plastisch.meldung + QLatin1Char('\n'));
        return 1;
    }
    const QStringList dateien = parser.positionalArguments();
    if (dateien.isEmpty()) {
        return FalscherAufruf(QStringLiteral("berechnen"), QStringLiteral("keine Datei angegeben"));
    }
    int status = 0;
    for (const QString &datei : dateien) {
        Projektzustand p;
        KonsolenDialog dialog;
        Anzeige anzeige;
        if (!ProjektEinlesen(p, datei, parser.isSet(alt), dialog, anzeige)) {
            status = 1;
            if (parser.isSet(json)) {
                BytesAusgeben(stdout, JsonFehlerzeile(datei, dialog.meldungen));
            }
            continue;
        }
        // Exactly as the calculate button: a stopped calculation still shows what it has.
        if (!BerechnenKnopf(p, dialog, anzeige)) {
            status = 1;
        }
        // The extended values stand beside the others; a section without them keeps status 0.
        std::vector<std::pair<const char *, QByteArray>> felder;
        QString block;
        if (parser.isSet(erweitert)) {
            const ErweiterteWerte w = ErweiterteWerteDesProjekts(p);
            if (!w.meldung.isEmpty()) {
                dialog.Meldung(w.meldung);
            }
            if (w.gueltig) {
                felder = ErweiterteJsonFelder(w);
                block = ErweiterterTextblock(w, p.EinheitLaenge);
            }
        }
        if (plastisch.plastisch && !PlastischeWerte(p, plastisch, dialog, felder, block)) {
            status = 1;
        }
        if (parser.isSet(json)) {
            BytesAusgeben(stdout, JsonZeile(p, datei, dialog.meldungen, felder));
        } else {
            TextAusgeben(stdout, Textausgabe(p, datei, block));
        }
        std::fflush(stdout);
    }
    return AusgabeAbschliessen(QStringLiteral("vilo berechnen"), status);
}

int BefehlUmwandeln(const QStringList &argumente)
{
    const auto anwendung = Anwendung();
    QCommandLineParser parser;
    if (const std::optional<int> ende =
            OptionenLesen(parser, QStringLiteral("umwandeln"), argumente)) {
        return *ende;
    }
    const QStringList dateien = parser.positionalArguments();
    if (dateien.size() != 2) {
        return FalscherAufruf(QStringLiteral("umwandeln"),
                              QStringLiteral("ALTDATEI und NEUDATEI angeben"));
    }
    Projektzustand p;
    KonsolenDialog dialog;
    Anzeige anzeige;
    // The conversion cannot be undone (the old units line is split for good): the old file is
    // never its own target, through whatever link.
    const QString &quelle = dateien[0];
    const QString ziel = DateinameErgaenzen(dateien[1], QString(TypAusDateiname(quelle)));
    if (QFileInfo(quelle).absoluteFilePath() == QFileInfo(ziel).absoluteFilePath()
        || DieselbeDatei(quelle, ziel)) {
        return FalscherAufruf(QStringLiteral("umwandeln"),
                              QStringLiteral("NEUDATEI darf nicht ALTDATEI sein"));
    }
    if (!ProjektEinlesen(p, quelle, true, dialog, anzeige)) {
        return 1;
    }
    // The type lives in the name's last letter: a new file whose name names another type would
    // read back as that type, with wrong values. Nothing is written then.
    if (TypAusDateiname(ziel) != p.Typ.front()) {
        return FalscherAufruf(
            QStringLiteral("umwandeln"),
            QStringLiteral("NEUDATEI „%1“ muss auf den Typbuchstaben %2 enden").arg(ziel, p.Typ));
    }
    const QString fehler = DateiSchreiben(p, ziel);
    if (!fehler.isEmpty()) {
        dialog.Meldung(fehler);
        return 1;
    }
    return 0;
}
