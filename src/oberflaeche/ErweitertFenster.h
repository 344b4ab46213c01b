// The dock window "Erweiterte Querschnittswerte": load fields, table, accuracy and picture of the
// extended values, computed off the window's thread.
#pragma once

#include "Bildfeld.h"
#include "ErweiterteWerte.h"
#include "Kopierquelle.h"
#include "Schnittspannungen.h"
#include "Spannungsfehler.h"

#include <QDockWidget>
#include <QFuture>
#include <QPointer>
#include <functional>
#include <vector>

class ErweitertBildflaeche;
class ErweitertLasten;
class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;
class QThreadPool;
class QTimer;
struct Projektzustand;

// Shows the extended values of the project's outline as they were last computed. They are
// current while the project's outline and Poisson's ratio equal those they were computed with;
// otherwise the window greys them and says so, until the next calculation or until both are back.
// The calculation runs on a worker thread on a copy of the outline; a newer one replaces a running
// one, whose result is dropped. A new ν starts it at once. The stresses of the loads (N, My, Mz of
// the project, Vy, Vz, Mt of the window's fields) are derived from the values on the window's
// thread whenever a load changes, without a new calculation.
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
    static const QString NuVeraltettext;
    static const QString NuRechnettext;

    explicit ErweitertFenster(Projektzustand &p, QWidget *eltern = nullptr);
    ~ErweitertFenster() override;

    // The calculation of an outline with Poisson's ratio; it runs on the worker thread and must
    // touch nothing but its arguments. Tests put a scripted one in its place.
    std::function<ErweiterteWerte(const std::vector<Punkt2> &, double nu)> rechnen;

    // Computes the values of the project's outline unless the shown ones are current for it.
    void berechnen();
    // Marks the shown values as not current when the project's outline, length unit or ν has
    // changed since, and as current again when all are back as they were; follows the project's
    // loads and units.
    void pruefen();
    // Values that are current for the project, computed now (and waited for) when needed.
    ErweiterteWerte aktuelleWerte();

    Zustand zustand() const { return zustand_; }
    const ErweiterteWerte &werte() const { return werte_; }
    // The loads the stresses are shown for: N, My, Mz of the project, Vy, Vz, Mt of the fields.
    Schnittgroessen lasten() const { return lastenJetzt(); }

    // The table as tab-separated text; empty unless the values are current.
    QString kopierText() const override;

  Q_SIGNALS:
    void zustandGeaendert(ErweitertFenster::Zustand zustand);

  protected:
    void showEvent(QShowEvent *ereignis) override;

  private:
    // What a calculation takes: the project's outline and the window's ν.
    struct Umriss {
        std::vector<Punkt2> punkte;
        QString meldung; // why there is none (type "T", a rounded outline that fails)
        double nu = 0;
        bool operator==(const Umriss &anderer) const;
        bool gleicheFlaeche(const Umriss &anderer) const; // all but ν
    };
    Umriss umrissJetzt() const;
    void uebernehmen(const Umriss &umriss, ErweiterteWerte werte);
    void zustandSetzen(Zustand zustand);
    void tabelleFuellen();
    void anzeigen();
    void tastenEinrichten();
    QWidget *bildzeileEinrichten(QWidget *eltern);
    // The stresses of the loads and with them the table and the picture's quantity, anew.
    void spannungenAktualisieren();
    void spannungenRechnen();
    void bildAktualisieren();
    Schnittgroessen lastenJetzt() const;
    static bool GleicheLasten(const Schnittgroessen &a, const Schnittgroessen &b);
    Bildfeld bildfeld() const;

    Projektzustand &p_;
    ErweiterteWerte werte_;
    Umriss werteUmriss_;   // the outline the shown values belong to
    QString werteEinheit_; // the length unit when they were computed
    Zustand zustand_ = Zustand::Leer;
    Schnittgroessen lasten_;          // the loads of the shown stresses
    QString kraftEinheit_;            // the force unit they are shown in
    QString lastenLaenge_;            // the length unit the fields' captions name
    Knotenspannungen spannungen_;     // of werte_ under lasten_
    Spannungsfehler spannungsfehler_; // their estimated errors

    int lauf_ = 0; // the newest calculation; results of older ones are dropped
    QFuture<ErweiterteWerte> laufend_;
    Umriss laufendUmriss_;

    QLabel *zustandszeile_ = nullptr;
    ErweitertLasten *lastfelder_ = nullptr;
    QWidget *werteBereich_ = nullptr;
    QTableWidget *tabelle_ = nullptr;
    QLabel *genauigkeit_ = nullptr;
    QLabel *hinweis_ = nullptr;
    QCheckBox *netz_ = nullptr;
    QComboBox *bildgroesse_ = nullptr;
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
    QComboBox *bildgroesse() const { return bildgroesse_; }
    ErweitertLasten *lastfelder() const { return lastfelder_; }
    const Knotenspannungen &spannungen() const { return spannungen_; }
    QWidget *werteBereich() const { return werteBereich_; }
    ErweitertBildflaeche *bild() const { return bild_; }
};
