// vilo drucken: reads a project, calculates it as the calculate button does, prints it into a PDF.
#include "Befehle.h"

#include "Anzeige.h"
#include "Berechnen.h"
#include "Dateiart.h"
#include "Dateibefehle.h"
#include "Dialog.h"
#include "Drucken.h"
#include "ErweiterteSeite.h"
#include "Konsole.h"
#include "Optionen.h"
#include "Programmordner.h"
#include "Projektzustand.h"
#include "TragfaehigkeitTabelle.h"
#include "Vorgaben.h"
#include "Werkstoff.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QtGlobal>
#include <cstdio>
#include <limits>
#include <optional>

namespace {

void Fehlerausgabe(const QString &text)
{
    TextAusgeben(stderr, QStringLiteral("vilo drucken: ") + text + QLatin1Char('\n'));
    std::fflush(stderr);
}

struct Druckoptionen {
    QString datei;
    QString pdf;
    int variante = 2;
    QString anfangsseite = QStringLiteral("1");
    QString anhang = QStringLiteral("A");
    bool sonderzeichen = false;
    bool symmetrisch = false;
    bool alt = false;
    bool erweitert = false;       // the page of the extended values after the variant's pages
    PlastischeOptionen plastisch; // the page "Tragfähigkeit" after those, with its fy
};

// The options, or the text that explains the wrong usage. The parser has read the arguments.
std::optional<Druckoptionen> Pruefen(const QCommandLineParser &parser, QString &fehler)
{
    Druckoptionen o;
    o.pdf = parser.value(QStringLiteral("pdf"));
    if (parser.isSet(QStringLiteral("variante"))) {
        bool zahl = false;
        o.variante = parser.value(QStringLiteral("variante")).toInt(&zahl);
        if (!zahl || o.variante < 1 || o.variante > 3) {
            fehler = QStringLiteral("--variante muss 1, 2 oder 3 sein");
            return std::nullopt;
        }
    }
    if (parser.isSet(QStringLiteral("anfangsseite"))) {
        bool zahl = false;
        const int seite = parser.value(QStringLiteral("anfangsseite")).toInt(&zahl);
        if (!zahl || seite < std::numeric_limits<qint16>::min()
            || seite > std::numeric_limits<qint16>::max()) {
            fehler =
                QStringLiteral("--anfangsseite muss eine ganze Zahl von -32768 bis 32767 sein");
            return std::nullopt;
        }
        o.anfangsseite = QString::number(seite);
    }
    if (parser.isSet(QStringLiteral("anhang"))) {
        o.anhang = parser.value(QStringLiteral("anhang"));
    }
    o.sonderzeichen = parser.isSet(QStringLiteral("sonderzeichen"));
    o.symmetrisch = parser.isSet(QStringLiteral("symmetrisch"));
    o.alt = parser.isSet(QStringLiteral("alt"));
    o.erweitert = parser.isSet(QStringLiteral("erweitert"));
    o.plastisch = PlastischeOptionenLesen(parser, false);
    if (!o.plastisch.fehler.isEmpty()) {
        fehler = o.plastisch.fehler;
        return std::nullopt;
    }
    const QStringList dateien = parser.positionalArguments();
    if (dateien.size() > 1) {
        fehler = QStringLiteral("nur eine Projektdatei erlaubt");
        return std::nullopt;
    }
    if (dateien.isEmpty() || o.pdf.isEmpty()) {
        fehler = QStringLiteral("DATEI und --pdf AUSGABE.pdf sind anzugeben");
        return std::nullopt;
    }
    o.datei = dateien.front();
    // The PDF would overwrite the project it is printed from.
    // Compared on the disk, so that neither a symbolic nor a hard link slips through.
    if (QFileInfo(o.datei).absoluteFilePath() == QFileInfo(o.pdf).absoluteFilePath()
        || DieselbeDatei(o.datei, o.pdf)) {
        fehler = QStringLiteral("AUSGABE.pdf darf nicht die Projektdatei sein");
        return std::nullopt;
    }
    return o;
}

// Reads the options with the command's parser, in an application of its own that ends before
// the print's application starts. nullopt and the exit status in status when the command ends.
std::optional<Druckoptionen> Lesen(const QStringList &argumente, int &status)
{
    const auto anwendung = Anwendung();
    QCommandLineParser parser;
    for (const char *wert : {"pdf", "variante", "anfangsseite", "anhang"}) {
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(wert), QString(), QStringLiteral("WERT")));
    }
    for (const char *schalter : {"sonderzeichen", "symmetrisch", "alt", "erweitert"}) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(schalter)));
    }
    PlastischeOptionenHinzufuegen(parser, true);
    if (const std::optional<int> ende =
            OptionenLesen(parser, QStringLiteral("drucken"), argumente)) {
        status = *ende;
        return std::nullopt;
    }
    QString fehler;
    std::optional<Druckoptionen> optionen = Pruefen(parser, fehler);
    if (!optionen) {
        status = FalscherAufruf(QStringLiteral("drucken"), fehler);
    }
    return optionen;
}

// Answers the print command from the options: the prompts with the first page and appendix label,
// the printer choice with PDF output into the given file. Messages go to standard error.
class Befehlsdialog final : public Dialog {
  public:
    explicit Befehlsdialog(const Druckoptionen &optionen) : o(optionen) {}
    int meldungen = 0;

    void Meldung(const QString &text) override
    {
        ++meldungen;
        Fehlerausgabe(text);
    }
    std::optional<QString> Eingabe(const QString &frage, const QString &vorgabe) override
    {
        if (frage == QStringLiteral("Anfangsseite")) {
            return o.anfangsseite;
        }
        if (frage == QStringLiteral("Anhangbezeichnung")) {
            return o.anhang;
        }
        return vorgabe;
    }
    bool Frage(const QString & /*text*/) override { return false; }
    Speicherwahl Speicherfrage(const QString & /*text*/) override
    {
        return Speicherwahl::Abbrechen;
    }
    QString DateiOeffnen(const DateiAuswahl & /*wahl*/) override { return {}; }
    QString DateiSpeichern(const DateiAuswahl & /*wahl*/) override { return {}; }
    bool Druckerauswahl(Druckauftrag &auftrag) override
    {
        auftrag.drucker->setOutputFormat(QPrinter::PdfFormat);
        auftrag.drucker->setOutputFileName(o.pdf);
        return true;
    }

  private:
    const Druckoptionen &o;
};

// Without a display the fonts and the PDF still work on the offscreen platform.
void PlattformWaehlen()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace

int BefehlDrucken(int &argc, char **argv, const QStringList &argumente)
{
    int status = 0;
    const std::optional<Druckoptionen> optionen = Lesen(argumente, status);
    if (!optionen) {
        return status;
    }
    if (!optionen->plastisch.meldung.isEmpty()) {
        Fehlerausgabe(optionen->plastisch.meldung); // a bad fy or an unknown grade
        return 1;
    }
    PlattformWaehlen();
    QGuiApplication app(argc, argv);

    Projektzustand p;
    Programmstart(p, Startverzeichnis(QCoreApplication::applicationDirPath()));
    const Leseergebnis gelesen = DateiLesen(p, optionen->datei, optionen->alt);
    if (!gelesen.ok) {
        Fehlerausgabe(Lesemeldung(gelesen)); // it names the file
        return 1;
    }
    p.Hauptachsen = !optionen->symmetrisch;
    p.Sonderzeichen = optionen->sonderzeichen;

    Befehlsdialog dialog(*optionen);
    Anzeige anzeige;
    if (!BerechnenKnopf(p, dialog, anzeige)) {
        return 1;
    }
    std::optional<ErweiterteWerte> erweitert;
    if (optionen->erweitert) {
        erweitert = ErweiterteWerteDesProjekts(p); // for type "T" its note
        // A library that failed hard is no note on the section: nothing is printed.
        if (!erweitert->abbruch.isEmpty()) {
            Fehlerausgabe(
                QStringLiteral("Die erweiterten Werte brachen %1 ab.").arg(erweitert->abbruch));
            return 1;
        }
    }
    std::optional<Tragfaehigkeitsbericht> tragfaehigkeit;
    if (optionen->plastisch.plastisch) {
        const Festigkeit fy =
            FestigkeitDerOptionen(optionen->plastisch, p.EinheitLaenge, p.EinheitKraft);
        if (!fy.gueltig) {
            Fehlerausgabe(fy.meldung); // a grade refused for the project's units
            return 1;
        }
        tragfaehigkeit = TragfaehigkeitsberichtBerechnen(p, fy.fy, optionen->plastisch.stahl);
    }
    p.Seitenzahl =
        Seitenanzahl(optionen->variante, erweitert.has_value(), tragfaehigkeit.has_value());
    // The print writes its PDF beside the target and renames it only when it is complete: after
    // a failure the file at the output path is the one that was there before.
    const int vorher = dialog.meldungen;
    Drucken(p, optionen->variante, dialog, nullptr, erweitert ? &*erweitert : nullptr, nullptr,
            tragfaehigkeit ? &*tragfaehigkeit : nullptr);
    return dialog.meldungen != vorher ? 1 : 0;
}
