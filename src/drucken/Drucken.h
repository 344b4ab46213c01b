// The print command: first page, appendix label, printer choice, and the numbered pages.
#pragma once

#include "Dialog.h"
#include "Projektzustand.h"
#include "Zeichenflaeche.h"

#include <functional>
#include <memory>

class QPrinter;

// Makes the surface that prints on the printer chosen in the dialog. It may throw Grafikfehler.
using Druckflaechenbau = std::function<std::unique_ptr<Zeichenflaeche>(QPrinter &)>;

// The QPainter surface on the printer (or on a PDF file, when the dialog chose one).
std::unique_ptr<Zeichenflaeche> Druckerflaeche(QPrinter &drucker);

// Variante 1 prints the report page, 2 the report and the drawing page, 3 the drawing page alone;
// Seitenzahl must hold the number of pages of the variant (1, 2, 1). Asks through the dialog for
// the first page and the appendix label, then lets the user choose the printer (the dialog may set
// the printer to PDF output). Each page is a document of its own, numbered from Anfangsseite.
// Failures are shown as "Die Ausgabe konnte nicht gedruckt werden. " and their description.
// Without a surface maker the pages go to Druckerflaeche.
void Drucken(Projektzustand &p, int Variante, Dialog &dialog, const Druckflaechenbau &bau = {});
