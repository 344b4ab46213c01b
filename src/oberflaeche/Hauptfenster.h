// The main window: the frame with the menus and the status bar around the two child windows.
#pragma once

#include "Grafikfenster.h"
#include "ProfilDialog.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <functional>
#include <optional>

class Dialog;
class Eingabefenster;
class Grafikfenster;
class QLabel;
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

    Eingabefenster &eingabe() { return *eingabe_; }
    QMdiSubWindow *eingaberahmen() { return eingaberahmen_; }
    Grafikfenster *grafik() { return grafik_; }
    QMdiSubWindow *grafikrahmen() { return grafikrahmen_; }

    // The menu commands.
    void mNeu();
    void moeffnen();
    void mspeichern();
    void mOeffnen_alt();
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
    // The input window's button "Grafik".
    void grafikKnopf();

  protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

  private:
    void menuesAufbauen();
    void statusleisteAufbauen();
    void uhrStellen();
    // Before a menu command: the focused entry field takes what the user typed.
    void vorBefehl();
    void grafikOeffnen(bool mitSpannungen);
    void zurueck();
    void drucken(int seitenzahl, int variante);
    void nachOeffnen();

    Projektzustand &p_;
    Dialog &dialog_;
    QMdiArea *mdi_ = nullptr;
    Eingabefenster *eingabe_ = nullptr;
    QScrollArea *rollbereich_ = nullptr;
    QMdiSubWindow *eingaberahmen_ = nullptr;
    QPointer<Grafikfenster> grafik_;
    QPointer<QMdiSubWindow> grafikrahmen_;
    QPointer<QWidget> fokusVorGrafik_; // the input window's control that had the focus
    QLabel *panel_[6] = {};
    QTimer *uhr_ = nullptr;
};
