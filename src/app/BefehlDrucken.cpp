// vilo drucken: reads a project, calculates it as the calculate button does, prints it into a PDF.
#include "Befehle.h"

#include "Anzeige.h"
#include "Berechnen.h"
#include "Dateiart.h"
#include "Dateibefehle.h"
#include "Dialog.h"
#include "Drucken.h"
#include "Konsole.h"
#include "Programmordner.h"
#include "Projektzustand.h"
#include "Vorgaben.h"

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
};

// The options, or the text that explains the wrong usage.
std::optional<Druckoptionen> Lesen(const QStringList &argumente, QString &fehler)
{
    Druckoptionen o;
    bool mitPdf = false;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString &a = argumente[i];
        const auto wert = [&]() -> std::optional<QString> {
            if (i + 1 >= argumente.size()) {
                fehler = a + QStringLiteral(" braucht einen Wert");
                return std::nullopt;
            }
            return argumente[++i];
        };
        if (a == QStringLiteral("--pdf") || a == QStringLiteral("--variante")
            || a == QStringLiteral("--anfangsseite") || a == QStringLiteral("--anhang")) {
            const std::optional<QString> w = wert();
            if (!w) {
                return std::nullopt;
            }
            if (a == QStringLiteral("--pdf")) {
                o.pdf = *w;
                mitPdf = !w->isEmpty();
            } else if (a == QStringLiteral("--variante")) {
                bool zahl = false;
                o.variante = w->toInt(&zahl);
                if (!zahl || o.variante < 1 || o.variante > 3) {
                    fehler = QStringLiteral("--variante muss 1, 2 oder 3 sein");
                    return std::nullopt;
                }
            } else if (a == QStringLiteral("--anfangsseite")) {
                bool zahl = false;
                const int seite = w->toInt(&zahl);
                if (!zahl || seite < std::numeric_limits<qint16>::min()
                    || seite > std::numeric_limits<qint16>::max()) {
                    fehler = QStringLiteral(
                        "--anfangsseite muss eine ganze Zahl von -32768 bis 32767 sein");
                    return std::nullopt;
                }
                o.anfangsseite = QString::number(seite);
            } else {
                o.anhang = *w;
            }
        } else if (a == QStringLiteral("--sonderzeichen")) {
            o.sonderzeichen = true;
        } else if (a == QStringLiteral("--symmetrisch")) {
            o.symmetrisch = true;
        } else if (a == QStringLiteral("--alt")) {
            o.alt = true;
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            fehler = QStringLiteral("unbekannte Option ") + a;
            return std::nullopt;
        } else if (o.datei.isEmpty()) {
            o.datei = a;
        } else {
            fehler = QStringLiteral("nur eine Projektdatei erlaubt");
            return std::nullopt;
        }
    }
    if (o.datei.isEmpty() || !mitPdf) {
        fehler = QStringLiteral("DATEI und --pdf AUSGABE.pdf sind anzugeben");
        return std::nullopt;
    }
    // The PDF would overwrite the project it is printed from.
    // Compared on the disk, so that neither a symbolic nor a hard link slips through.
    if (QFileInfo(o.datei).absoluteFilePath() == QFileInfo(o.pdf).absoluteFilePath()
        || DieselbeDatei(o.datei, o.pdf)) {
        fehler = QStringLiteral("AUSGABE.pdf darf nicht die Projektdatei sein");
        return std::nullopt;
    }
    return o;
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
    QString fehler;
    const std::optional<Druckoptionen> optionen = Lesen(argumente, fehler);
    if (!optionen) {
        Fehlerausgabe(fehler + QStringLiteral("\n\n") + Hilfetext());
        return 2;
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
    p.Seitenzahl = static_cast<qint16>(optionen->variante == 2 ? 2 : 1);
    // The print writes its PDF beside the target and renames it only when it is complete: after
    // a failure the file at the output path is the one that was there before.
    const int vorher = dialog.meldungen;
    Drucken(p, optionen->variante, dialog);
    return dialog.meldungen != vorher ? 1 : 0;
}
