// vilo berechnen and vilo umwandeln: project files computed or converted without the windows.
#include "Befehle.h"

#include "Anzeige.h"
#include "Berechnen.h"
#include "Dateiart.h"
#include "Dateibefehle.h"
#include "Ergebnisausgabe.h"
#include "Konsole.h"
#include "Programmordner.h"
#include "Projektzustand.h"
#include "Vorgaben.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <memory>

namespace {

struct Aufruf {
    bool alt = false;
    bool json = false;
    QStringList dateien;
    QString fehler; // not empty: wrong usage
};

// Options may stand anywhere before "--"; everything after it is a file name.
Aufruf Zerlegen(const QStringList &argumente, const QStringList &optionen)
{
    Aufruf aufruf;
    bool nurDateien = false;
    for (const QString &argument : argumente) {
        if (!nurDateien && argument == QStringLiteral("--")) {
            nurDateien = true;
        } else if (!nurDateien && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            if (!optionen.contains(argument)) {
                aufruf.fehler = QStringLiteral("unbekannte Option \"%1\"").arg(argument);
                return aufruf;
            }
            aufruf.alt = aufruf.alt || argument == QStringLiteral("--alt");
            aufruf.json = aufruf.json || argument == QStringLiteral("--json");
        } else {
            aufruf.dateien << argument;
        }
    }
    return aufruf;
}

int FalscherAufruf(const QString &befehl, const QString &fehler)
{
    TextAusgeben(stderr, QStringLiteral("vilo %1: %2\n\n").arg(befehl, fehler) + Hilfetext());
    return 2;
}

// The program directory and the locale come from a QCoreApplication; no display is needed.
std::unique_ptr<QCoreApplication> Anwendung()
{
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    static int argc = 1;
    static char name[] = "vilo";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

// The state of a freshly started program, then the file read into it as the menu commands do
// (the old format after Neu). false with the message shown when the file could not be read.
bool Einlesen(Projektzustand &p, const QString &datei, bool alt, Dialog &dialog, Anzeige &anzeige)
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

} // namespace

int BefehlBerechnen(const QStringList &argumente)
{
    const auto anwendung = Anwendung();
    const Aufruf aufruf = Zerlegen(argumente, {QStringLiteral("--alt"), QStringLiteral("--json")});
    if (!aufruf.fehler.isEmpty()) {
        return FalscherAufruf(QStringLiteral("berechnen"), aufruf.fehler);
    }
    if (aufruf.dateien.isEmpty()) {
        return FalscherAufruf(QStringLiteral("berechnen"), QStringLiteral("keine Datei angegeben"));
    }
    int status = 0;
    for (const QString &datei : aufruf.dateien) {
        Projektzustand p;
        KonsolenDialog dialog;
        Anzeige anzeige;
        if (!Einlesen(p, datei, aufruf.alt, dialog, anzeige)) {
            status = 1;
            if (aufruf.json) {
                BytesAusgeben(stdout, JsonFehlerzeile(datei, dialog.meldungen));
            }
            continue;
        }
        // Exactly as the calculate button: a stopped calculation still shows what it has.
        if (!BerechnenKnopf(p, dialog, anzeige)) {
            status = 1;
        }
        if (aufruf.json) {
            BytesAusgeben(stdout, JsonZeile(p, datei, dialog.meldungen));
        } else {
            TextAusgeben(stdout, Textausgabe(p, datei));
        }
        std::fflush(stdout);
    }
    return AusgabeAbschliessen(QStringLiteral("vilo berechnen"), status);
}

int BefehlUmwandeln(const QStringList &argumente)
{
    const auto anwendung = Anwendung();
    const Aufruf aufruf = Zerlegen(argumente, {});
    if (!aufruf.fehler.isEmpty()) {
        return FalscherAufruf(QStringLiteral("umwandeln"), aufruf.fehler);
    }
    if (aufruf.dateien.size() != 2) {
        return FalscherAufruf(QStringLiteral("umwandeln"),
                              QStringLiteral("ALTDATEI und NEUDATEI angeben"));
    }
    Projektzustand p;
    KonsolenDialog dialog;
    Anzeige anzeige;
    // The conversion cannot be undone (the old units line is split for good): the old file is
    // never its own target, through whatever link.
    const QString &quelle = aufruf.dateien[0];
    const QString ziel = DateinameErgaenzen(aufruf.dateien[1], QString(TypAusDateiname(quelle)));
    if (QFileInfo(quelle).absoluteFilePath() == QFileInfo(ziel).absoluteFilePath()
        || DieselbeDatei(quelle, ziel)) {
        return FalscherAufruf(QStringLiteral("umwandeln"),
                              QStringLiteral("NEUDATEI darf nicht ALTDATEI sein"));
    }
    if (!Einlesen(p, quelle, true, dialog, anzeige)) {
        return 1;
    }
    // The type lives in the name's last letter: a new file whose name names another type would
    // read back as that type, with wrong values. Nothing is written then.
    if (TypAusDateiname(ziel) != p.Typ.front()) {
        return FalscherAufruf(
            QStringLiteral("umwandeln"),
            QStringLiteral("NEUDATEI \"%1\" muss auf den Typbuchstaben %2 enden").arg(ziel, p.Typ));
    }
    const QString fehler = DateiSchreiben(p, ziel);
    if (!fehler.isEmpty()) {
        dialog.Meldung(fehler);
        return 1;
    }
    return 0;
}
