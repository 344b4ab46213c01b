// The main window's commands of the extended values: the dock window and its printed page.
#include "Hauptfenster.h"

#include "Drucken.h"
#include "Eingabefenster.h"
#include "ErweitertFenster.h"
#include "Projektzustand.h"
#include "TragfaehigkeitFenster.h"

#include <QDockWidget>
#include <QLabel>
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
    // No room beside it (a small screen): floating where it covers no entry field. A dock of
    // the program already floating there keeps the upper part, the new one takes the lower.
    breite = 0;
    dock->setFloating(true);
    QRect rahmen = freieFlaeche();
    if (const QScreen *schirm = screen()) {
        rahmen = rahmen.intersected(schirm->availableGeometry());
    }
    for (QDockWidget *anderer :
         {static_cast<QDockWidget *>(erweitert_), static_cast<QDockWidget *>(tragfaehigkeit_)}) {
        if (anderer != dock && anderer->isVisible() && anderer->isFloating()
            && anderer->frameGeometry().intersects(rahmen)) {
            // Half each, or what the upper one needs at least; the lower one scrolls.
            const int rand = anderer->frameGeometry().height() - anderer->height();
            const int oben =
                std::min(std::max(rahmen.height() / 2, anderer->minimumSizeHint().height() + rand),
                         rahmen.height() - dock->minimumSizeHint().height() - rand);
            anderer->resize(rahmen.width(), oben - rand);
            anderer->move(rahmen.topLeft());
            rahmen.setTop(rahmen.top() + oben);
        }
    }
    // The window's frame (a title bar of the window manager, if any) lies within the part too.
    dock->resize(rahmen.width(),
                 rahmen.height() - (dock->frameGeometry().height() - dock->height()));
    dock->move(rahmen.topLeft());
}

QRect Hauptfenster::freieFlaeche() const
{
    const QRect mitte(mdi_->mapToGlobal(QPoint(0, 0)), mdi_->size());
    const QPoint bild = eingabe_->Image1->mapToGlobal(QPoint(0, 0));
    const int spalte = eingabe_->Label6->mapToGlobal(QPoint(0, 0)).x();
    const QRect frei(QPoint(mitte.left() + 8, std::max(bild.y(), mitte.top() + 8)),
                     QPoint(spalte - 8, mitte.bottom() - 8));
    return frei.intersected(mitte);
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
