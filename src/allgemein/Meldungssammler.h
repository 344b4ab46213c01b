// A dialog that keeps the messages of a step and answers everything else as cancelled.
#pragma once

#include "Dialog.h"

#include <QStringList>

// For a step whose messages are told later, or not at all, depending on how the step ends. It
// never blocks: prompts return their default, questions "no" or "Abbrechen", file and printer
// choices cancel.
class Meldungssammler final : public Dialog {
  public:
    QStringList meldungen;

    void Meldung(const QString &text) override { meldungen << text; }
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
