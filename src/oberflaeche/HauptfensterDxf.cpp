// The main window's commands "DXF einlesen" and "DXF ausgeben".
#include "Hauptfenster.h"

#include "Berechnen.h"
#include "Dialog.h"
#include "DxfEinlesen.h"
#include "DxfLesen.h"
#include "DxfSchreiben.h"
#include "Eingabefenster.h"
#include "Projektzustand.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {

DateiAuswahl Zeichnungsauswahl(const Projektzustand &p, const QString &titel, bool speichern)
{
    DateiAuswahl wahl;
    wahl.titel = titel;
    wahl.filter = {{QStringLiteral("DXF-Zeichnungen (*.dxf)"), QStringLiteral("*.dxf")}};
    wahl.startverzeichnis = p.Pfad;
    wahl.art = Ordnerart::Dxf;
    wahl.ueberschreibenFragen = speichern;
    return wahl;
}

// The unit of a drawing that names none, as the user last answered (mm at first).
QString &GemerkteEinheit()
{
    static QString einheit = QStringLiteral("mm");
    return einheit;
}

// Asks in which unit a drawing without one is drawn: its $INSUNITS code, nullopt on cancel.
std::optional<int> EinheitErfragen(Dialog &dialog)
{
    while (true) {
        const std::optional<QString> antwort =
            dialog.Eingabe(QStringLiteral("Die Zeichnung nennt keine Einheit. In welcher Einheit "
                                          "ist sie gezeichnet (mm, cm, m oder Zoll)?"),
                           GemerkteEinheit());
        if (!antwort) {
            return std::nullopt;
        }
        const QString einheit = antwort->trimmed();
        if (einheit == u"mm" || einheit == u"cm" || einheit == u"m" || einheit == u"Zoll") {
            GemerkteEinheit() = einheit;
            return DxfEinheitencode(einheit);
        }
        dialog.Meldung(QStringLiteral("Bitte mm, cm, m oder Zoll angeben."));
    }
}

// A message of the import as the window shows it: the angle step is the layer dialog's field, not
// the command line's option.
QString OhneBefehlszeile(QString text)
{
    return text.replace(QStringLiteral(" (--gamma)"), QString());
}

} // namespace

void Hauptfenster::mDxfEinlesen()
{
    vorBefehl();
    if (!aenderungenKlaeren()) {
        return;
    }
    const QString pfad = dialog_.DateiOeffnen(
        Zeichnungsauswahl(p_, QStringLiteral("DXF-Zeichnung einlesen"), false));
    if (!pfad.isEmpty()) {
        dxfEinlesen(pfad);
    }
}

void Hauptfenster::dxfEinlesen(const QString &pfad)
{
    QString fehler;
    const QByteArray daten = DxfDateiLesen(pfad, fehler);
    const DxfZeichnung zeichnung =
        fehler.isEmpty() ? DxfLesen(daten, QFileInfo(pfad).fileName(), fehler) : DxfZeichnung{};
    if (!fehler.isEmpty()) {
        dialog_.Meldung(fehler);
        return;
    }
    DxfOptionen optionen;
    optionen.einheit = DxfProjekteinheit(p_.EinheitLaenge);
    if (!DxfNenntEinheit(zeichnung)) {
        const std::optional<int> einheit = EinheitErfragen(dialog_);
        if (!einheit) {
            return;
        }
        optionen.annahme = *einheit;
        optionen.annahmeGewaehlt = true;
    }
    // Several layers with outlines: the user picks one, or all of them.
    std::vector<DxfEbene> ebenen = DxfEbenenMitUmriss(zeichnung, optionen);
    if (ebenen.size() > 1) {
        DxfUmriss alle = DxfUmrissBilden(zeichnung, optionen);
        if (alle.ok) {
            ebenen.insert(ebenen.begin(), DxfEbene{QString(), std::move(alle.schleifen)});
        }
        const std::optional<QString> ebene =
            ebeneWaehlen(ebenen, alle.ok ? QString() : OhneBefehlszeile(alle.fehler), optionen);
        if (!ebene) {
            return;
        }
        optionen.ebene = *ebene;
    }
    DxfUmriss umriss = DxfUmrissBilden(zeichnung, optionen);
    // Two contours of a drawn line: the user may take the outer one, or, where they are two
    // loops, both as a thin wall (a tube).
    if (umriss.strichbreite) {
        if (dialog_.Frage(umriss.fehler + QStringLiteral("\n\nNur die äußere Kontur einlesen?"))) {
            optionen.aussen = true;
            umriss = DxfUmrissBilden(zeichnung, optionen);
        } else if (umriss.zweiUmrisse
                   && dialog_.Frage(QStringLiteral("Beide Umrisse als dünne Wand einlesen?"))) {
            optionen.wand = true;
            umriss = DxfUmrissBilden(zeichnung, optionen);
        }
    }
    if (!umriss.ok) {
        dialog_.Meldung(OhneBefehlszeile(umriss.fehler));
        return;
    }

    // Type "P" with the header kept: no Vorgaben, which would reset it.
    DxfInsProjekt(p_, umriss, optionen.einheit);
    // The drawing is no project file: a later "&Speichern" asks for a name, and the project
    // counts as changed until it is saved.
    dateiVergessen();
    // The page header names the drawing the outline came from.
    p_.Datei = QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath());
    p_.DateiGeladen = true; // the type buttons follow the state without loading defaults
    if (!eingaberahmen_->isVisible()) {
        zurueck();
    }
    eingabe_->NachLaden();
    eingabe_->FormularAufbau();
    eingabe_->KopffelderZeigen();
    eingabe_->ZeileAnzeigen();
    Statusleiste();
    aenderungAnzeigen();
    verlaufNeu(); // as after an open: the drawing's outline starts a fresh history
    if (!umriss.hinweise.isEmpty()) {
        dialog_.Meldung(umriss.hinweise.join(QLatin1Char('\n')));
    }
    BerechnenKnopf(p_, dialog_, *eingabe_);
}

void Hauptfenster::mDxfAusgeben()
{
    vorBefehl();
    if (p_.Typ != u"P" && p_.Typ != u"A") {
        dialog_.Meldung(DxfZeichnen(p_).fehler);
        return;
    }
    QString pfad = dialog_.DateiSpeichern(
        Zeichnungsauswahl(p_, QStringLiteral("DXF-Zeichnung ausgeben"), true));
    if (pfad.isEmpty()) {
        return;
    }
    if (QFileInfo(pfad).suffix().isEmpty()) {
        pfad += QStringLiteral(".dxf");
    }
    // The drawing's unit: that of the project unless the user names another.
    DxfDateiOptionen optionen;
    const QString projekt = p_.EinheitLaenge.trimmed();
    if (projekt == u"mm" || projekt == u"cm" || projekt == u"m") {
        while (true) {
            const std::optional<QString> antwort = dialog_.Eingabe(
                QStringLiteral("In welcher Einheit soll die Zeichnung ausgegeben werden (mm, cm "
                               "oder m)?"),
                projekt);
            if (!antwort) {
                return;
            }
            optionen.einheit = antwort->trimmed();
            if (optionen.einheit == u"mm" || optionen.einheit == u"cm"
                || optionen.einheit == u"m") {
                break;
            }
            dialog_.Meldung(QStringLiteral("Bitte mm, cm oder m angeben."));
        }
    }
    QStringList hinweise;
    const QString fehler = DxfDateiSchreiben(p_, pfad, hinweise, optionen);
    if (!fehler.isEmpty()) {
        hinweise << fehler;
    }
    if (!hinweise.isEmpty()) {
        dialog_.Meldung(hinweise.join(QLatin1Char('\n')));
    }
}
