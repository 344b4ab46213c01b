// The save and open commands of project files, with their dialog and window steps.
#pragma once

#include "ProjektLesen.h"
#include "Vorhandene.h"

#include <QChar>
#include <QString>

struct Projektzustand;
class Dialog;
class Anzeige;

// The type letter of a file name: its last character in upper case; a null QChar when that is
// not T, P or A, which no part of the program knows.
QChar TypAusDateiname(const QString &name);

// The file-name rule of the save command: when the last four characters of the name hold no
// point, ".VX" and the type letter are appended ("Test" -> "Test.VXP", "a.b" stays).
QString DateinameErgaenzen(const QString &name, const QString &typ);

// Reads a project file into the state: refuses a name that does not end in T, P or A (Typ is then
// untouched), else sets Typ and Datei (the full name) and reads the file. Used by the open
// commands and the command line; shows nothing.
Leseergebnis DateiLesen(Projektzustand &p, const QString &pfad, bool alt);

// Writes the project in the current format without ever destroying an earlier file of that name;
// sets Datei to the full name when it succeeded. An empty text on success, else the message to
// show (refusals of a text stand alone; failures end in " aufgetreten!"). With
// Vorhandene::Behalten only a new file is written (see SichereAusgabe).
QString DateiSchreiben(Projektzustand &p, const QString &pfad,
                       Vorhandene vorhandene = Vorhandene::Ersetzen, bool *gabEsSchon = nullptr);

// Save as: the save dialog, the file-name rule, the file. false when nothing was written
// (cancelled, refused or failed; the message has been shown). The window names the file in its
// caption once it knows the save succeeded; anzeige is not called.
bool Speichern(Projektzustand &p, Dialog &dialog, Anzeige &anzeige);

// The save button of a type "A" project: the rounded outline of the corners as they stand,
// generated first, with the loads, saved as a plain type "P" file (Datei then names it). When the
// outline cannot be generated, a message says why and nothing is written. The project's points
// and results are left as they are.
bool SpeichernAlsPolygon(Projektzustand &p, Dialog &dialog, Anzeige &anzeige);

// Open: DateiGeladen, a cleared picture, the open dialog, the file, then NachLaden. A failure
// shows "<description> aufgetreten!". true when the file was read whole.
bool Oeffnen(Projektzustand &p, Dialog &dialog, Anzeige &anzeige);

// The file step of both open commands for a chosen name: refuses a name of no known type, reads
// the file and runs NachLaden; a failure is shown (the old format silently). true when read whole.
bool DateiOeffnen(Projektzustand &p, const QString &name, Dialog &dialog, Anzeige &anzeige,
                  bool alt);

// Open a file of the format before 5.0: as Oeffnen, but a damaged file ends without a message.
bool OeffnenAlt(Projektzustand &p, Dialog &dialog, Anzeige &anzeige);

// The "Öffnen (V<5.0)" menu handler: the open dialog, then Neu and the file, applied only when the
// file was read whole (then DateiGeladen, the emptied window and NachLaden). A cancel changes
// nothing; a refused name or a damaged file is told, as by "&Öffnen", and changes nothing either.
// Berechnet keeps its value. true when a file was read whole.
bool OeffnenAltMenue(Projektzustand &p, Dialog &dialog, Anzeige &anzeige);

// The part of OeffnenAltMenue after the dialog, for a chosen name (a recent file).
bool AltDateiOeffnen(Projektzustand &p, const QString &name, Dialog &dialog, Anzeige &anzeige);

// The state part of the "&Öffnen" menu handler: Oeffnen, then Berechnet = false, also when the
// dialog was cancelled or the reading failed. The window re-lays itself out afterwards.
void OeffnenMenue(Projektzustand &p, Dialog &dialog, Anzeige &anzeige);
