// The graph window: the drawing of the input window, large; zoom, pan and corner hints.
#include "Grafikfenster.h"

#include "Bildflaeche.h"
#include "Eingabefenster.h"
#include "GrafikAnsicht.h"
#include "Masse.h"
#include "Projektzustand.h"
#include "Zeichnen.h"

#include <QApplication>
#include <QCursor>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr double ZoomSchritt = 1.25; // Ctrl+Plus, Ctrl+Minus: as one notch of the wheel

} // namespace

Grafikfenster::Grafikfenster(Projektzustand &p, Dialog &dialog, QWidget *eltern)
    : QWidget(eltern), p_(p), dialog_(dialog)
{
    setObjectName(QStringLiteral("frm_Vilo_graph"));
    setFont(SansSchrift(8.25, true));
    // White drawing on the system's background, as the window's colours say.
    bild_ = new Bildflaeche(Qt::white, palette().color(QPalette::Window), this);
    bild_->setObjectName(QStringLiteral("Grafik"));
    bild_->setAccessibleName(QStringLiteral("Querschnitt, vergrößert"));
    ansicht_ = new GrafikAnsicht(*bild_, this);
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(this);
    Command3->setObjectName(QStringLiteral("Command3"));
    setTabOrder(Command3, Command2);
    setTabOrder(Command2, Command1);
    // The load: persistent drawing, the buttons.
    KnopfSetzen(this, 1, QStringLiteral("Zurück"));
    KnopfSetzen(this, 2, QStringLiteral("ohne Spgn."));
    KnopfSetzen(this, 3, QStringLiteral("Einpassen"));
    Command1->setToolTip(QStringLiteral("Zurück zur Eingabe (Esc)"));
    Command3->setToolTip(QStringLiteral("Die ganze Zeichnung zeigen (Strg+0)"));
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (zurueck) {
            zurueck();
        }
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        p_.Ausgabeziel = 0;
        p_.MitSpannungen = 0;
        // Drawn through the present view: a zoomed look stays where it is.
        ::Zeichnen(p_, bild_->flaeche(), dialog_);
        bild_->update();
        ansicht_->uebernehmen(p_);
    });
    connect(Command3, &QPushButton::clicked, this, &Grafikfenster::einpassen);

    // The keys work wherever the focus is inside this window, and only while it is shown.
    const auto taste = [this](const QKeySequence &folge, auto handlung) {
        auto *kurz = new QShortcut(folge, this);
        kurz->setContext(Qt::WidgetWithChildrenShortcut);
        connect(kurz, &QShortcut::activated, this, handlung);
    };
    taste(QKeySequence(Qt::Key_Escape), [this] { Command1->click(); });
    taste(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { einpassen(); });
    taste(QKeySequence(QKeySequence::ZoomIn), [this] { zoomSchritt(true); });
    taste(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoomSchritt(true); });
    taste(QKeySequence(QKeySequence::ZoomOut), [this] { zoomSchritt(false); });
    setFocusPolicy(Qt::StrongFocus);
}

void Grafikfenster::zeichnen()
{
    bild_->setGeometry(rect());
    bild_->flaeche().Ansicht({});
    bild_->anlegen(size());
    ::Zeichnen(p_, bild_->flaeche(), dialog_);
    bild_->update();
    ansicht_->uebernehmen(p_);
    if (isVisible() && !hasFocus() && !isAncestorOf(QApplication::focusWidget())) {
        setFocus(Qt::OtherFocusReason); // so that its keys work at once
    }
}

void Grafikfenster::einpassen()
{
    bild_->setGeometry(rect());
    ansicht_->einpassen(size());
}

void Grafikfenster::zoomSchritt(bool hinein)
{
    QPointF um = bild_->mapFromGlobal(QCursor::pos());
    if (!rect().contains(bild_->mapTo(this, um.toPoint()))) {
        um = bild_->mapFrom(this, QPointF(rect().center()));
    }
    ansicht_->zoomen(hinein ? ZoomSchritt : 1.0 / ZoomSchritt, um);
}

void Grafikfenster::resizeEvent(QResizeEvent *ereignis)
{
    QWidget::resizeEvent(ereignis);
    // The drawing keeps its scale and place; only the buttons move.
    bild_->setGeometry(bild_->x(), bild_->y(), std::max(bild_->width(), width()),
                       std::max(bild_->height(), height()));
    knoepfePlatzieren();
}

void Grafikfenster::knoepfePlatzieren()
{
    const double breite = TwipsAus(width());
    const double hoehe = TwipsAus(height());
    const double w = TwipsAus(Command1->width());
    const double h = TwipsAus(Command1->height());
    Command1->move(Pixel(breite - 1.3 * w), Pixel(hoehe - 1.6 * h));
    Command2->move(Pixel(breite - 2.4 * w), Pixel(hoehe - 1.6 * h));
    Command3->move(Pixel(breite - 3.5 * w), Pixel(hoehe - 1.6 * h));
    Command1->raise();
    Command2->raise();
    Command3->raise();
}
