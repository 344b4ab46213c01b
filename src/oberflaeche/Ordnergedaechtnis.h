// The folder each kind of file dialog used last, kept between runs in the user's settings.
#pragma once

#include "Dialog.h"

#include <QString>

// Kept beside the recent projects (QSettings, organisation and application "vilo"), one folder
// per kind. A folder that is gone, or settings that cannot be read, give the caller's default.
namespace Ordnergedaechtnis {

// Where a file dialog starts before any folder was remembered: the user's documents folder (the
// home folder when there is none), never the program's own folder.
QString Dokumentenordner();
// The folder last used for files of this kind when it still exists; else vorgabe.
QString Ordner(Ordnerart art, const QString &vorgabe);
// Remembers the folder of the chosen file (a full name).
void Merken(Ordnerart art, const QString &datei);

} // namespace Ordnergedaechtnis
