// The dialog service of the windows: Qt's modal message box, prompt, file and printer dialogs.
#pragma once

#include "Dialog.h"

#include <QStringList>

class QWidget;

// Every dialog is modal over the given parent. The file dialogs are Qt's own (not the desktop's),
// so they speak the program's language, and they list files case-insensitively: "x.vxp" is shown
// under the filter "*.VXP".
class QtDialog final : public Dialog {
  public:
    explicit QtDialog(QWidget *eltern);
    // The parent of later dialogs (the main window, once it exists).
    void elternSetzen(QWidget *eltern) { eltern_ = eltern; }

    void Meldung(const QString &text) override;
    std::optional<QString> Eingabe(const QString &frage, const QString &vorgabe) override;
    // "Ja" and "Nein", "Nein" the default: Return does not replace anything by accident.
    bool Frage(const QString &text) override;
    // "Speichern", "Verwerfen", "Abbrechen"; "Abbrechen" the default, so Return loses nothing.
    Speicherwahl Speicherfrage(const QString &text) override;
    QString DateiOeffnen(const DateiAuswahl &wahl) override;
    QString DateiSpeichern(const DateiAuswahl &wahl) override;
    // The printer keeps the chosen printer, copies and file output (a PDF file takes every page
    // of the command), but not the page range: each page is printed as its own document.
    bool Druckerauswahl(Druckauftrag &auftrag) override;

  private:
    QString datei(const DateiAuswahl &wahl, bool speichern);

    QWidget *eltern_;
};

// The name filters that a file dialog is given for the filters of a DateiAuswahl: each shows its
// description as written, and matches its pattern in either case ("*.VXP" as "*.[Vv][Xx][Pp]";
// "*.*" is every file, with or without a dot). Only for a dialog that hides the filter details.
QStringList Namensfilter(const DateiAuswahl &wahl);
