// The command line's side of the dialog interface and its output streams.
#pragma once

#include "Dialog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>

// Messages go to standard error as they occur and are collected for the JSON output; prompts take
// their default, file and printer dialogs are cancelled (the command line names its files).
class KonsolenDialog final : public Dialog {
  public:
    QStringList meldungen;

    void Meldung(const QString &text) override;
    std::optional<QString> Eingabe(const QString &frage, const QString &vorgabe) override;
    QString DateiOeffnen(const DateiAuswahl &wahl) override;
    QString DateiSpeichern(const DateiAuswahl &wahl) override;
    bool Druckerauswahl(Druckauftrag &auftrag) override;
};

// Text in the user's local encoding.
void TextAusgeben(std::FILE *ziel, const QString &text);
// Bytes as they are (JSON is always UTF-8).
void BytesAusgeben(std::FILE *ziel, const QByteArray &bytes);
