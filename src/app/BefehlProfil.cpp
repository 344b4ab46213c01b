// vilo profile and vilo profil: the catalogue of rolled sections as a table, and one section
// written as a new project file of type T, P or A.
#include "Befehle.h"

#include "Dateibefehle.h"
#include "Formatmuster.h"
#include "Konsole.h"
#include "Optionen.h"
#include "ProfilEinsetzen.h"
#include "Programmordner.h"
#include "Projektzustand.h"
#include "Vorgaben.h"
#include "Walzprofile.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>
#include <array>

namespace {

// The figures of a section in the order of the table's columns.
std::array<float, 8> Werte(const Walzprofil &w)
{
    return {w.h, w.b, w.tw, w.tf, w.r, w.A, w.Iy, w.Iz};
}

constexpr std::array<const char *, 8> Spalten{"h", "b", "tw", "tf", "r", "A", "Iy", "Iz"};
constexpr std::array<int, 8> Breiten{6, 6, 6, 6, 6, 10, 10, 10};

QString Tabellenzeile(const QString &name, const std::array<QString, 8> &felder)
{
    QString zeile = name.leftJustified(9);
    for (std::size_t i = 0; i < felder.size(); ++i) {
        zeile += felder[i].rightJustified(Breiten[i]);
    }
    return zeile + QLatin1Char('\n');
}

// The table in the user's locale: a header, a line of units, one row per section.
QString Tabelle(const QList<const Walzprofil *> &profile)
{
    std::array<QString, 8> kopf;
    std::array<QString, 8> einheiten;
    for (std::size_t i = 0; i < kopf.size(); ++i) {
        kopf[i] = QString::fromLatin1(Spalten[i]);
        einheiten[i] =
            i < 5 ? QStringLiteral("mm") : (i == 5 ? QStringLiteral("cm²") : QStringLiteral("cm⁴"));
    }
    QString text = Tabellenzeile(QStringLiteral("Profil"), kopf) + Tabellenzeile({}, einheiten);
    const QString komma = QLocale().decimalPoint();
    for (const Walzprofil *w : profile) {
        std::array<QString, 8> felder;
        const std::array<float, 8> werte = Werte(*w);
        for (std::size_t i = 0; i < werte.size(); ++i) {
            felder[i] = Dezimaltext(werte[i]).replace(QLatin1Char('.'), komma);
        }
        text += Tabellenzeile(w->Name(), felder);
    }
    return text;
}

// One JSON object per section and line, in UTF-8: name and the figures as in the table.
QByteArray Json(const QList<const Walzprofil *> &profile)
{
    QByteArray json;
    for (const Walzprofil *w : profile) {
        json += R"({"name":")" + w->Name().toUtf8() + '"';
        const std::array<float, 8> werte = Werte(*w);
        for (std::size_t i = 0; i < werte.size(); ++i) {
            json += QByteArray(",\"") + Spalten[i] + "\":" + Dezimaltext(werte[i]).toLatin1();
        }
        json += "}\n";
    }
    return json;
}

} // namespace

int BefehlProfile(const QStringList &argumente)
{
    const auto anwendung = Anwendung();
    QCommandLineParser parser;
    const QCommandLineOption json(QStringLiteral("json"));
    parser.addOption(json);
    if (const std::optional<int> ende =
            OptionenLesen(parser, QStringLiteral("profile"), argumente)) {
        return *ende;
    }
    // Words after the command narrow the list as the search field of the windows does.
    const QList<const Walzprofil *> profile =
        ProfileFiltern(parser.positionalArguments().join(QLatin1Char(' ')));
    if (parser.isSet(json)) {
        BytesAusgeben(stdout, Json(profile));
    } else {
        TextAusgeben(stdout, Tabelle(profile));
    }
    return AusgabeAbschliessen(QStringLiteral("vilo profile"), 0);
}

int BefehlProfil(const QStringList &argumente)
{
    const QString befehl = QStringLiteral("profil");
    const auto anwendung = Anwendung();
    QCommandLineParser parser;
    const QCommandLineOption typOption(QStringLiteral("typ"), QString(), QStringLiteral("T|P|A"));
    const QCommandLineOption einheitOption(QStringLiteral("einheit"), QString(),
                                           QStringLiteral("mm|cm|m"), QStringLiteral("cm"));
    const QCommandLineOption gammaOption(QStringLiteral("gamma"), QString(), QStringLiteral("G"));
    const QCommandLineOption zsOption(QStringLiteral("zs"), QString(), QStringLiteral("Z"));
    const QCommandLineOption ueberschreiben(QStringLiteral("ueberschreiben"));
    parser.addOptions({typOption, einheitOption, gammaOption, zsOption, ueberschreiben});
    if (const std::optional<int> ende = OptionenLesen(parser, befehl, argumente)) {
        return *ende;
    }

    // The file comes last; the words before it are the name, so "IPE 300" needs no quotes.
    QStringList worte = parser.positionalArguments();
    if (worte.size() < 2) {
        return FalscherAufruf(befehl, QStringLiteral("NAME und DATEI angeben"));
    }
    const QString datei = worte.takeLast();
    const QString typ = parser.value(typOption).toUpper();
    if (typ != u"T" && typ != u"P" && typ != u"A") {
        return FalscherAufruf(befehl, QStringLiteral("--typ T, P oder A angeben"));
    }
    const QString einheit = parser.value(einheitOption);
    if (!MillimeterIn(einheit)) {
        return FalscherAufruf(befehl, QStringLiteral("--einheit muss mm, cm oder m sein"));
    }
    if (parser.isSet(zsOption) && typ != u"T") {
        return FalscherAufruf(befehl, QStringLiteral("--zs gilt nur für --typ T"));
    }
    if (parser.isSet(gammaOption) && typ == u"T") {
        return FalscherAufruf(befehl, QStringLiteral("--gamma gilt nur für --typ A und P"));
    }
    std::optional<float> zS;
    if (parser.isSet(zsOption)) {
        zS = Optionszahl(parser.value(zsOption));
        if (!zS) {
            return FalscherAufruf(befehl, QStringLiteral("--zs muss eine Zahl sein"));
        }
    }
    float gamma = 5;
    if (parser.isSet(gammaOption)) {
        const std::optional<float> wert = Optionszahl(parser.value(gammaOption));
        if (!wert) {
            return FalscherAufruf(befehl, QStringLiteral("--gamma muss eine Zahl sein"));
        }
        gamma = *wert;
    }

    const Profilsuche suche = ProfilSuchen(worte.join(QLatin1Char(' ')));
    if (suche.profil == nullptr) {
        // The message names the nearest sections; the usage would only bury it.
        TextAusgeben(stderr, QStringLiteral("vilo profil: ") + suche.meldung + QLatin1Char('\n'));
        return 2;
    }
    // The type lives in the name's last letter: a file named for another type would read back
    // as that type.
    const QString ziel = DateinameErgaenzen(datei, typ);
    if (TypAusDateiname(ziel) != typ.front()) {
        return FalscherAufruf(
            befehl,
            QStringLiteral("DATEI „%1“ muss auf den Typbuchstaben %2 enden").arg(ziel, typ));
    }
    const auto gibtEsSchon = [&] {
        return FalscherAufruf(
            befehl,
            QStringLiteral("DATEI „%1“ gibt es schon; --ueberschreiben ersetzt sie").arg(ziel));
    };
    if (QFileInfo::exists(ziel) && !parser.isSet(ueberschreiben)) {
        return gibtEsSchon();
    }

    Projektzustand p;
    Programmstart(p, Startverzeichnis(QCoreApplication::applicationDirPath()));
    p.Typ = typ;
    Vorgaben(p);
    p.EinheitLaenge = einheit;
    p.Projekt = suche.profil->Name();
    QString fehler;
    if (typ == u"T") {
        fehler = ProfilAlsTeilflaeche(p, *suche.profil, 1, zS);
    } else if (typ == u"A") {
        p.gamma = gamma;
        fehler = ProfilAlsAusrundung(p, *suche.profil);
    } else {
        fehler = ProfilAlsPolygon(p, *suche.profil, gamma);
    }
    if (!fehler.isEmpty()) {
        return FalscherAufruf(befehl, fehler);
    }
    // Without --ueberschreiben only a new file is written: of several runs writing the same new
    // name one succeeds, the others are refused as if the file had been there before.
    bool gabEsSchon = false;
    fehler = DateiSchreiben(
        p, ziel, parser.isSet(ueberschreiben) ? Vorhandene::Ersetzen : Vorhandene::Behalten,
        &gabEsSchon);
    if (gabEsSchon) {
        return gibtEsSchon();
    }
    if (!fehler.isEmpty()) {
        TextAusgeben(stderr, QStringLiteral("vilo profil: ") + fehler + QLatin1Char('\n'));
        return 1;
    }
    return 0;
}
