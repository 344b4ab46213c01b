// Zoom, pan and corner hints over the picture of the graph window.
#include "GrafikAnsicht.h"

#include "Anzeigezahl.h"
#include "Bildflaeche.h"
#include "Formatmuster.h"
#include "OhneAnzeige.h"
#include "Zeichnen.h"

#include <QEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QTransform>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr double TwipsJeZoll = 1440.0;
constexpr double SchrittJeRaste = 1.25; // one notch of the wheel
constexpr double WinkelJeRaste = 120.0; // angleDelta of one notch, in eighths of a degree

double Massstab(const QTransform &ansicht)
{
    return std::hypot(ansicht.m11(), ansicht.m12());
}

} // namespace

GrafikAnsicht::GrafikAnsicht(Bildflaeche &bild, QObject *eltern) : QObject(eltern), bild_(bild)
{
    bild_.setMouseTracking(true); // hints follow the pointer without a button held
    bild_.setCursor(Qt::OpenHandCursor);
    bild_.installEventFilter(this);
}

GrafikAnsicht::~GrafikAnsicht() = default;

void GrafikAnsicht::uebernehmen(const Projektzustand &p)
{
    stand_ = std::make_unique<Projektzustand>(p);
    eckenBestimmen();
}

void GrafikAnsicht::eckenBestimmen()
{
    ecken_.clear();
    if (stand_) {
        MalerFlaeche &flaeche = bild_.flaeche();
        flaeche.ScaleMode(Zeichenflaeche::Einheit::Twips);
        const QImage &bild = flaeche.bild();
        // As the picture draws them: twips to device pixels.
        for (const QPoint &twips :
             Eckenlage(*stand_, flaeche.ScaleWidth(), flaeche.ScaleHeight())) {
            ecken_.emplace_back(twips.x() * bild.logicalDpiX() / TwipsJeZoll,
                                twips.y() * bild.logicalDpiY() / TwipsJeZoll);
        }
    }
    gezeigt_ = 0;
}

double GrafikAnsicht::massstab() const
{
    return Massstab(bild_.flaeche().Ansicht());
}

void GrafikAnsicht::zoomen(double faktor, QPointF um)
{
    if (!stand_ || !(faktor > 0)) {
        return;
    }
    const double alt = massstab();
    const double neu = std::clamp(alt * faktor, KleinsterMassstab, GroessterMassstab);
    if (neu == alt) {
        return;
    }
    const double f = neu / alt;
    // The view works in device pixels of the picture; the point under the pointer stays.
    const QPointF d = um * bild_.pixelverhaeltnis();
    const QTransform ansicht = bild_.flaeche().Ansicht() * QTransform::fromTranslate(-d.x(), -d.y())
                               * QTransform::fromScale(f, f)
                               * QTransform::fromTranslate(d.x(), d.y());
    bild_.flaeche().Ansicht(ansicht);
    neuZeichnen();
}

void GrafikAnsicht::verschieben(QPointF weg)
{
    if (!stand_ || weg.isNull()) {
        return;
    }
    const QPointF d = weg * bild_.pixelverhaeltnis();
    bild_.flaeche().Ansicht(bild_.flaeche().Ansicht() * QTransform::fromTranslate(d.x(), d.y()));
    neuZeichnen();
}

void GrafikAnsicht::einpassen(QSize groesse)
{
    bild_.flaeche().Ansicht(QTransform());
    bild_.anlegen(groesse);
    eckenBestimmen();
    neuZeichnen();
}

void GrafikAnsicht::neuZeichnen()
{
    if (!stand_) {
        bild_.loeschen();
        return;
    }
    OhneAnzeige still;
    Zeichnen(*stand_, bild_.flaeche(), still);
    bild_.update();
}

std::optional<QPointF> GrafikAnsicht::ecke(int i) const
{
    if (i < 1 || i > static_cast<int>(ecken_.size())) {
        return std::nullopt;
    }
    // Device pixels of the fitted picture, through the view, to logical pixels.
    return bild_.flaeche().Ansicht().map(ecken_[static_cast<std::size_t>(i - 1)])
           / bild_.pixelverhaeltnis();
}

int GrafikAnsicht::eckeBei(QPointF stelle) const
{
    int naechste = 0;
    double abstand = Fangradius;
    for (int i = 1; i <= static_cast<int>(ecken_.size()); ++i) {
        const QPointF weg = *ecke(i) - stelle;
        const double d = std::hypot(weg.x(), weg.y());
        if (d <= abstand) {
            abstand = d;
            naechste = i;
        }
    }
    return naechste;
}

QString GrafikAnsicht::hinweis(int i) const
{
    if (!stand_ || i < 1 || i > static_cast<int>(ecken_.size())) {
        return {};
    }
    const Projektzustand &p = *stand_;
    const auto k = static_cast<std::size_t>(i);
    const QString laenge = QLatin1Char(' ') + p.EinheitLaenge;
    QString text = QStringLiteral("Punkt %1: y = %2, z = %3")
                       .arg(i)
                       .arg(Formatieren(p.y[k], QStringLiteral("0.000")) + laenge,
                            Formatieren(p.z[k], QStringLiteral("0.000")) + laenge);
    if ((p.Ergebnisse & Ergsig) != 0) {
        text += QStringLiteral(", σ = ") + Mindeststellen(p.sig[k], QStringLiteral("#0.00"))
                + QLatin1Char(' ') + p.EinheitKraft + QLatin1Char('/') + p.EinheitLaenge
                + QStringLiteral("²");
    }
    return text;
}

void GrafikAnsicht::hinweisZeigen(QPointF stelle, QPoint global)
{
    const int i = eckeBei(stelle);
    if (i == 0) {
        if (gezeigt_ != 0) {
            QToolTip::hideText();
        }
    } else if (i != gezeigt_ || !QToolTip::isVisible()) {
        QToolTip::showText(global, hinweis(i), &bild_);
    }
    gezeigt_ = i;
}

bool GrafikAnsicht::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt != &bild_) {
        return QObject::eventFilter(objekt, ereignis);
    }
    switch (ereignis->type()) {
    case QEvent::Wheel: {
        auto *rad = static_cast<QWheelEvent *>(ereignis);
        const int winkel = rad->angleDelta().y();
        if (winkel != 0) {
            zoomen(std::pow(SchrittJeRaste, winkel / WinkelJeRaste), rad->position());
            // The corners have moved under the pointer: the hint follows.
            hinweisZeigen(rad->position(), rad->globalPosition().toPoint());
        }
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto *maus = static_cast<QMouseEvent *>(ereignis);
        if (maus->button() == Qt::LeftButton) {
            ziehen_ = maus->position();
            bild_.setCursor(Qt::ClosedHandCursor);
            QToolTip::hideText();
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *maus = static_cast<QMouseEvent *>(ereignis);
        if (ziehen_ && (maus->buttons() & Qt::LeftButton) != 0) {
            const QPointF weg = maus->position() - *ziehen_;
            ziehen_ = maus->position();
            verschieben(weg);
        } else {
            hinweisZeigen(maus->position(), maus->globalPosition().toPoint());
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *maus = static_cast<QMouseEvent *>(ereignis);
        if (maus->button() == Qt::LeftButton && ziehen_) {
            ziehen_.reset();
            bild_.setCursor(Qt::OpenHandCursor);
            return true;
        }
        break;
    }
    case QEvent::Leave:
        if (gezeigt_ != 0) {
            QToolTip::hideText();
            gezeigt_ = 0;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(objekt, ereignis);
}
