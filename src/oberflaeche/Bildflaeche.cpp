// A persistent picture area: the drawing goes into a picture, which the widget paints.
#include "Bildflaeche.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double TwipsJeZoll = 1440.0;
constexpr double GroessteTwips = 32767.0;

} // namespace

Bildmass BildmassFuer(QSize logisch, double pixelverhaeltnis)
{
    const double verhaeltnis = pixelverhaeltnis > 0 ? pixelverhaeltnis : 1.0;
    Bildmass mass;
    mass.pixel = QSize(static_cast<int>(std::lround(logisch.width() * verhaeltnis)),
                       static_cast<int>(std::lround(logisch.height() * verhaeltnis)))
                     .expandedTo(QSize(1, 1));
    const double laengste = std::max(mass.pixel.width(), mass.pixel.height());
    mass.dpi =
        static_cast<int>(std::max(std::lround(96.0 * verhaeltnis),
                                  std::lround(std::ceil(laengste * TwipsJeZoll / GroessteTwips))));
    return mass;
}

Bildflaeche::Bildflaeche(const QColor &vordergrund, const QColor &hintergrund, QWidget *eltern)
    : QWidget(eltern), flaeche_(QSize(1, 1), 96.0, vordergrund, hintergrund),
      hintergrund_(hintergrund)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // paintEvent covers every pixel
}

Bildflaeche::~Bildflaeche() = default;

void Bildflaeche::anlegen(QSize logischeGroesse)
{
    pixelverhaeltnis_ = devicePixelRatioF();
    const Bildmass mass = BildmassFuer(logischeGroesse, pixelverhaeltnis_);
    flaeche_.Bildgroesse(mass.pixel, mass.dpi);
    update();
}

void Bildflaeche::loeschen()
{
    flaeche_.Cls();
    update();
}

void Bildflaeche::paintEvent(QPaintEvent *ereignis)
{
    QPainter maler(this);
    maler.fillRect(ereignis->rect(), hintergrund_);
    const QImage &bild = flaeche_.bild();
    // One pixel of the picture to one pixel of the screen: the target is the picture's size in
    // device-independent pixels.
    const QRectF ziel(0, 0, bild.width() / pixelverhaeltnis_, bild.height() / pixelverhaeltnis_);
    maler.drawImage(ziel, bild, QRectF(bild.rect()));
}
