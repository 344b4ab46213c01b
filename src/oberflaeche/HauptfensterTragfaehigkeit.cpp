// The main window's commands of the plastic resistance: the dock window and its printed page.
#include "Drucken.h"
#include "Eingabefenster.h"
#include "ErweitertFenster.h"
#include "Hauptfenster.h"
#include "Projektzustand.h"
#include "TragfaehigkeitFenster.h"

#include <QMenu>

void Hauptfenster::tragfaehigkeitEinrichten(QMenu *ergebnisse, QMenu *druck)
{
    tragfaehigkeit_ = new TragfaehigkeitFenster(p_, dialog_, this);
    addDockWidget(Qt::RightDockWidgetArea, tragfaehigkeit_);
    tragfaehigkeit_->hide();
    // The open window follows every calculation, after what ran before; closed, it costs nothing.
    eingabe_->nachBerechnung = [this, vorher = eingabe_->nachBerechnung] {
        if (vorher) {
            vorher();
        }
        if (tragfaehigkeit_->isVisible()) {
            tragfaehigkeit_->berechnen();
        }
    };

    QAction *zeigen = ergebnisse->addAction(QStringLiteral("&Tragfähigkeit …"));
    zeigen->setObjectName(QStringLiteral("mTragfaehigkeit"));
    connect(zeigen, &QAction::triggered, this, &Hauptfenster::mTragfaehigkeit);

    QAction *drucken = druck->addAction(QStringLiteral("&Tragfähigkeit"));
    drucken->setObjectName(QStringLiteral("mDTragfaehigkeit"));
    connect(drucken, &QAction::triggered, this, &Hauptfenster::mDTragfaehigkeit);
}

void Hauptfenster::mTragfaehigkeit()
{
    vorBefehl();
    if (!tragfaehigkeit_->isVisible() && erweitert_->isVisible() && !erweitert_->isFloating()) {
        // Beside the open extended values there is no room for a second dock: a tab of its own.
        tabifyDockWidget(erweitert_, tragfaehigkeit_);
    } else {
        dockPlatzieren(tragfaehigkeit_, tragfaehigkeitBreite_);
    }
    tragfaehigkeit_->show();
    if (tragfaehigkeitBreite_ > 0 && !tragfaehigkeit_->isFloating()) {
        resizeDocks({tragfaehigkeit_}, {tragfaehigkeitBreite_}, Qt::Horizontal);
        tragfaehigkeitBreite_ = 0;
    }
    tragfaehigkeit_->raise();
    tragfaehigkeit_->berechnen();
}

void Hauptfenster::mDTragfaehigkeit()
{
    vorBefehl();
    berechnenFallsNoetig();
    const Tragfaehigkeitsbericht bericht = tragfaehigkeit_->aktuellerBericht();
    p_.Seitenzahl = 1;
    Drucken(p_, 4, dialog_, nullptr, nullptr, nullptr, &bericht);
}
