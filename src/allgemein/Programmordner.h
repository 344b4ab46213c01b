// Where the program finds its section pictures and where its file dialogs start, for a program
// run from its build folder as much as for one installed under a prefix (bin/, share/vilo/,
// share/doc/vilo/).
#pragma once

#include <QString>

// The full path of the section picture `dateiname` (e.g. "BildViloT.jpg"): beside the executable
// in `programmverzeichnis` first, then in `programmverzeichnis`/../share/vilo/. Empty when
// neither holds a readable file of that name, or when `programmverzeichnis` is empty.
QString Bildpfad(const QString &dateiname, const QString &programmverzeichnis);

// The handbook's HTML file (handbuch/handbuch.html, its pictures beside it): in the handbuch/
// folder beside the executable first (the build folder), then in
// `programmverzeichnis`/../share/doc/vilo/handbuch/ (an installed program). Empty when neither
// holds it, or when `programmverzeichnis` is empty.
QString Handbuchpfad(const QString &programmverzeichnis);

// The start folder of the file dialogs and of the status bar's default file text: the program's
// folder `programmverzeichnis` when the user may write to it and it is not an installed program's
// bin/ folder (a sibling share/vilo/ marks one); otherwise the user's home folder.
QString Startverzeichnis(const QString &programmverzeichnis);
