// The calculation command and the calculate button.
#include "Berechnen.h"

#include "Anzeige.h"
#include "Ausrunden.h"
#include "Dialog.h"
#include "ErgebnisTabelle.h"
#include "Ergebnispruefung.h"
#include "Erlaeuterungen.h"
#include "PolygonWerte.h"
#include "Projektzustand.h"
#include "TeilflaechenWerte.h"

namespace {

// The calculation of the current type; false when it stopped or there is none for the letter.
bool Typberechnung(Projektzustand &p, Dialog &dialog)
{
    if (p.Typ == u"T") {
        TeilflaechenWerte(p); // computes nothing for a count outside the arrays
        if (!AnzahlPruefen(p.n, QStringLiteral("n"), dialog)) {
            return false;
        }
        // The area is always computed; without it the results left the number range.
        if ((p.Ergebnisse & ErgA) == 0) {
            dialog.Meldung(Bereichsmeldung());
            return false;
        }
        return true;
    }
    if (p.Typ == u"P") {
        return PolygonWerte(p, dialog);
    }
    if (p.Typ == u"A") {
        return Ausrunden(p, dialog);
    }
    p.Ergebnisse = 0; // an unknown letter computes nothing, so nothing is current
    return false;
}

} // namespace

bool Berechnen(Projektzustand &p, Dialog &dialog, Anzeige &anzeige)
{
    p.DateiGeladen = false;
    if (p.n == 0 && p.nE == 0) {
        dialog.Meldung(QStringLiteral("Vor der Berechnung sind Daten einzugeben!"));
        return false;
    }
    anzeige.EingabeTabelle();
    const bool fertig = Typberechnung(p, dialog);
    anzeige.Erlaeuterungen(Erlaeuterungen(p));
    anzeige.ErgebnisTabelle(ErgebnisTabelle(p));
    if (p.Typ != u"T") {
        if (fertig) {
            p.Ausgabeziel = -1;
            p.MitSpannungen = 1;
            anzeige.Zeichnen();
        } else {
            anzeige.BildLoeschen();
        }
        p.MitSpannungen = 0;
        p.Ausgabeziel = 0;
    }
    return fertig;
}

bool BerechnenKnopf(Projektzustand &p, Dialog &dialog, Anzeige &anzeige)
{
    const bool fertig = Berechnen(p, dialog, anzeige);
    p.Berechnet = true;
    return fertig;
}
