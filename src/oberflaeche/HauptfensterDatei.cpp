// The main window's save commands and the question that guards unsaved changes.
#include "Hauptfenster.h"

#include "Berechnen.h"
#include "Dateibefehle.h"
#include "Dialog.h"
#include "Eingabefenster.h"
#include "Projektzustand.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

bool Hauptfenster::geaendert() const
{
    return stand_.geaendert(p_);
}

QString Hauptfenster::speicherziel() const
{
    // A file of another type (the polygon saved from a type "A" project) is not saved over.
    if (aktuelleDatei_.isEmpty() || QString(TypAusDateiname(aktuelleDatei_)) != p_.Typ) {
        return {};
    }
    return aktuelleDatei_;
}

QString Hauptfenster::dateiname() const
{
    const QString ziel = speicherziel();
    return ziel.isEmpty() ? QStringLiteral("Unbenannt")
                          : QFileInfo(QDir::fromNativeSeparators(ziel)).fileName();
}

void Hauptfenster::aenderungAnzeigen()
{
    const QString name = dateiname();
    const QString titel = rahmentitel_ + QStringLiteral(" – ") + name
                          + (geaendert() ? QStringLiteral(" *") : QString());
    if (eingaberahmen_->windowTitle() != titel) {
        eingaberahmen_->setWindowTitle(titel);
    }
    if (grafikrahmen_ && grafikrahmen_->windowTitle() != QStringLiteral("Grafik – ") + name) {
        grafikrahmen_->setWindowTitle(QStringLiteral("Grafik – ") + name);
    }
    if (QLabel *datei = panel_[3]) {
        const QString ziel = QDir::toNativeSeparators(speicherziel());
        datei->setText(QStringLiteral("Datei: ") + ziel + QStringLiteral("  "));
        datei->setToolTip(ziel);
        datei->setAccessibleName(datei->text());
    }
}

bool Hauptfenster::aenderungenKlaeren()
{
    vorBefehl();
    aenderungAnzeigen();
    if (!geaendert()) {
        return true;
    }
    const QString name = aktuelleDatei_.isEmpty()
                             ? QStringLiteral("Unbenannt")
                             : QFileInfo(QDir::fromNativeSeparators(aktuelleDatei_)).fileName();
    switch (dialog_.Speicherfrage(
        QStringLiteral("Sollen die Änderungen an „%1“ gespeichert werden?").arg(name))) {
    case Speicherwahl::Speichern:
        return speichern();
    case Speicherwahl::Verwerfen:
        return true;
    case Speicherwahl::Abbrechen:
        break;
    }
    return false;
}

void Hauptfenster::dateiVergessen()
{
    aktuelleDatei_.clear();
}

void Hauptfenster::alsNeuFesthalten()
{
    dateiVergessen();
    stand_.festhalten(p_);
    aenderungAnzeigen();
}

void Hauptfenster::mSpeichern()
{
    vorBefehl();
    speichern();
}

bool Hauptfenster::speichern()
{
    const QString ziel = speicherziel();
    if (ziel.isEmpty()) {
        return speichernUnter();
    }
    const QString fehler = DateiSchreiben(p_, QDir::fromNativeSeparators(ziel));
    if (!fehler.isEmpty()) {
        dialog_.Meldung(fehler);
        return false;
    }
    gespeichert();
    return true;
}

bool Hauptfenster::speichernUnter()
{
    if (!Speichern(p_, dialog_, *eingabe_)) {
        return false;
    }
    gespeichert();
    return true;
}

void Hauptfenster::gespeichert()
{
    aktuelleDatei_ = p_.Datei;
    stand_.festhalten(p_);
    zuletzt_.vormerken(p_.Datei, false);
    zuletztZeigen();
    Statusleiste();
    aenderungAnzeigen();
}

void Hauptfenster::gelesen(bool alt)
{
    // Calculated at once: what is shown and printed belongs to the file, not to the project
    // before it. An empty table has nothing to calculate and shows no results.
    if (p_.n != 0 || p_.nE != 0) {
        BerechnenKnopf(p_, dialog_, *eingabe_);
    } else {
        ergebnisseLeeren();
    }
    // A file of the old format is not saved over: "&Speichern" asks for a name.
    aktuelleDatei_ = alt ? QString() : p_.Datei;
    verlaufNeu();
    stand_.festhalten(p_);
    zuletzt_.vormerken(p_.Datei, alt);
    zuletztZeigen();
    aenderungAnzeigen();
}

void Hauptfenster::closeEvent(QCloseEvent *ereignis)
{
    if (aenderungenKlaeren()) {
        ereignis->accept();
    } else {
        ereignis->ignore();
    }
}
