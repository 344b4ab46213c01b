// The shared reading of sub-command options and Qt's German messages.
#include "Optionen.h"

#include "Befehle.h"
#include "Konsole.h"
#include "Uebersetzung.h"

#include <QLocale>
#include <cmath>

std::unique_ptr<QCoreApplication> Anwendung()
{
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    static int argc = 1;
    static char name[] = "vilo";
    static char *argv[] = {name, nullptr};
    auto anwendung = std::make_unique<QCoreApplication>(argc, argv);
    DeutscheUebersetzungLaden(*anwendung);
    return anwendung;
}

std::optional<int> OptionenLesen(QCommandLineParser &parser, const QString &befehl,
                                 const QStringList &argumente)
{
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(hilfe);
    const bool gelesen = parser.parse(QStringList{QStringLiteral("vilo ") + befehl} + argumente);
    // "vilo berechnen --help" asks for the usage as much as "vilo --help" does.
    if (parser.isSet(hilfe)) {
        TextAusgeben(stdout, Hilfetext());
        return 0;
    }
    if (!gelesen) {
        return FalscherAufruf(befehl, parser.errorText());
    }
    return std::nullopt;
}

int FalscherAufruf(const QString &befehl, const QString &fehler)
{
    TextAusgeben(stderr, QStringLiteral("vilo %1: %2\n\n").arg(befehl, fehler) + Hilfetext());
    return 2;
}

std::optional<float> Optionszahl(const QString &wert)
{
    QString text = wert.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool zahl = false;
    const double d = QLocale::c().toDouble(text, &zahl);
    const auto f = static_cast<float>(d);
    if (!zahl || !std::isfinite(f)) {
        return std::nullopt;
    }
    return f;
}
