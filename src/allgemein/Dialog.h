// The one way the engine asks and tells the user: message boxes, prompts, file and printer choice.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class QPrinter;

// The kinds of file whose dialogs each start in the folder last used for that kind.
enum class Ordnerart { Keine, Projekt, AltProjekt, Dxf, Pdf };

// What a file open or save dialog is set up with.
struct DateiAuswahl {
    QString titel; // empty: the platform's default title
    std::vector<std::pair<QString, QString>>
        filter;               // (description, pattern), e.g. ("Alle Dateien (*.*)", "*.*")
    int vorgewaehlt = 0;      // 0-based index into filter
    QString startverzeichnis; // empty: none set
    // The windows start in the folder last used for this kind instead, once there is one.
    Ordnerart art = Ordnerart::Keine;
    bool ueberschreibenFragen = false; // ask before replacing an existing file
};

// The printer selection: the dialog is set up from these fields and writes the user's choice
// back (into the fields and into the printer). The printer is owned by the caller.
struct Druckauftrag {
    QString titel;
    int minSeite = 1;
    int maxSeite = 1;
    int vonSeite = 1;
    int bisSeite = 1;
    int kopien = 1;
    bool seitenbereich = false; // the option for printing a page range is selected
    // The file proposed for a print into a PDF file: a full name in the project's folder, or a
    // bare name (a project without a file) that the windows put into the last PDF folder.
    QString pdfVorschlag;
    QPrinter *drucker = nullptr;
};

// The answers to the question whether unsaved changes are to be saved first.
enum class Speicherwahl { Speichern, Verwerfen, Abbrechen };

// Implemented by the windows (modal Qt dialogs), by the command line (standard error and its
// options) and by tests (scripted answers). None of the calls may throw.
class Dialog {
  public:
    Dialog() = default;
    Dialog(const Dialog &) = delete;
    Dialog &operator=(const Dialog &) = delete;
    virtual ~Dialog() = default;

    // A modal message box with an OK button.
    virtual void Meldung(const QString &text) = 0;
    // A modal text prompt; nullopt when the user cancels.
    virtual std::optional<QString> Eingabe(const QString &frage, const QString &vorgabe) = 0;
    // A modal yes/no question; true for yes.
    virtual bool Frage(const QString &text) = 0;
    // A modal question with the buttons "Speichern", "Verwerfen" and "Abbrechen"; "Abbrechen" is
    // the default and the answer to Escape and to closing the box.
    virtual Speicherwahl Speicherfrage(const QString &text) = 0;
    // The chosen full file name; empty on cancel.
    virtual QString DateiOeffnen(const DateiAuswahl &wahl) = 0;
    virtual QString DateiSpeichern(const DateiAuswahl &wahl) = 0;
    // false when the user cancels.
    virtual bool Druckerauswahl(Druckauftrag &auftrag) = 0;
};
