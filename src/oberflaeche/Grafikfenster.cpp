// The graph window: the drawing of the input window, large.
#include "Grafikfenster.h"

#include "Bildflaeche.h"
#include "Eingabefenster.h"
#include "Masse.h"
#include "Projektzustand.h"
#include "Zeichnen.h"

#include <QPushButton>

Grafikfenster::Grafikfenster(Projektzustand &p, Dialog &dialog, QWidget *eltern)
    : QWidget(eltern), p_(p), dialog_(dialog)
{
    setObjectName(QStringLiteral("frm_Vilo_graph"));
    setFont(SansSchrift(8.25, true));
    // White drawing on the system's background, as the window's colours say.
    bild_ = new Bildflaeche(Qt::white, palette().color(QPalette::Window), this);
    bild_->setObjectName(QStringLiteral("Grafik"));
    bild_->setAccessibleName(QStringLiteral("Querschnitt, vergrößert"));
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    setTabOrder(Command2, Command1);
    // The load: persistent drawing, the two buttons.
    KnopfSetzen(this, 1, QStringLiteral("Zurück"));
    KnopfSetzen(this, 2, QStringLiteral("ohne Spgn."));
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (zurueck) {
            zurueck();
        }
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        p_.Ausgabeziel = 0;
        p_.MitSpannungen = 0;
        ::Zeichnen(p_, bild_->flaeche(), dialog_);
        bild_->update();
    });
}

void Grafikfenster::zeichnen()
{
    bild_->setGeometry(rect());
    bild_->anlegen(size());
    ::Zeichnen(p_, bild_->flaeche(), dialog_);
    bild_->update();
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
    Command1->raise();
    Command2->raise();
}
