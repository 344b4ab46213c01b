// The dock window "Erweiterte Querschnittswerte": table, accuracy and picture of the extended
// values, computed off the window's thread.
#pragma once

#include "ErweiterteWerte.h"
#include "Kopierquelle.h"

#include <QDockWidget>
#include <QFuture>
#include <QPointer>
#include <functional>
#include <vector>

class ErweitertBildflaeche;
class QCheckBox;
class QLabel;
class QTableWidget;
class QThreadPool;
class QTimer;
struct Projektzustand;

// Shows the extended values of the project's outline as they were last computed. They are
// current while the project's outline equals the copy they were computed from; otherwise the
// window greys them and says so, until the next calculation or until the outline is back. The
// calculation runs on a worker thread on a copy of the outline; a newer one replaces a running one,
// whose result is dropped.
class ErweitertFenster final : public QDockWidget, public Kopierquelle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ErweitertFenster)

  public:
    enum class Zustand {
        Leer,     // nothing computed yet
        Rechnet,  // a calculation runs; earlier values, if any, are greyed
        Werte,    // current values
        Hinweis,  // current, but no values: type "T" or a refused outline, with the note
        Veraltet, // values (or a note) of an outline that the project no longer has
    };

    static const QString Rechnettext;
    static const QString Veraltettext;

    explicit ErweitertFenster(Projektzustand &p, QWidget *eltern = nullptr);
    ~ErweitertFenster() override;

    // The calculation; it runs on the worker thread and must touch nothing but its argument.
    // Tests put a scripted one in its place.
    std::function<ErweiterteWerte(const std::vector<Punkt2> &)> rechnen;

    // Computes the values of the project's outline unless the shown ones are current for it.
    void berechnen();
    // Marks the shown values as not current when the project's outline or length unit has
    // changed since, and as current again when both are back as they were.
    void pruefen();
    // Values that are current for the project, computed now (and waited for) when needed.
    ErweiterteWerte aktuelleWerte();

    Zustand zustand() const { return zustand_; }
    const ErweiterteWerte &werte() const { return werte_; }

    // The table as tab-separated text; empty unless the values are current.
    QString kopierText() const override;

  Q_SIGNALS:
    void zustandGeaendert(ErweitertFenster::Zustand zustand);

  protected:
    void showEvent(QShowEvent *ereignis) override;

  private:
    struct Umriss {
        std::vector<Punkt2> punkte;
        QString meldung; // why there is none (type "T", a rounded outline that fails)
        bool operator==(const Umriss &anderer) const;
    };
    Umriss umrissJetzt() const;
    void uebernehmen(const Umriss &umriss, ErweiterteWerte werte);
    void zustandSetzen(Zustand zustand);
    void tabelleFuellen();
    void anzeigen();
    void tastenEinrichten();

    Projektzustand &p_;
    ErweiterteWerte werte_;
    Umriss werteUmriss_;   // the outline the shown values belong to
    QString werteEinheit_; // the length unit when they were computed
    Zustand zustand_ = Zustand::Leer;

    int lauf_ = 0; // the newest calculation; results of older ones are dropped
    QFuture<ErweiterteWerte> laufend_;
    Umriss laufendUmriss_;

    QLabel *zustandszeile_ = nullptr;
    QWidget *werteBereich_ = nullptr;
    QTableWidget *tabelle_ = nullptr;
    QLabel *genauigkeit_ = nullptr;
    QLabel *hinweis_ = nullptr;
    QCheckBox *netz_ = nullptr;
    ErweitertBildflaeche *bild_ = nullptr;
    QTimer *pruefuhr_ = nullptr;
    QThreadPool *rechenpool_ = nullptr;

  public:
    // Controls, public for the window's tests.
    QTableWidget *tabelle() const { return tabelle_; }
    QLabel *zustandszeile() const { return zustandszeile_; }
    QLabel *genauigkeit() const { return genauigkeit_; }
    QLabel *hinweis() const { return hinweis_; }
    QCheckBox *netz() const { return netz_; }
    QWidget *werteBereich() const { return werteBereich_; }
    ErweitertBildflaeche *bild() const { return bild_; }
};
