// The print command: first page, appendix label, printer choice, and the numbered pages.
#pragma once

#include "Dialog.h"
#include "ErweiterteWerte.h"
#include "Projektzustand.h"
#include "Schnittspannungen.h"
#include "TragfaehigkeitTabelle.h"
#include "Zeichenflaeche.h"

// Variante 1 prints the report page, 2 the report and the drawing page, 3 the drawing page alone,
// 4 nothing but the added pages: with erweitert given, the page of the extended values follows the
// variant's pages, numbered on, and with tragfaehigkeit the page "Tragfähigkeit" after those.
// Seitenzahl must hold the number of pages (1, 2, 1, 0, each plus one for each added page). Asks
// through the dialog for the first page and the appendix label (cancelling either prompt ends the
// command: nothing printed, nothing stored), then lets the user choose the printer (the dialog may
// set the printer to PDF output). Each page is a document of its own, numbered from Anfangsseite.
// Failures are shown as "Die Ausgabe konnte nicht gedruckt werden. " and their description.
// The pages go to the printer chosen in the dialog, all into one file when it chose PDF output;
// a given surface (a recording one in tests) takes them instead, after the same dialog.
// The page of the extended values shows the stresses of `lasten`; without them, of the project's
// N, My and Mz alone.
// What Seitenzahl must hold for a print of the variant with the added pages asked for.
qint16 Seitenanzahl(int Variante, bool erweitert, bool tragfaehigkeit);

// Everything in one run, numbered on: report, drawing, the extended values with the stresses of
// lasten, and the resistance (the command line's variant 2 with both added pages).
void AllesDrucken(Projektzustand &p, Dialog &dialog, const ErweiterteWerte &erweitert,
                  const Schnittgroessen &lasten, const Tragfaehigkeitsbericht &tragfaehigkeit,
                  Zeichenflaeche *ziel = nullptr);

void Drucken(Projektzustand &p, int Variante, Dialog &dialog, Zeichenflaeche *ziel = nullptr,
             const ErweiterteWerte *erweitert = nullptr, const Schnittgroessen *lasten = nullptr,
             const Tragfaehigkeitsbericht *tragfaehigkeit = nullptr);
