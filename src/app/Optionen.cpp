// The shared reading of sub-command options and Qt's German messages.
#include "Optionen.h"

#include "Befehle.h"
#include "Konsole.h"
#include "Uebersetzung.h"
#include "Werkstoff.h"

#include <QLocale>
#include <cmath>

// Returns nullptr when an application already exists, so the caller uses the running one and must
// not end it; otherwise the caller owns the new application, and it lives only as long as the
// returned pointer.
std::unique_ptr<QCoreApplication> Anwendung()
{
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    // These stay static because QCoreApplication keeps references to argc and argv for its whole
    // lifetime, and locals would be gone after the return.
    static int argc = 1;
    static char name[] = "vilo";
    static char *argv[] = {name, nullptr};
    auto anwendung = std::make_unique<QCoreApplication>(argc, argv);
    // The translations are installed before any parser runs, so Qt's texts for unknown options or
    // missing values come out in German.
    DeutscheUebersetzungLaden(*anwendung);
    return anwendung;
}

std::optional<int> OptionenLesen(QCommandLineParser &parser, const QString &befehl,
                                 const QStringList &argumente)
{
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(hilfe);
    // QCommandLineParser treats the first element as the program name and skips it, so "vilo
    // BEFEHL" only stands in that place and appears in Qt's own messages.
    const bool gelesen = parser.parse(QStringList{QStringLiteral("vilo ") + befehl} + argumente);
    // "vilo berechnen --help" asks for the usage as much as "vilo --help" does.
    if (parser.isSet(hilfe)) {
        TextAusgeben(stdout, Hilfetext(befehl));
        return 0;
    }
    // This is checked only after the help, so "vilo berechnen --gibtsnicht --help" still shows the
    // usage instead of the error.
    if (!gelesen) {
        return FalscherAufruf(befehl, parser.errorText());
    }
    return std::nullopt;
}

int FalscherAufruf(const QString &befehl, const QString &fehler)
{
    // The reason on its line, and where the usage is: the whole usage would bury the reason.
    TextAusgeben(stderr, QStringLiteral("vilo %1: %2\nHilfe: „vilo %1 --help“, „vilo --help“\n")
                             .arg(befehl, fehler));
    return 2;
}

std::optional<float> Optionszahl(const QString &wert)
{
    const std::optional<double> d = OptionszahlGenau(wert);
    if (!d) {
        return std::nullopt;
    }
    // A value that is finite as a double can overflow a float: "1e39" passes OptionszahlGenau,
    // becomes infinity here and is refused.
    const auto f = static_cast<float>(*d);
    if (!std::isfinite(f)) {
        return std::nullopt;
    }
    return f;
}

std::optional<double> OptionszahlGenau(const QString &wert)
{
    QString text = wert.trimmed();
    // With the comma made a point, the German " 2,5 " reads as 2.5, and so does "2.5".
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool zahl = false;
    // The C locale makes the result independent of the user's locale settings; a text such as
    // "inf" that reads as a non-finite number is refused below.
    const double d = QLocale::c().toDouble(text, &zahl);
    if (!zahl || !std::isfinite(d)) {
        return std::nullopt;
    }
    return d;
}

void PlastischeOptionenHinzufuegen(QCommandLineParser &parser, bool schalter)
{
    parser.addOption(QCommandLineOption(QStringLiteral("fy"), QString(), QStringLiteral("FY")));
    parser.addOption(
        QCommandLineOption(QStringLiteral("stahl"), QString(), QStringLiteral("NAME")));
    // Without schalter the parser has no --plastisch, and PlastischeOptionenLesen must then be
    // called with immer set.
    if (schalter) {
        parser.addOption(QCommandLineOption(QStringLiteral("plastisch")));
    }
}

PlastischeOptionen PlastischeOptionenLesen(const QCommandLineParser &parser, bool immer)
{
    PlastischeOptionen o;
    // When immer is true, the short circuit keeps isSet from asking the parser about --plastisch,
    // which it never received.
    o.plastisch = immer || parser.isSet(QStringLiteral("plastisch"));
    const bool fy = parser.isSet(QStringLiteral("fy"));
    const bool stahl = parser.isSet(QStringLiteral("stahl"));
    if (!o.plastisch) {
        if (fy || stahl) {
            o.fehler = QStringLiteral("--fy und --stahl gelten nur mit --plastisch");
        }
        return o;
    }
    // The comparison covers both cases at once: both options given (fy true) gives "only one of
    // them", and neither given gives "give one".
    if (fy == stahl) {
        o.fehler = fy ? QStringLiteral("nur eines von --fy und --stahl angeben")
                      : QStringLiteral("--fy FY oder --stahl NAME angeben");
        return o;
    }
    if (stahl) {
        o.stahl = parser.value(QStringLiteral("stahl")).trimmed();
        // An unknown grade sets only meldung, the exit-1 case, not fehler; stahl keeps the trimmed
        // name.
        if (!StahlsorteNmm2(o.stahl)) {
            // The grade's message, whatever the units.
            o.meldung =
                StahlsorteFestigkeit(o.stahl, QStringLiteral("mm"), QStringLiteral("N")).meldung;
        }
        return o;
    }
    // A missing or unreadable number becomes 0, so FestigkeitPruefen checks it like any other
    // value and its message is the one reported.
    const std::optional<double> wert = OptionszahlGenau(parser.value(QStringLiteral("fy")));
    const Festigkeit geprueft = FestigkeitPruefen(wert.value_or(0));
    if (!geprueft.gueltig) {
        o.meldung = geprueft.meldung;
    } else {
        o.fy = geprueft.fy;
    }
    return o;
}

Festigkeit FestigkeitDerOptionen(const PlastischeOptionen &o, const QString &einheitLaenge,
                                 const QString &einheitKraft)
{
    // The checked fy is checked again here; a grade is converted only now, once the project's
    // length and force units are known.
    if (o.fy) {
        return FestigkeitPruefen(*o.fy);
    }
    return StahlsorteFestigkeit(o.stahl, einheitLaenge, einheitKraft);
}
