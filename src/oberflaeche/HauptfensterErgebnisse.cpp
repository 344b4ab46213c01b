// The main window's watch that the results shown belong to the project's input.
#include "Hauptfenster.h"

#include "Berechnen.h"
#include "Bildflaeche.h"
#include "Eingabefenster.h"
#include "ErgebnisGitter.h"
#include "Projektzustand.h"

#include <QLabel>

namespace {

// The input that the results depend on: the header texts are only printed beside them.
Eingabestand OhneKopf(Eingabestand stand)
{
    stand.Projekt.clear();
    stand.Position.clear();
    return stand;
}

} // namespace

void Hauptfenster::berechnet()
{
    rechenstand_ = OhneKopf(StandVon(p_));
}

bool Hauptfenster::ergebnisseAktuell() const
{
    return rechenstand_ && Unterschied(*rechenstand_, OhneKopf(StandVon(p_))).anzahl == 0;
}

void Hauptfenster::ergebnisseAbgleichen()
{
    if (rechenstand_ && !ergebnisseAktuell()) {
        ergebnisseLeeren();
    }
}

void Hauptfenster::ergebnisseLeeren()
{
    rechenstand_.reset();
    eingabe_->MSFlexGrid2->leeren();
    eingabe_->Label14->clear();
    eingabe_->BildLoeschen();
}

void Hauptfenster::berechnenFallsNoetig()
{
    if (!ergebnisseAktuell() && (p_.n != 0 || p_.nE != 0)) {
        Berechnen(p_, dialog_, *eingabe_);
    }
}
