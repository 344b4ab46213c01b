// Unsaved changes, judged on the bytes of the project file.
#include "Aenderungsstand.h"

#include "ProjektSchreiben.h"

void Aenderungsstand::festhalten(const Projektzustand &p)
{
    stand_ = ProjektSchreiben(p).daten;
}

bool Aenderungsstand::geaendert(const Projektzustand &p) const
{
    const Schreibergebnis jetzt = ProjektSchreiben(p);
    return !jetzt.fehler.isEmpty() || stand_.isEmpty() || jetzt.daten != stand_;
}
