// The mouse over a picture that can be zoomed and panned.
#include "Zoomsteuerung.h"

#include <QEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

constexpr double WinkelJeRaste = 120.0; // angleDelta of one notch, in eighths of a degree

} // namespace

// The constructor turns on mouse tracking so that plain pointer moves reach the filter, shows the
// open hand, and installs the control as the widget's event filter, so eventFilter sees the
// widget's events before the widget does.
Zoomsteuerung::Zoomsteuerung(QWidget &flaeche, QObject *eltern) : QObject(eltern), flaeche_(flaeche)
{
    flaeche_.setMouseTracking(true); // hints follow the pointer without a button held
    flaeche_.setCursor(Qt::OpenHandCursor);
    flaeche_.installEventFilter(this);
}

Zoomsteuerung::~Zoomsteuerung() = default;

// The result applies `ansicht` first, then shifts `um` to the origin, scales by f and shifts back,
// so the point `um` stays in place. The step is scaled down so the total scale lands inside the
// limits. For example, with alt 2, faktor 1.25 and groesster 2.2, 2.5 is clamped to 2.2 and f =
// 1.1. A faktor or scale that is zero, negative or NaN fails the `> 0` tests and leaves the view
// unchanged.
QTransform UmPunktGezoomt(const QTransform &ansicht, double faktor, QPointF um, double kleinster,
                          double groesster)
{
    const double alt = Ansichtsmassstab(ansicht);
    if (!(faktor > 0) || !(alt > 0)) {
        return ansicht;
    }
    const double f = std::clamp(alt * faktor, kleinster, groesster) / alt;
    return ansicht * QTransform::fromTranslate(-um.x(), -um.y()) * QTransform::fromScale(f, f)
           * QTransform::fromTranslate(um.x(), um.y());
}

double Ansichtsmassstab(const QTransform &ansicht)
{
    // This is the length of the image of the x unit vector. For fromScale(3, 3) combined with any
    // shift, it is 3.
    return std::hypot(ansicht.m11(), ansicht.m12());
}

bool Zoomsteuerung::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // Events of other watched objects go to the base filter untouched.
    if (objekt != &flaeche_) {
        return QObject::eventFilter(objekt, ereignis);
    }
    switch (ereignis->type()) {
    case QEvent::Wheel: {
        auto *rad = static_cast<QWheelEvent *>(ereignis);
        const int winkel = rad->angleDelta().y();
        // A purely horizontal wheel turn has a y delta of 0 and does not zoom. It is still
        // consumed below, so the widget itself never scrolls.
        if (winkel != 0 && zoomen) {
            // The delta 120 gives 1.25, 240 gives 1.25² = 1.5625 and -120 gives 0.8. Finer steps,
            // such as 30, give a fractional power.
            zoomen(std::pow(Raste, winkel / WinkelJeRaste), rad->position());
            // What lay under the pointer has moved: hints follow.
            if (zeigerBewegt) {
                zeigerBewegt(rad->position(), rad->globalPosition().toPoint());
            }
        }
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto *maus = static_cast<QMouseEvent *>(ereignis);
        if (maus->button() == Qt::LeftButton) {
            // Returning true keeps the press from the widget, and the tooltip is hidden while
            // dragging.
            ziehen_ = maus->position();
            flaeche_.setCursor(Qt::ClosedHandCursor);
            QToolTip::hideText();
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *maus = static_cast<QMouseEvent *>(ereignis);
        // A pan step needs both a recorded drag start and the left button still held. Otherwise
        // the move is only reported as a pointer move.
        if (ziehen_ && (maus->buttons() & Qt::LeftButton) != 0) {
            const QPointF weg = maus->position() - *ziehen_;
            // The start is advanced on each move, so each call passes only the distance since the
            // last move. For example, moving from (10,10) to (13,8) passes (3,-2).
            ziehen_ = maus->position();
            if (verschieben && !weg.isNull()) {
                verschieben(weg);
            }
        } else if (zeigerBewegt) {
            zeigerBewegt(maus->position(), maus->globalPosition().toPoint());
        }
        // Every move is consumed, whether it panned or not.
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *maus = static_cast<QMouseEvent *>(ereignis);
        // Only the release of a drag that began with a left press here ends the pan. Other
        // releases go to the base filter.
        if (maus->button() == Qt::LeftButton && ziehen_) {
            ziehen_.reset();
            flaeche_.setCursor(Qt::OpenHandCursor);
            return true;
        }
        break;
    }
    // Leaving the widget is reported but not consumed.
    case QEvent::Leave:
        if (verlassen) {
            verlassen();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(objekt, ereignis);
}
