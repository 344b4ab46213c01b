// The PDF file proposed when a report is printed into a file.
#pragma once

#include "Projektzustand.h"

#include <QString>

// The project's file with the ending ".pdf" in the file's folder (Datei names the project file,
// or the drawing an imported outline came from). A project without a file (Datei ending in the
// placeholder "...") gets a bare name: the project text made fit for a file name, or
// "Unbenannt", with ".pdf"; the caller chooses its folder.
QString PdfVorschlag(const Projektzustand &p);
