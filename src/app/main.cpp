// Entry point: with a sub-command the command line runs, otherwise the windows start.
#include "Befehle.h"
#include "Fensterstart.h"
#include "Konsole.h"
#include "Projektzustand.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <cstdio>

namespace {

// "vilo DATEI" opens a project in the windows: a name that is no sub-command or option and
// names a project file (its last letter T, P or A) or an existing file.
bool IstProjektdatei(const QString &argument)
{
    // Anything that starts with '-' is treated as an option, never as a file name.
    if (argument.startsWith(QLatin1Char('-'))) {
        return false;
    }
    // The empty check guards back(). An empty argument gives a null QChar, which matches no
    // letter, so only the existence test decides. "balken.vxp" ends in 'p', which becomes 'P', so
    // it counts as a project file even if it does not exist yet.
    const QChar typ = argument.isEmpty() ? QChar() : argument.back().toUpper();
    return typ == u'T' || typ == u'P' || typ == u'A' || QFileInfo::exists(argument);
}

void Ausgeben(std::FILE *ziel, const QString &text)
{
    // The text is converted to the local 8-bit encoding and written as raw bytes, with no
    // terminator.
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), ziel);
}

} // namespace

// Hilfetext(befehl) depends on this layout. Each command's first line begins with exactly two
// spaces and "vilo ", its follow-on lines begin with at least three spaces, and the closing notes
// follow a blank line beginning "Der Querschnittstyp". Changing that indentation breaks the
// extract for a single command.
QString Hilfetext()
{
    return QStringLiteral(
        "Querschnittswerte und Normalspannungen von Balkenquerschnitten\n"
        "\n"
        "Aufruf:\n"
        "  vilo             öffnet die Fenster des Programms\n"
        "  vilo DATEI       öffnet die Fenster mit der Projektdatei DATEI\n"
        "  vilo berechnen [--alt] [--json] [--erweitert]\n"
        "               [--plastisch (--fy FY | --stahl NAME)]\n"
        "               [--schub [--vy VY] [--vz VZ] [--mt MT] [--nu NU]] DATEI...\n"
        "      liest jede Projektdatei, berechnet sie und gibt die Ergebnisse aus.\n"
        "      --alt        Dateien im Format vor Version 5.0 lesen\n"
        "      --json       ein JSON-Objekt je Datei und Zeile ausgeben\n"
        "      --erweitert  dazu plastische Werte, Torsion, Wölbung und Schubmittelpunkt\n"
        "                   (Typen P und A)\n"
        "      --plastisch  dazu fy, Npl, Mpl,y, Mpl,z und die Ausnutzungen ηpl (Typen P\n"
        "                   und A) und ηel der Schnittgrößen N, My, Mz\n"
        "      --fy FY      Streckgrenze in Kraft/Länge² der Projekteinheiten\n"
        "      --stahl NAME Stahlsorte S235, S275, S355, S420 oder S460 (Einheiten mm, cm, m\n"
        "                   und N, kN, MN)\n"
        "      --schub      dazu Schubflächen Ay, Az und die größten Schub-, Normal- und\n"
        "                   Vergleichsspannungen mit ihrem Ort (Typen P und A); Querkräfte\n"
        "                   --vy VY, --vz VZ und Torsionsmoment --mt MT in den Einheiten\n"
        "                   des Projekts (Vorgabe 0), Querdehnzahl --nu NU (Vorgabe 0,3)\n"
        "  vilo interaktion DATEI (--fy FY | --stahl NAME) [--ebene N-My|N-Mz|My-Mz]\n"
        "               [--n N] [--punkte K]\n"
        "      gibt die Interaktionskurve der vollplastischen Schnittgrößen als CSV aus\n"
        "      (Kopfzeile N;My;Mz, Dezimalpunkt): --ebene Vorgabe My-Mz bei der Normalkraft\n"
        "      --n oder der des Projekts; --punkte mindestens so viele Punkte (Vorgabe 72).\n"
        "  vilo umwandeln ALTDATEI NEUDATEI\n"
        "      liest eine Datei im Format vor Version 5.0 und speichert sie im aktuellen Format.\n"
        "  vilo drucken DATEI --pdf AUSGABE.pdf [--variante 1|2|3] [--anfangsseite N]\n"
        "               [--anhang TEXT] [--sonderzeichen] [--symmetrisch] [--alt]\n"
        "               [--erweitert] [--plastisch (--fy FY | --stahl NAME)]\n"
        "      berechnet das Projekt und druckt den Bericht (1), Bericht und Grafik (2)\n"
        "      oder nur die Grafik (3) in eine PDF-Datei; --erweitert hängt die Seite\n"
        "      der erweiterten Querschnittswerte an, --plastisch danach die Seite\n"
        "      „Tragfähigkeit“ mit der verwendeten Streckgrenze.\n"
        "  vilo profile [--json] [SUCHTEXT]\n"
        "      listet die Walzprofile IPE, HEA, HEB und HEM: h, b, tw, tf, r in mm,\n"
        "      A in cm², Iy und Iz in cm⁴ (mit SUCHTEXT nur die passenden, z. B. HEB).\n"
        "  vilo profil NAME --typ T|P|A [--einheit mm|cm|m] [--gamma G] [--zs Z]\n"
        "              [--ueberschreiben] DATEI\n"
        "      schreibt ein Walzprofil (z. B. \"IPE 300\", \"HE 300 B\", \"IPBl 200\") als neue\n"
        "      Projektdatei: T eine Teilfläche mit A und Iy, Schwerpunkt in Höhe --zs\n"
        "      (Vorgabe: halbe Profilhöhe); A den Umriss mit ausgerundeten Ecken; P dessen\n"
        "      Eckpunkte. --gamma ist der Winkelschritt der Ausrundungen (Vorgabe 5°),\n"
        "      --einheit die Längeneinheit (Vorgabe cm); eine vorhandene DATEI wird nur\n"
        "      mit --ueberschreiben ersetzt.\n"
        "  vilo dxf-einlesen ZEICHNUNG.dxf ZIEL.VXP [--layer NAME] [--gamma G]\n"
        "              [--einheit mm|cm|m] [--aussen|--wand] [--ueberschreiben]\n"
        "      liest den Umriss einer DXF-Zeichnung (geschlossene Polylinien, Kreise, Ketten\n"
        "      aus Linien und Bögen; Löcher werden mit Schlitzen angeschlossen) als neues\n"
        "      Projekt vom Typ P. --layer nur diese Ebene, --gamma Winkelschritt der Bögen\n"
        "      (Vorgabe 5°), --einheit Längeneinheit des Projekts (Vorgabe cm).\n"
        "      --aussen nimmt von zwei Umrissen eines breiten Strichs den äußeren.\n"
        "      --wand übernimmt beide Umrisse als dünne Wand (z. B. ein Rohr).\n"
        "  vilo dxf-ausgeben PROJEKT ZEICHNUNG.dxf [--alt] [--version R12|R2000]\n"
        "              [--einheit mm|cm|m] [--ueberschreiben]\n"
        "      schreibt den Umriss eines Projekts vom Typ P oder A als DXF-Zeichnung\n"
        "      mit Schwerpunkt, Hauptachsen und Projekttext; --version R12 für alte\n"
        "      CAD-Programme (Vorgabe R2000); --einheit Einheit der Zeichnung (Vorgabe\n"
        "      die des Projekts).\n"
        "  vilo --help      diese Hilfe; vilo BEFEHL --help nur die des Befehls\n"
        "  vilo --version   Programmversion\n"
        "\n"
        "Der Querschnittstyp ist der letzte Buchstabe des Dateinamens: T, P oder A\n"
        "(.VXT, .VXP, .VXA).\n"
        "Rückgabewert: 0 alles berechnet oder geschrieben, 1 Datei nicht lesbar oder nicht\n"
        "schreibbar oder Berechnung abgebrochen, 2 falscher Aufruf.\n");
}

// Builds "Aufruf:" followed by one command's block. For befehl "profil" the prefix is "  vilo
// profil ", with a trailing space, so the "  vilo profile ..." block is not matched. A command
// line that does not match switches drin off. Indented follow-on lines keep the current state. Any
// other line, blank or unindented, ends the block.
QString Hilfetext(const QString &befehl)
{
    const QString ganz = Hilfetext();
    const QStringList zeilen = ganz.split(QLatin1Char('\n'));
    const QString anfang = QStringLiteral("  vilo ") + befehl + QLatin1Char(' ');
    QStringList teil{QStringLiteral("Aufruf:")};
    bool drin = false;
    for (const QString &zeile : zeilen) {
        if (zeile.startsWith(QStringLiteral("  vilo "))) {
            drin = zeile.startsWith(anfang);
        } else if (!zeile.startsWith(QStringLiteral("   "))) {
            drin = false; // the end of the list of commands
        }
        if (drin) {
            teil << zeile;
        }
    }
    // Only the heading was collected, so no command matched and the whole text is returned.
    if (teil.size() == 1) {
        return ganz;
    }
    // The closing notes on the file name's type letter and the exit status.
    const qsizetype schluss = ganz.indexOf(QStringLiteral("\n\nDer Querschnittstyp"));
    // schluss points at the blank line, so the extract is separated from the closing notes;
    // without those notes the extract just ends with a newline.
    return teil.join(QLatin1Char('\n')) + (schluss < 0 ? QStringLiteral("\n") : ganz.mid(schluss));
}

int main(int argc, char **argv)
{
    QStringList argumente;
    for (int i = 1; i < argc; ++i) {
        // Arguments are decoded from the local 8-bit encoding; UnlesbaresArgument below looks at
        // the raw argv.
        argumente << QString::fromLocal8Bit(argv[i]);
    }
    // With no arguments the windows start without a file.
    if (argumente.isEmpty()) {
        return FensterStarten(argc, argv, QString());
    }
    const QStringList befehle{QStringLiteral("berechnen"),    QStringLiteral("umwandeln"),
                              QStringLiteral("drucken"),      QStringLiteral("profile"),
                              QStringLiteral("profil"),       QStringLiteral("dxf-einlesen"),
                              QStringLiteral("dxf-ausgeben"), QStringLiteral("interaktion")};
    // Only a single argument can open the windows. A command name always wins, so "vilo profile"
    // runs the command even if a file of that name exists. "vilo a.vxt b.vxt" falls through and
    // ends as an unknown command.
    if (argumente.size() == 1 && !befehle.contains(argumente.first())
        && IstProjektdatei(argumente.first())) {
        return FensterStarten(argc, argv, argumente.first());
    }
    // A sub-command reads its own --help (Optionen.h).
    if (argumente.first() == QStringLiteral("--help")
        || argumente.first() == QStringLiteral("-h")) {
        Ausgeben(stdout, Hilfetext());
        return 0;
    }
    // The command name is taken off, so each handler receives only what follows it; OptionenLesen
    // puts "vilo BEFEHL" back in front for the parser.
    const QString befehl = argumente.takeFirst();
    QtMeldungenAbstellen(); // the command line speaks only German
    // A non-empty text from UnlesbaresArgument stops every command here with exit status 1,
    // --version included, before any handler runs.
    if (const QString kodierung = UnlesbaresArgument(argc, argv); !kodierung.isEmpty()) {
        TextAusgeben(stderr, kodierung + QLatin1Char('\n'));
        return 1;
    }
    // --version is not in befehle, and its leading '-' keeps IstProjektdatei from taking it, so a
    // lone "vilo --version" reaches this check.
    if (befehl == QStringLiteral("--version")) {
        Ausgeben(stdout, QStringLiteral("vilo ") + Programmversion + QLatin1Char('\n'));
        return 0;
    }
    if (befehl == QStringLiteral("berechnen")) {
        return BefehlBerechnen(argumente);
    }
    if (befehl == QStringLiteral("interaktion")) {
        return BefehlInteraktion(argumente);
    }
    if (befehl == QStringLiteral("umwandeln")) {
        return BefehlUmwandeln(argumente);
    }
    if (befehl == QStringLiteral("drucken")) {
        return BefehlDrucken(argc, argv, argumente);
    }
    if (befehl == QStringLiteral("profile")) {
        return BefehlProfile(argumente);
    }
    if (befehl == QStringLiteral("profil")) {
        return BefehlProfil(argumente);
    }
    if (befehl == QStringLiteral("dxf-einlesen")) {
        return BefehlDxfEinlesen(argumente);
    }
    if (befehl == QStringLiteral("dxf-ausgeben")) {
        return BefehlDxfAusgeben(argumente);
    }
    // Any other first word, such as "vilo --hilfe", gets the message followed by the full help,
    // and exit status 2, which the help text gives as wrong usage.
    Ausgeben(stderr, QStringLiteral("vilo: unbekannter Befehl \"") + befehl
                         + QStringLiteral("\"\n\n") + Hilfetext());
    return 2;
}
