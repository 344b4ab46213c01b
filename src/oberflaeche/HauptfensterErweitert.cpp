// The main window's commands of the extended values: the dock window and its printed page.
#include "Hauptfenster.h"

#include "Drucken.h"
#include "Eingabefenster.h"
#include "ErweitertFenster.h"
#include "Projektzustand.h"

#include <QDockWidget>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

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

void Hauptfenster::dockPlatzieren(QDockWidget *dock, int &breite)
{
    if (dock->isVisible() || dock->isFloating()) {
        return; // open already, or where the user put it
    }
    // The input window keeps its laid-out width beside the dock, so that its buttons at the
    // right ("Berechnen", "Grafik") stay in view; the dock takes what its view has beyond that.
    const int platz = rollbereich_->viewport()->width() - Eingabefenster::Mindestgroesse().width()
                      - style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    if (platz >= dock->minimumWidth()) {
        breite = std::min(platz, dock->sizeHint().width());
        return;
    }
    // No room beside it (a small screen): floating over the left of the input window, which
    // holds the table, clear of the buttons at the right.
    breite = 0;
    dock->setFloating(true);
    const QRect mitte(mdi_->mapToGlobal(QPoint(0, 0)), mdi_->size());
    QRect rahmen(
        mitte.topLeft() + QPoint(8, 8),
        QSize(std::max(dock->minimumWidth(), dock->sizeHint().width()), mitte.height() - 16));
    if (const QScreen *schirm = screen()) {
        rahmen = rahmen.intersected(schirm->availableGeometry());
    }
    dock->setGeometry(rahmen);
}

void Hauptfenster::mErweitert()
{
    vorBefehl();
    dockPlatzieren(erweitert_, erweitertBreite_);
    erweitert_->show();
    if (erweitertBreite_ > 0 && !erweitert_->isFloating()) {
        resizeDocks({erweitert_}, {erweitertBreite_}, Qt::Horizontal);
        erweitertBreite_ = 0;
    }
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
    const Schnittgroessen lasten = erweitert_->lasten();
    p_.Seitenzahl = 1;
    Drucken(p_, 4, dialog_, nullptr, &werte, &lasten);
}
