// vilo interaktion: an interaction curve of a project file as CSV.
#include "Befehle.h"

#include "Anzeige.h"
#include "Interaktion.h"
#include "Konsole.h"
#include "Optionen.h"
#include "Projektzustand.h"
#include "Werkstoff.h"

#include <QCommandLineParser>

#include <memory>

namespace {

// Defaults: the My-Mz plane, no axial force given, and 72 points on the curve.
struct Kurvenoptionen {
    QString datei;
    Interaktionsebene ebene = Interaktionsebene::MyMz;
    std::optional<double> n;
    int punkte = 72;
};

// The options beside fy, or the text that explains the wrong usage.
std::optional<Kurvenoptionen> Pruefen(const QCommandLineParser &parser, QString &fehler)
{
    Kurvenoptionen o;
    const QStringList dateien = parser.positionalArguments();
    // Exactly one file: no file and more than one file get different messages.
    if (dateien.size() != 1) {
        fehler = dateien.isEmpty() ? QStringLiteral("keine Datei angegeben")
                                   : QStringLiteral("nur eine Projektdatei erlaubt");
        return std::nullopt;
    }
    o.datei = dateien.front();
    if (parser.isSet(QStringLiteral("ebene"))) {
        const std::optional<Interaktionsebene> e =
            EbeneAusName(parser.value(QStringLiteral("ebene")));
        if (!e) {
            fehler = QStringLiteral("--ebene muss N-My, N-Mz oder My-Mz sein");
            return std::nullopt;
        }
        o.ebene = *e;
    }
    if (parser.isSet(QStringLiteral("n"))) {
        // A value that is not a number leaves n empty, which is reported as a usage error.
        o.n = OptionszahlGenau(parser.value(QStringLiteral("n")));
        if (!o.n) {
            fehler = QStringLiteral("--n muss eine Zahl sein");
            return std::nullopt;
        }
    }
    if (parser.isSet(QStringLiteral("punkte"))) {
        bool zahl = false;
        o.punkte = parser.value(QStringLiteral("punkte")).toInt(&zahl);
        // E.g. "2", "100001" or "abc" is refused.
        if (!zahl || o.punkte < 3 || o.punkte > 100000) {
            fehler = QStringLiteral("--punkte muss eine ganze Zahl von 3 bis 100000 sein");
            return std::nullopt;
        }
    }
    return o;
}

QByteArray Csv(const Interaktionskurve &k)
{
    // Semicolon-separated with a header row. QByteArray::number ignores the locale, so the decimal
    // point is always '.'. Nine significant digits turn 1/3 into "0.333333333".
    QByteArray aus = "N;My;Mz\n";
    for (const Schnittkraefte &s : k.punkte) {
        aus += QByteArray::number(s.N, 'g', 9) + ';' + QByteArray::number(s.My, 'g', 9) + ';'
               + QByteArray::number(s.Mz, 'g', 9) + '\n';
    }
    return aus;
}

} // namespace

int BefehlInteraktion(const QStringList &argumente)
{
    const auto anwendung = Anwendung();
    QCommandLineParser parser;
    PlastischeOptionenHinzufuegen(parser, false);
    parser.addOption(
        QCommandLineOption(QStringLiteral("ebene"), QString(), QStringLiteral("EBENE")));
    parser.addOption(QCommandLineOption(QStringLiteral("n"), QString(), QStringLiteral("N")));
    parser.addOption(QCommandLineOption(QStringLiteral("punkte"), QString(), QStringLiteral("K")));
    const QString befehl = QStringLiteral("interaktion");
    if (const std::optional<int> ende = OptionenLesen(parser, befehl, argumente)) {
        return *ende;
    }
    const PlastischeOptionen plastisch = PlastischeOptionenLesen(parser, true);
    // fehler starts as the fy options' error. Pruefen writes it only when it fails, so a fy error
    // still surfaces when the other options are valid.
    QString fehler = plastisch.fehler;
    const std::optional<Kurvenoptionen> o = Pruefen(parser, fehler);
    if (!fehler.isEmpty() || !o) {
        return FalscherAufruf(befehl, fehler);
    }
    KonsolenDialog dialog;
    // A message here is not a usage error. It goes through the dialog and ends with status 1.
    if (!plastisch.meldung.isEmpty()) {
        dialog.Meldung(plastisch.meldung);
        return 1;
    }
    auto p = std::make_unique<Projektzustand>();
    Anzeige anzeige;
    // On failure, returns 1 without a message of its own.
    if (!ProjektEinlesen(*p, o->datei, false, dialog, anzeige)) {
        return 1;
    }
    // fy depends on the project's length and force units, so it can only be resolved after the
    // project is read.
    const Festigkeit fy = FestigkeitDerOptionen(plastisch, p->EinheitLaenge, p->EinheitKraft);
    if (!fy.gueltig) {
        dialog.Meldung(fy.meldung);
        return 1;
    }
    const Interaktionskurve k = InteraktionDesProjekts(*p, fy.fy, o->ebene, o->n, o->punkte);
    if (!k.gueltig) {
        dialog.Meldung(k.meldung);
        return 1;
    }
    BytesAusgeben(stdout, Csv(k));
    // The exit status is AusgabeAbschliessen's result, not a fixed 0.
    return AusgabeAbschliessen(QStringLiteral("vilo interaktion"), 0);
}
