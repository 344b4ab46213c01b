// What the engine asks of the windows: hooks that the input window implements later.
#pragma once

#include <QString>

struct Ergebnisraster;

// Every hook defaults to doing nothing, so the command line and tests override only what they
// observe. The windows register their implementation once at start.
class Anzeige {
  public:
    Anzeige() = default;
    Anzeige(const Anzeige &) = delete;
    Anzeige &operator=(const Anzeige &) = delete;
    virtual ~Anzeige() = default;

    virtual void BildLoeschen() {}   // clears the input window's picture
    virtual void EingabeLeeren() {}  // empties entry fields and results grid
    virtual void EingabeTabelle() {} // refills the input grid from the state
    virtual void Erlaeuterungen(const QString &text) { (void)text; } // caption under the results
    virtual void ErgebnisTabelle(const Ergebnisraster &raster) { (void)raster; }
    virtual void Zeichnen() {}  // draws on the surface that Ausgabeziel names
    virtual void NachLaden() {} // shows a freshly read project in the input window
    virtual void Fenstertitel(const QString &titel) { (void)titel; } // caption of the input window
};
