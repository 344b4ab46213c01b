// The dock window "Tragfähigkeit": yield strength, the plastic resistance and utilisations of the
// project's loads, and the three interaction plots, computed off the window's thread.
#pragma once

#include "Eingabestand.h"
#include "Kopierquelle.h"
#include "TragfaehigkeitTabelle.h"
#include "Werkstoff.h"

#include <QDockWidget>
#include <QFuture>
#include <array>
#include <functional>
#include <optional>

class Diagrammflaeche;
class Dialog;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QThreadPool;
class QTimer;
struct Projektzustand;

// Shows the resistance as it was last computed. It is current while the project's input (the
// header texts aside) and the yield strength equal those it was computed for; otherwise the
// window fades it and says so, until the next calculation or until both are back. The yield
// strength is a steel grade converted into the project's units or a typed value ("frei"); the
// last choice is kept in the user's settings, never in the project file. A typed fy outside
// 100 … 1000 N/mm² is used only when the user confirms it; in units the grades cannot be
// converted into, the grade box is disabled with the reason and fy must be typed.
class TragfaehigkeitFenster final : public QDockWidget, public Kopierquelle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TragfaehigkeitFenster)

  public:
    enum class Zustand {
        Leer,     // nothing computed yet
        Rechnet,  // a calculation runs; earlier values, if any, are faded
        Werte,    // current values (type "T": ηel with the note)
        Fehler,   // current, but no values: a bad fy, a grade refused, an outline refused
        Veraltet, // values (or a message) of an input or fy that the project no longer has
    };

    static const QString Rechnettext;
    static const QString Veraltettext;
    static const QString Freitext; // the grade box's entry of a typed fy: "frei"

    TragfaehigkeitFenster(Projektzustand &p, Dialog &dialog, QWidget *eltern = nullptr);
    ~TragfaehigkeitFenster() override;

    // The calculation; it runs on the worker thread and must touch nothing but its arguments.
    // Tests put a scripted one in its place.
    std::function<Tragfaehigkeitsbericht(const Projektzustand &, double fy, const QString &sorte)>
        rechnen;

    // Computes the resistance of the project unless the shown one is current.
    void berechnen();
    // Marks the shown values as not current when the input or fy changed since, and as current
    // again when both are back as they were.
    void pruefen();
    // The resistance current for the project, computed now (and waited for) when needed; with a
    // bad fy its message.
    Tragfaehigkeitsbericht aktuellerBericht();

    Zustand zustand() const { return zustand_; }
    const Tragfaehigkeitsbericht &bericht() const { return bericht_; }

    // fy line and figures as tab-separated text; empty unless the values are current.
    QString kopierText() const override;

  Q_SIGNALS:
    void zustandGeaendert(TragfaehigkeitFenster::Zustand zustand);

  protected:
    void showEvent(QShowEvent *ereignis) override;

  private:
    // What a result is computed from: the input without the header texts, and the yield strength.
    struct Stand {
        Eingabestand eingabe;
        QString sorte; // empty: typed
        QString fyText;
        bool operator==(const Stand &anderer) const;
    };
    // The two stands differ in the loads N, My, Mz and in nothing else.
    static bool NurLastenAnders(const Stand &werte, const Stand &jetzt);
    Stand standJetzt() const;
    // The yield strength of the stand in the project's units, or why there is none.
    Festigkeit festigkeit(const Stand &stand) const;
    void aufbauen();
    // A chosen grade's fy in the project's units into the field, as a start for a typed value.
    void sorteInsFeld();
    void sorteGewaehlt(int index);
    void fyBearbeitet();
    // Whether a typed fy may be used: asks about a value unusual for structural steel.
    bool fyAnnehmbar(const QString &text);
    // Disables the grades in units they cannot be converted into, and brings the grade back
    // when the units allow it again and no fy was typed meanwhile.
    void einheitenFolgen();
    void merken() const;
    void uebernehmen(const Stand &stand, Tragfaehigkeitsbericht bericht);
    void zustandSetzen(Zustand zustand);
    void zahlenFuellen();
    void anzeigen();

    Projektzustand &p_;
    Dialog &dialog_;
    Tragfaehigkeitsbericht bericht_;
    std::optional<Stand> werteStand_; // what the shown values were computed from
    Zustand zustand_ = Zustand::Leer;

    int lauf_ = 0; // the newest calculation; results of older ones are dropped
    QFuture<Tragfaehigkeitsbericht> laufend_;
    std::optional<Stand> laufendStand_;

    // The choice in force: the grade (or "frei") and the text of fy taken last.
    QString sorteInKraft_;
    QString fyInKraft_;
    bool fragt_ = false;          // the question about an unusual fy is open
    bool sortenGesperrt_ = false; // the units allow no grade
    QString gesperrteSorte_;      // the grade chosen before the units refused it

    QComboBox *sorte_ = nullptr;
    QLabel *sortengrund_ = nullptr;
    QLineEdit *fy_ = nullptr;
    QLabel *fyEinheit_ = nullptr;
    QLabel *zustandszeile_ = nullptr;
    QLabel *meldung_ = nullptr;
    QWidget *werteBereich_ = nullptr;
    QGridLayout *zahlen_ = nullptr;
    QLabel *hinweis_ = nullptr;
    std::array<Diagrammflaeche *, 3> diagramme_{};
    QTimer *pruefuhr_ = nullptr;
    QThreadPool *rechenpool_ = nullptr;

  public:
    // Controls, public for the window's tests.
    QComboBox *sorte() const { return sorte_; }
    QLabel *sortengrund() const { return sortengrund_; }
    QLineEdit *fy() const { return fy_; }
    QLabel *zustandszeile() const { return zustandszeile_; }
    QLabel *meldung() const { return meldung_; }
    QLabel *hinweis() const { return hinweis_; }
    QWidget *werteBereich() const { return werteBereich_; }
    Diagrammflaeche *diagramm(int i) const { return diagramme_.at(static_cast<std::size_t>(i)); }
    // The shown value and assessment of a figure by its symbol ("Npl", "ηpl"); empty when absent.
    QString zahl(const QString &symbol) const;
    QString bewertung(const QString &symbol) const;
};
