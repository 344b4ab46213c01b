// A rolled section of the catalogue as the outline of a type "A" project in cm.
#pragma once

#include "ErweiterteWerte.h"
#include "ProfilEinsetzen.h"
#include "Projektzustand.h"
#include "Vorgaben.h"
#include "Walzprofile.h"

#include <QString>

inline std::vector<Punkt2> WalzprofilUmriss(const char *name, float gamma = 5)
{
    Projektzustand p;
    p.Typ = QStringLiteral("A");
    Vorgaben(p);
    p.EinheitLaenge = QStringLiteral("cm");
    p.gamma = gamma;
    const Profilsuche suche = ProfilSuchen(QString::fromLatin1(name));
    if (suche.profil == nullptr || !ProfilAlsAusrundung(p, *suche.profil).isEmpty())
        return {};
    return UmrissDesProjekts(p);
}
