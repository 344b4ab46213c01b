// The main window: the frame with the menus and the status bar around the two child windows.
#pragma once

#include "Aenderungsstand.h"
#include "DxfUmriss.h"
#include "Eingabestand.h"
#include "Grafikfenster.h"
#include "ProfilDialog.h"
#include "ZuletztBenutzt.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QUrl>
#include <array>
#include <functional>
#include <optional>

class Dialog;
class Eingabefenster;
class ErweitertFenster;
class QDockWidget;
class TragfaehigkeitFenster;
class Verlauf;
class Grafikfenster;
class HandbuchFenster;
class UeberDialog;
class QLabel;
class QMenu;
class QMdiArea;
class QMdiSubWindow;
class QScrollArea;
class QTimer;
struct Projektzustand;

class Hauptfenster final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Hauptfenster)

  public:
    Hauptfenster(Projektzustand &p, Dialog &dialog, QWidget *eltern = nullptr);
    ~Hauptfenster() override;

    // The load of the main window, then the load of the input window inside it.
    void laden();
    void Statusleiste();
    // Opens a project file as "&Öffnen" does, without the dialog; a file that cannot be read
    // shows its message and leaves the project as it was.
    void dateiOeffnen(const QString &pfad);

    // Unsaved changes. When the project differs from what was last read or saved, asks whether
    // to save it first ("Speichern" saves as the menu's "&Speichern" does). true when the caller
    // may go on: unchanged, saved, or the changes discarded.
    bool aenderungenKlaeren();
    // Forgets the file the project was read from or saved to, so that a later "&Speichern" asks
    // for a name instead of overwriting another project.
    void dateiVergessen();
    bool geaendert() const;
    // The captions of the input window (its type text, the file's name or "Unbenannt", and " *"
    // while the project has unsaved changes) and of the graph window ("Grafik – " and the name),
    // and the status bar's file panel. Runs by itself after user input.
    void aenderungAnzeigen();
    // The file that "&Speichern" writes to: the project's file when it was read from or saved to
    // one of the current format and type; else empty, and "&Speichern" asks for a name.
    QString speicherziel() const;
    // The recent projects as the menu shows them.
    const ZuletztBenutzt &zuletzt() const { return zuletzt_; }
    // Opens a recent project, or a file dropped on the window, after the question above.
    void zuletztOeffnen(int nummer);
    void dateienAbgelegt(const QList<QUrl> &urls);

    Eingabefenster &eingabe() { return *eingabe_; }
    QMdiSubWindow *eingaberahmen() { return eingaberahmen_; }
    Grafikfenster *grafik() { return grafik_; }
    QMdiSubWindow *grafikrahmen() { return grafikrahmen_; }

    // The menu commands.
    void mNeu();
    void moeffnen();
    void mSpeichern();
    void mspeichern();
    void mOeffnen_alt();
    // "DXF einlesen": a drawing's outline replaces the table as type "P" (header and length unit
    // kept), then the project is calculated. "DXF ausgeben": the outline as a DXF drawing.
    void mDxfEinlesen();
    // "DXF einlesen" with the drawing chosen (the question about unsaved changes already asked).
    void dxfEinlesen(const QString &pfad);
    void mDxfAusgeben();
    void mEnde();
    void mBer();
    void mzoomQS();
    void mzoomQ();
    void mEA();
    void mEAmG();
    void mGr();
    // "Walzprofil einfügen": the chosen section becomes the row of the row editor (type "T") or
    // the whole input table (types "A" and "P", after asking when the table holds entries of the
    // user), then the project is calculated as by the calculate button.
    void mWalzprofil();

    // Asks for the section (typ and einheit: the project's type and length unit); nullopt when
    // the user cancels. Runs the modal ProfilDialog; tests put a scripted answer in its place.
    std::function<std::optional<Profilwahl>(const QString &typ, const QString &einheit)>
        profilWaehlen;
    // Asks which of the drawing's layers to read (an empty name: all; ohneAlle: why all layers
    // together are not offered), with the arc step and the outer contour in optionen; nullopt
    // when the user cancels. Runs the modal DxfEbenenDialog; tests put a scripted answer in its
    // place.
    std::function<std::optional<QString>(const std::vector<DxfEbene> &ebenen,
                                         const QString &ohneAlle, DxfOptionen &optionen)>
        ebeneWaehlen;
    // Ends the program ("&Ende" once unsaved changes are settled); tests put a probe in its place,
    // since leaving the event loop would end every later loop of the test program.
    std::function<void()> beenden;
    // The input window's button "Grafik".
    void grafikKnopf();

    // "Erweiterte Werte …": shows the dock window of the extended values and computes them.
    void mErweitert();
    // Prints the page of the extended values, computing them first when they are not current.
    void mDErweitert();
    ErweitertFenster *erweitert() { return erweitert_; }
    // "Tragfähigkeit …": shows the dock window of the plastic resistance and computes it.
    void mTragfaehigkeit();
    // Prints the page "Tragfähigkeit" alone, computing it first when it is not current.
    void mDTragfaehigkeit();
    // "Alles …": report, drawing, extended values and resistance in one print, numbered on.
    void mDAlles();
    TragfaehigkeitFenster *tragfaehigkeit() { return tragfaehigkeit_; }

    // The menu "Bearbeiten": undo and redo of the project's input, the clipboard (an entry field
    // with the focus keeps its own undo, copy and paste), inserting and deleting table rows.
    void mRueckgaengig();
    void mWiederholen();
    void mKopieren();
    void mEinfuegen();
    void mZeileEinfuegen();
    void mZeileLoeschen();
    // The menu "Hilfe": the handbook in a window of its own (F1), and the about box. Neither
    // blocks: a second call brings the open window to the front.
    void mHandbuch();
    void mUeber();
    HandbuchFenster *handbuch();
    UeberDialog *ueber();

    // "Umlaufsinn umkehren": the rows in the opposite sense of rotation, one undo step.
    void mUmlaufsinn();
    // Starts a fresh undo history from the project as it is now (after "&Neu" or an open).
    void verlaufNeu();
    Verlauf &verlauf() { return *verlauf_; }

    // Whether the results shown were computed from the project's input as it is now (the
    // header texts aside). Once the input differs, the results grid, the explanation and the
    // picture are emptied, and printing or the graph window calculates first.
    bool ergebnisseAktuell() const;

  protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void closeEvent(QCloseEvent *ereignis) override;

  private:
    void menuesAufbauen();
    void bearbeitenAufbauen();
    void hilfeAufbauen();
    void standZeigen(const Eingabestand &vorher);
    void tabelleZeigen(int zeile);
    int gezeigteZeile();
    void statusleisteAufbauen();
    // "Unbenannt" or the name of the file that "&Speichern" writes to, for the captions.
    QString dateiname() const;
    void uhrStellen();
    // Before a menu command: the focused entry field takes what the user typed.
    void vorBefehl();
    void grafikOeffnen(bool mitSpannungen);
    void zurueck();
    void drucken(int seitenzahl, int variante);
    void nachOeffnen();
    // After every calculation: the input its results belong to.
    void berechnet();
    // Empties the results shown once they no longer belong to the input.
    void ergebnisseAbgleichen();
    void ergebnisseLeeren();
    // Calculates when the results are not current, so that what is printed or drawn is the
    // project's.
    void berechnenFallsNoetig();
    // The menu entries and the dock window of the extended values.
    void erweitertEinrichten(QMenu *ergebnisse, QMenu *druck);
    // Before a dock window opens: docked where the input window keeps its width beside it (the
    // width to give it in breite), else floating over the part of the input window that holds no
    // entry field; two docks there share it, one above the other.
    void dockPlatzieren(QDockWidget *dock, int &breite);
    // That part, on the screen: below the type options and left of the count's column, down to
    // the bottom of the window (the section's picture, the results and their explanation).
    QRect freieFlaeche() const;
    // The menu entries and the dock window of the plastic resistance.
    void tragfaehigkeitEinrichten(QMenu *ergebnisse, QMenu *druck);
    // "&Speichern" and "Speichern &unter" without the entry step; true when the file was written.
    bool speichern();
    bool speichernUnter();
    // The project now stands as in the file (alt: read in the format before 5.0, which is not
    // saved over).
    void gelesen(bool alt);
    void gespeichert();
    // A new project (new, or a type change or an old-format open that replaced the input): no
    // file, and it is compared with itself as it is now.
    void alsNeuFesthalten();
    // Opens a file of the format before 5.0 as "Öffnen (V<5.0)" does, without the dialog.
    void altDateiOeffnen(const QString &pfad);
    void zuletztEintraegeAufbauen(QMenu *datei);
    void zuletztZeigen();

    Projektzustand &p_;
    Dialog &dialog_;
    QMdiArea *mdi_ = nullptr;
    Eingabefenster *eingabe_ = nullptr;
    QScrollArea *rollbereich_ = nullptr;
    QMdiSubWindow *eingaberahmen_ = nullptr;
    QPointer<Grafikfenster> grafik_;
    QPointer<QMdiSubWindow> grafikrahmen_;
    ErweitertFenster *erweitert_ = nullptr;
    TragfaehigkeitFenster *tragfaehigkeit_ = nullptr;
    int tragfaehigkeitBreite_ = 0;
    int erweitertBreite_ = 0;          // the docked width to give the dock as it opens; 0: as it is
    QPointer<QWidget> fokusVorGrafik_; // the input window's control that had the focus
    QLabel *panel_[6] = {};
    QTimer *uhr_ = nullptr;
    Aenderungsstand stand_;
    QString aktuelleDatei_; // what "&Speichern" writes to; empty: it asks for a name
    QString rahmentitel_;   // the input window's caption without the mark of changes
    ZuletztBenutzt zuletzt_;
    std::array<QAction *, ZuletztBenutzt::Hoechstzahl> zuletztAktionen_ = {};
    QAction *zuletztTrenner_ = nullptr;
    Verlauf *verlauf_ = nullptr;
    QPointer<HandbuchFenster> handbuch_;
    QPointer<UeberDialog> ueber_;
    std::optional<Eingabestand> rechenstand_; // the input of the results shown
};
