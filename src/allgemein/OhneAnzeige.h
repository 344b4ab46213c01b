// A dialog that shows nothing: for work whose messages nobody needs to see.
#pragma once

#include "Dialog.h"

// Takes every message silently, answers a prompt with its default, a question with no, the
// question about unsaved changes with "Abbrechen", and cancels every file and printer choice.
class OhneAnzeige final : public Dialog {
  public:
    void Meldung(const QString & /*text*/) override {}
    std::optional<QString> Eingabe(const QString & /*frage*/, const QString &vorgabe) override
    {
        return vorgabe;
    }
    bool Frage(const QString & /*text*/) override { return false; }
    Speicherwahl Speicherfrage(const QString & /*text*/) override
    {
        return Speicherwahl::Abbrechen;
    }
    QString DateiOeffnen(const DateiAuswahl & /*wahl*/) override { return {}; }
    QString DateiSpeichern(const DateiAuswahl & /*wahl*/) override { return {}; }
    bool Druckerauswahl(Druckauftrag & /*auftrag*/) override { return false; }
};
