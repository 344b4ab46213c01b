// What a name in the file system stands for, found out without opening it.
#pragma once

#include <QString>

// The kinds the program tells apart: only a regular file is ever read or written; anything else
// is refused with a message that names it, so a FIFO or a device can never block or be replaced.
enum class Dateiart { Fehlt, Datei, Verzeichnis, Pipe, Geraet, Socket, Unbekannt };

// The kind of pfad, following symbolic links (a link to a device is a device). Fehlt also for a
// dangling link and for a name whose folder cannot be searched.
Dateiart ArtDerDatei(const QString &pfad);

// What the kind is, as a German reason in parentheses after a file name: "ein Verzeichnis",
// "keine reguläre Datei, sondern eine benannte Pipe (FIFO)", … Empty for Fehlt and Datei.
QString ArtBeschreibung(Dateiart art);

// true when both names lead to the same file on the disk (device and inode), whatever links or
// path forms lead there; false when either does not exist.
bool DieselbeDatei(const QString &a, const QString &b);

