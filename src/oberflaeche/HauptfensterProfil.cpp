// The main window's command "Walzprofil einfügen": a section of the catalogue enters the project.
#include "Hauptfenster.h"

#include "Berechnen.h"
#include "Dialog.h"
#include "Eingabefenster.h"
#include "Grenzwert.h"
#include "ProfilEinsetzen.h"
#include "Projektzustand.h"
#include "Runden.h"
#include "Vorgaben.h"
#include "ZahlLesen.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <algorithm>
#include <limits>

namespace {

// The row number of the row editor, read as the row editor reads it (without the comma rule).
// Far outside the rows it is only held within the int range, for the refusal to name it.
int Zeilennummer(const QString &text)
{
    return static_cast<int>(std::clamp(RundenGerade(ZahlLesen(text)), -1e9, 1e9));
}

// The angle step as typed, read by the entry fields' rule; empty for the default of 5°. Beyond
// the single-precision range it is held at its limit, which the angle check then refuses.
float Winkelschritt(const QString &text)
{
    if (text.trimmed().isEmpty()) {
        return 5;
    }
    const double groesste = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(ZahlLesen(KommaRegel(text)), -groesste, groesste));
}

} // namespace

void Hauptfenster::mWalzprofil()
{
    vorBefehl();
    // A unit the catalogue cannot be converted into is refused before the user chooses.
    if (const QString einheit = Einheitspruefung(p_.EinheitLaenge); !einheit.isEmpty()) {
        dialog_.Meldung(einheit);
        return;
    }
    const std::optional<Profilwahl> wahl = profilWaehlen(p_.Typ, p_.EinheitLaenge);
    if (!wahl || wahl->profil == nullptr) {
        return;
    }
    // The section goes into a copy first: a refusal or a "no" leaves the project untouched.
    Projektzustand neu = p_;
    const bool teilflaeche = p_.Typ == u"T";
    int zeile = 0;
    QString fehler;
    if (teilflaeche) {
        zeile = Zeilennummer(eingabe_->Text8->text());
        std::optional<float> zS;
        if (!wahl->zS.isEmpty()) {
            // As the row editor takes zS: held to its limits with a message.
            float wert = 0;
            Grenzwert(wahl->zS, wert, QStringLiteral("Schwerachsabstand"), -10000, 10000, dialog_);
            zS = wert;
        }
        fehler = ProfilAlsTeilflaeche(neu, *wahl->profil, zeile, zS);
    } else if (p_.Typ == u"A") {
        fehler = ProfilAlsAusrundung(neu, *wahl->profil);
    } else {
        fehler = ProfilAlsPolygon(neu, *wahl->profil, Winkelschritt(wahl->gamma));
    }
    if (!fehler.isEmpty()) {
        dialog_.Meldung(fehler);
        return;
    }
    if (!teilflaeche && !NurVorgaben(p_)
        && !dialog_.Frage(QStringLiteral("Die Eingabetabelle wird ersetzt. Fortfahren?"))) {
        return;
    }
    p_ = neu;

    // The window shows the new table as after opening a file with it, then calculates.
    if (!eingaberahmen_->isVisible()) {
        zurueck();
    }
    eingabe_->NachLaden();
    eingabe_->FormularAufbau();
    if (teilflaeche) {
        tabelleZeigen(zeile); // the row number names the row that took the section
    } else {
        eingabe_->ZeileAnzeigen();
    }
    BerechnenKnopf(p_, dialog_, *eingabe_);
}
