// A dialog for tests: records every message and answers from queues, never blocking.
#pragma once

#include "Dialog.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

class SkriptDialog final : public Dialog {
  public:
    QStringList meldungen;
    std::deque<std::optional<QString>> eingaben; // nullopt: the user cancels
    std::deque<bool> antworten;                  // answers to yes/no questions; none: no
    // Answers to the save-changes question; none: "Verwerfen", as before the question existed.
    std::deque<Speicherwahl> speicherwahlen;
    std::deque<QString> dateien;              // answers to open and save dialogs; "" cancels
    std::vector<DateiAuswahl> auswahlen;      // how each file dialog was set up
    std::vector<Druckauftrag> druckauftraege; // how each printer dialog was set up
    // Answers the printer dialog; without it the dialog is cancelled.
    std::function<bool(Druckauftrag &)> drucker;

    void Meldung(const QString &text) override { meldungen << text; }
    std::optional<QString> Eingabe(const QString &frage, const QString &vorgabe) override
    {
        fragen << frage + QStringLiteral(" [") + vorgabe + QLatin1Char(']');
        if (eingaben.empty()) {
            return vorgabe;
        }
        auto antwort = eingaben.front();
        eingaben.pop_front();
        return antwort;
    }
    bool Frage(const QString &text) override
    {
        gefragt << text;
        if (antworten.empty()) {
            return false;
        }
        const bool ja = antworten.front();
        antworten.pop_front();
        return ja;
    }
    Speicherwahl Speicherfrage(const QString &text) override
    {
        speicherfragen << text;
        if (speicherwahlen.empty()) {
            return Speicherwahl::Verwerfen;
        }
        const Speicherwahl wahl = speicherwahlen.front();
        speicherwahlen.pop_front();
        return wahl;
    }
    QString DateiOeffnen(const DateiAuswahl &wahl) override { return Datei(wahl); }
    QString DateiSpeichern(const DateiAuswahl &wahl) override { return Datei(wahl); }
    bool Druckerauswahl(Druckauftrag &auftrag) override
    {
        druckauftraege.push_back(auftrag);
        return drucker ? drucker(auftrag) : false;
    }

    QStringList fragen;         // every prompt as "frage [vorgabe]"
    QStringList gefragt;        // every yes/no question
    QStringList speicherfragen; // every save-changes question

  private:
    QString Datei(const DateiAuswahl &wahl)
    {
        auswahlen.push_back(wahl);
        if (dateien.empty()) {
            return {};
        }
        QString antwort = dateien.front();
        dateien.pop_front();
        return antwort;
    }
};
