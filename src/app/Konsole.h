// The command line's side of the dialog interface and its output streams.
#pragma once

#include "Dialog.h"
#include "ProjektLesen.h"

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
    // Nobody can answer: no, so nothing is replaced without the user's word.
    bool Frage(const QString &text) override;
    // Nobody can answer: cancel, so nothing is lost.
    Speicherwahl Speicherfrage(const QString &text) override;
    QString DateiOeffnen(const DateiAuswahl &wahl) override;
    QString DateiSpeichern(const DateiAuswahl &wahl) override;
    bool Druckerauswahl(Druckauftrag &auftrag) override;
};

// The message of a file that could not be read; for a file of the format before 5.0 read as a
// current one it says how to read it.
QString Lesemeldung(const Leseergebnis &ergebnis);

// Text in the user's local encoding.
void TextAusgeben(std::FILE *ziel, const QString &text);
// Bytes as they are (JSON is always UTF-8). A failed write to standard output is remembered.
void BytesAusgeben(std::FILE *ziel, const QByteArray &bytes);

// Flushes standard output. When it or any write to it failed (a full disk, a closed file), says so
// on standard error after "befehl: " and returns 1, else status.
int AusgabeAbschliessen(const QString &befehl, int status);

// The message for the first argument whose bytes the system's encoding (UTF-8) cannot read, as a
// name copied from an old archive ("Br\xfccke.VXP"): Qt would open another name in its place.
// Empty when every argument is readable.
QString UnlesbaresArgument(int argc, char **argv);

// Qt's own English lines on standard error (warnings of the platform, the painter) are left out,
// unless the environment variable VILO_QT_MELDUNGEN is set, for finding faults.
void QtMeldungenAbstellen();
