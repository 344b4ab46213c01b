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
#include <QLocale>

#include <limits>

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
// false when fy cannot be given in the project's units or the resistance is refused (the message
// shown).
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
    if (!t.gueltig) {
        // An outline the plastic values refuse (covered twice, say) stops with status 1 as well.
        return false;
    }
    const auto neu = PlastischeJsonFelder(t);
    felder.insert(felder.end(), neu.begin(), neu.end());
    block += PlastischerTextblock(t, p.EinheitLaenge, p.EinheitKraft);
    return true;
}

// The shear values and the stresses of the loads, with N, My, Mz of the project, after the other
// fields and rows. Nothing without a mesh: its note says why.
void SchubAnhaengen(const Projektzustand &p, const ErweiterteWerte &w, Schnittgroessen last,
                    std::vector<std::pair<const char *, QByteArray>> &felder, QString &block)
{
    last.N = p.N;
    last.My = p.My;
    last.Mz = p.Mz;
    const std::vector<Eckspannung> ecken = EckspannungenDesProjekts(p, last);
    const Knotenspannungen k = SpannungenAnKnoten(w, last, ecken);
    if (!k.gueltig) {
        return;
    }
    const Spannungsfehler fehler = SpannungsfehlerSchaetzen(w, last, k, ecken);
    const auto schubfelder = SchubJsonFelder(w, k, fehler);
    felder.insert(felder.end(), schubfelder.begin(), schubfelder.end());
    block += SchubTextblock(w, last, k, fehler, p);
}

// --schub and its loads: the forces of the shear stresses (N, My, Mz come from the project) and
// Poisson's ratio.
struct Schuboptionen {
    QCommandLineOption an{QStringLiteral("schub")};
    QCommandLineOption vy{QStringLiteral("vy"), QString(), QStringLiteral("VY")};
    QCommandLineOption vz{QStringLiteral("vz"), QString(), QStringLiteral("VZ")};
    QCommandLineOption mt{QStringLiteral("mt"), QString(), QStringLiteral("MT")};
    QCommandLineOption nu{QStringLiteral("nu"), QString(), QStringLiteral("NU")};
    Schnittgroessen last;
    ErweiterteOptionen optionen;
    QString meldung; // a value outside what the calculation can hold (exit status 1), German

    // The values of the set options; a German error text for a wrong one.
    QString Lesen(const QCommandLineParser &parser)
    {
        const std::pair<const QCommandLineOption *, double *> werte[] = {
            {&vy, &last.Vy}, {&vz, &last.Vz}, {&mt, &last.Mt}, {&nu, &optionen.nu}};
        for (const auto &[option, ziel] : werte) {
            if (!parser.isSet(*option)) {
                continue;
            }
            const QString name = option->names().constFirst();
            if (!parser.isSet(an)) {
                return QStringLiteral("--%1 gilt nur mit --schub").arg(name);
            }
            const QString text = parser.value(*option);
            if (!OptionszahlGenau(text)) {
                return QStringLiteral("--%1: „%2“ ist keine Zahl").arg(name, text);
            }
            // A number the project's single precision cannot hold would give stresses beyond
            // any output: refused like a yield strength outside its range.
            if (!Optionszahl(text)) {
                meldung = QStringLiteral("--%1 = %2 lässt sich nicht berechnen: der Betrag muss "
                                         "höchstens %3 sein.")
                              .arg(name, text.trimmed(),
                                   QLocale().toString(std::numeric_limits<float>::max(), 'g', 7));
                return {};
            }
            // All digits of the value: the check above read it as a float.
            *ziel =
                QLocale::c().toDouble(text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')));
        }
        if (!(optionen.nu >= 0 && optionen.nu < 0.5)) {
            return QStringLiteral("--nu: die Querdehnzahl ν muss mindestens 0 und kleiner als 0,5 "
                                  "sein");
        }
        return {};
    }
};

} // namespace

int BefehlBerechnen(const QStringList &argumente)
{
    const auto anwendung = Anwendung();
    QCommandLineParser parser;
    const QCommandLineOption alt(QStringLiteral("alt"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption erweitert(QStringLiteral("erweitert"));
    Schuboptionen schub;
    parser.addOptions({alt, json, erweitert, schub.an, schub.vy, schub.vz, schub.mt, schub.nu});
    PlastischeOptionenHinzufuegen(parser, true);
    if (const std::optional<int> ende =
            OptionenLesen(parser, QStringLiteral("berechnen"), argumente)) {
        return *ende;
    }
    if (const QString fehler = schub.Lesen(parser); !fehler.isEmpty()) {
        return FalscherAufruf(QStringLiteral("berechnen"), fehler);
    }
    if (!schub.meldung.isEmpty()) {
        TextAusgeben(stderr, schub.meldung + QLatin1Char('\n'));
        return 1;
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
        if (parser.isSet(erweitert) || parser.isSet(schub.an)) {
            const ErweiterteWerte w = ErweiterteWerteDesProjekts(p, schub.optionen);
            if (!w.meldung.isEmpty()) {
                dialog.Meldung(w.meldung);
            }
            // A library that failed hard is no note on the section: the run failed.
            if (!w.abbruch.isEmpty()) {
                dialog.Meldung(
                    QStringLiteral("Die erweiterten Werte brachen %1 ab.").arg(w.abbruch));
                status = 1;
            }
            if (w.gueltig && parser.isSet(erweitert)) {
                felder = ErweiterteJsonFelder(w);
                block = ErweiterterTextblock(w, p.EinheitLaenge);
            }
            if (w.gueltig && parser.isSet(schub.an)) {
                SchubAnhaengen(p, w, schub.last, felder, block);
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
