// The sub-commands of the command line. Each returns the exit status:
// 0 all files read and computed (or written), 1 a file could not be read or written or a
// calculation stopped, 2 wrong usage.
#pragma once

#include <QStringList>

// vilo berechnen [--alt] [--json] [--erweitert] [--plastisch (--fy FY | --stahl NAME)] DATEI...
int BefehlBerechnen(const QStringList &argumente);
// vilo interaktion DATEI (--fy FY | --stahl NAME) [--ebene N-My|N-Mz|My-Mz] [--n N] [--punkte K]
int BefehlInteraktion(const QStringList &argumente);
// vilo umwandeln ALTDATEI NEUDATEI
int BefehlUmwandeln(const QStringList &argumente);
// vilo drucken DATEI --pdf AUSGABE.pdf [--variante 1|2|3] [--anfangsseite N] [--anhang TEXT]
//              [--sonderzeichen] [--symmetrisch] [--alt]
int BefehlDrucken(int &argc, char **argv, const QStringList &argumente);
// vilo profile [--json] [SUCHTEXT]
int BefehlProfile(const QStringList &argumente);
// vilo profil NAME --typ T|P|A [--einheit mm|cm|m] [--gamma G] [--zs Z] [--ueberschreiben] DATEI
int BefehlProfil(const QStringList &argumente);
// vilo dxf-einlesen ZEICHNUNG.dxf ZIEL.VXP [--layer NAME] [--gamma G] [--einheit mm|cm|m]
//                   [--ueberschreiben]
int BefehlDxfEinlesen(const QStringList &argumente);
// vilo dxf-ausgeben PROJEKT ZEICHNUNG.dxf [--alt] [--ueberschreiben]
int BefehlDxfAusgeben(const QStringList &argumente);

struct Projektzustand;
class Dialog;
class Anzeige;
// The state of a freshly started program, then the file read into it as the menu commands do
// (alt: the format before 5.0, after Neu). false with the message shown when it could not be read.
bool ProjektEinlesen(Projektzustand &p, const QString &datei, bool alt, Dialog &dialog,
                     Anzeige &anzeige);

// The German usage text of vilo --help.
QString Hilfetext();
// The part of the usage text for one sub-command, with the closing notes; the whole text for a
// name it does not know.
QString Hilfetext(const QString &befehl);
