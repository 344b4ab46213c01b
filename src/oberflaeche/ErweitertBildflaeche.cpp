// The picture area of the extended values: draws the picture for its size and keeps it.
#include "ErweitertBildflaeche.h"

#include "ErweitertBild.h"
#include "MalerFlaeche.h"
#include "Zoomsteuerung.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {

// Point size of the picture's text, set anew on every surface.
constexpr double SchriftPunkte = 8.0;

} // namespace

ErweitertBildflaeche::ErweitertBildflaeche(QWidget *eltern) : QWidget(eltern)
{
    // paintEvent fills its rect itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setToolTip(QStringLiteral("Mausrad: vergrößern oder verkleinern, Ziehen: verschieben, "
                              "Strg+0: ganz zeigen"));
    // Turns wheel and drag on this widget into the two callbacks; as a child it goes with the
    // widget.
    auto *maus = new Zoomsteuerung(*this, this);
    maus->zoomen = [this](double faktor, QPointF um) { zoomen(faktor, um); };
    maus->verschieben = [this](QPointF weg) { verschieben(weg); };
}

ErweitertBildflaeche::~ErweitertBildflaeche() = default;

void ErweitertBildflaeche::zeigen(const ErweiterteWerte *werte, Bildfeld feld)
{
    // Without values werte_ is reset; any call puts the view back to the identity, the fitted
    // picture.
    hatWerte_ = werte != nullptr;
    werte_ = werte ? *werte : ErweiterteWerte{};
    feld_ = std::move(feld);
    ansicht_ = QTransform();
    veraltet_ = true;
    update();
}

void ErweitertBildflaeche::feldZeigen(Bildfeld feld)
{
    // Unlike zeigen, keeps the values and the view; only the colouring is drawn anew.
    feld_ = std::move(feld);
    veraltet_ = true;
    update();
}

void ErweitertBildflaeche::netzZeigen(bool netz)
{
    if (netz != netz_) {
        netz_ = netz;
        veraltet_ = true;
        update();
    }
}

void ErweitertBildflaeche::zoomen(double faktor, QPointF um)
{
    // UmPunktGezoomt keeps the scale within the limits; when that leaves it unchanged, as when
    // zooming in at 200, or there are no values, nothing is redrawn.
    const QTransform neu =
        UmPunktGezoomt(ansicht_, faktor, um, KleinsterMassstab, GroessterMassstab);
    if (hatWerte_ && Ansichtsmassstab(neu) != massstab()) {
        ansicht_ = neu;
        veraltet_ = true;
        update();
    }
}

void ErweitertBildflaeche::verschieben(QPointF weg)
{
    if (hatWerte_ && !weg.isNull()) {
        // The move comes after the current view, so it is in logical pixels whatever the zoom.
        ansicht_ *= QTransform::fromTranslate(weg.x(), weg.y());
        veraltet_ = true;
        update();
    }
}

void ErweitertBildflaeche::einpassen()
{
    // Already fitted: nothing to redraw.
    if (!ansicht_.isIdentity()) {
        ansicht_ = QTransform();
        veraltet_ = true;
        update();
    }
}

double ErweitertBildflaeche::massstab() const
{
    return Ansichtsmassstab(ansicht_);
}

const QImage &ErweitertBildflaeche::bild()
{
    // Drawn only when asked for, so several changes between two paints cost one drawing.
    if (veraltet_) {
        neuZeichnen();
    }
    return bild_;
}

void ErweitertBildflaeche::resizeEvent(QResizeEvent *ereignis)
{
    // Only marks the picture; the next paint draws it at the new size.
    veraltet_ = true;
    QWidget::resizeEvent(ereignis);
}

void ErweitertBildflaeche::neuZeichnen()
{
    // Cleared first, so a Grafikfehler below does not make every later paint draw again.
    veraltet_ = false;
    const double verhaeltnis = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    // A widget of 300 × 200 at ratio 1.5 gives a surface of 450 × 300 pixels at 144 dots per inch.
    const QSize pixel(static_cast<int>(std::lround(width() * verhaeltnis)),
                      static_cast<int>(std::lround(height() * verhaeltnis)));
    MalerFlaeche flaeche(pixel, 96.0 * verhaeltnis, Qt::black, Qt::white);
    if (hatWerte_) {
        try {
            flaeche.FontName(QStringLiteral("arial"));
            flaeche.FontSize(SchriftPunkte);
            // The view from logical pixels to the surface's unit.
            const double k = width() > 0 ? flaeche.ScaleWidth() / width() : 1.0;
            // The view kept in logical pixels is conjugated by k: its scale stays, its move turns
            // into surface units; with k = 15 a 10-pixel pan becomes 150 units.
            const QTransform ansicht =
                QTransform::fromScale(1 / k, 1 / k) * ansicht_ * QTransform::fromScale(k, k);
            ErweitertZeichnen(werte_, feld_, flaeche,
                              QRectF(0, 0, flaeche.ScaleWidth(), flaeche.ScaleHeight()), netz_,
                              ansicht);
        } catch (const Grafikfehler &) { // NOLINT(bugprone-empty-catch)
            // A picture that cannot be painted stays as far as it came; the values are in the
            // table beside it.
        }
    }
    bild_ = flaeche.bild();
    // The ratio makes drawImage place the image at the widget's logical size.
    bild_.setDevicePixelRatio(verhaeltnis);
}

void ErweitertBildflaeche::paintEvent(QPaintEvent *ereignis)
{
    QPainter maler(this);
    // The widget paints opaquely, so the rect is filled before the image is drawn.
    maler.fillRect(ereignis->rect(), Qt::white);
    const QImage &gezeichnet = bild();
    if (!isEnabled()) {
        maler.setOpacity(0.3); // values that are not current, faded
    }
    maler.drawImage(QPointF(0, 0), gezeichnet);
}
