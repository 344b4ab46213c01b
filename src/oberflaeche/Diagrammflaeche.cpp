// A picture area for one interaction plot: draws the plot for its size and keeps it.
#include "Diagrammflaeche.h"

#include "MalerFlaeche.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

Diagrammflaeche::Diagrammflaeche(QWidget *eltern) : QWidget(eltern)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(260, 210);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

Diagrammflaeche::~Diagrammflaeche() = default;

void Diagrammflaeche::zeigen(const Interaktionsdiagramm &diagramm)
{
    diagramm_ = diagramm;
    setAccessibleName(QStringLiteral("Interaktionskurve ") + diagramm_.titel);
    veraltet_ = true;
    update();
}

const QImage &Diagrammflaeche::bild()
{
    if (!veraltet_) {
        return bild_;
    }
    veraltet_ = false;
    const double verhaeltnis = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    const QSize pixel(static_cast<int>(std::lround(width() * verhaeltnis)),
                      static_cast<int>(std::lround(height() * verhaeltnis)));
    MalerFlaeche flaeche(pixel, 96.0 * verhaeltnis, Qt::black, Qt::white);
    try {
        flaeche.FontName(QStringLiteral("arial"));
        flaeche.FontSize(8);
        const double rand = flaeche.ScaleWidth() * 0.02;
        InteraktionZeichnen(
            diagramm_, flaeche,
            QRectF(rand, rand, flaeche.ScaleWidth() - 2 * rand, flaeche.ScaleHeight() - 2 * rand));
    } catch (const Grafikfehler &) { // NOLINT(bugprone-empty-catch)
        // A plot that cannot be painted stays as far as it came; the figures are beside it.
    }
    bild_ = flaeche.bild();
    bild_.setDevicePixelRatio(verhaeltnis);
    return bild_;
}

void Diagrammflaeche::resizeEvent(QResizeEvent *ereignis)
{
    veraltet_ = true;
    QWidget::resizeEvent(ereignis);
}

void Diagrammflaeche::paintEvent(QPaintEvent *ereignis)
{
    QPainter maler(this);
    maler.fillRect(ereignis->rect(), Qt::white);
    const QImage &gezeichnet = bild();
    if (!isEnabled()) {
        maler.setOpacity(0.3); // values that are not current, faded
    }
    maler.drawImage(QPointF(0, 0), gezeichnet);
}
