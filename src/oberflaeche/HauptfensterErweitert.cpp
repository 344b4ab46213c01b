// The main window's commands of the extended values: the dock window and its printed page.
#include "Hauptfenster.h"

#include "Drucken.h"
#include "Eingabefenster.h"
#include "ErweitertFenster.h"
#include "Projektzustand.h"

#include <QMenu>

void Hauptfenster::erweitertEinrichten(QMenu *ergebnisse, QMenu *druck)
{
    erweitert_ = new ErweitertFenster(p_, this);
    addDockWidget(Qt::RightDockWidgetArea, erweitert_);
    erweitert_->hide();
    // The open window follows every calculation; closed, it costs nothing.
    eingabe_->nachBerechnung = [this] {
        berechnet();
        if (erweitert_->isVisible()) {
            erweitert_->berechnen();
        }
    };

    ergebnisse->addSeparator()->setObjectName(QStringLiteral("NOPErweitert"));
    QAction *zeigen = ergebnisse->addAction(QStringLiteral("Er&weiterte Werte …"));
    zeigen->setObjectName(QStringLiteral("mErweitert"));
    zeigen->setShortcut(QKeySequence(Qt::Key_F10));
    connect(zeigen, &QAction::triggered, this, &Hauptfenster::mErweitert);

    // The E belongs to "&Ein-/Ausgabe"; the w is the letter of the window's entry too.
    QAction *drucken = druck->addAction(QStringLiteral("Er&weiterte Werte"));
    drucken->setObjectName(QStringLiteral("mDErweitert"));
    connect(drucken, &QAction::triggered, this, &Hauptfenster::mDErweitert);
}

void Hauptfenster::mErweitert()
{
    vorBefehl();
    erweitert_->show();
    erweitert_->raise();
    erweitert_->berechnen();
}

void Hauptfenster::mDErweitert()
{
    vorBefehl();
    // One calculation for both: the main results, whose explanation the page does not repeat,
    // and with them the extended values of the same outline.
    berechnenFallsNoetig();
    const ErweiterteWerte werte = erweitert_->aktuelleWerte();
    p_.Seitenzahl = 1;
    Drucken(p_, 4, dialog_, nullptr, &werte);
}
