// Zoom, pan and corner hints over the picture of the graph window.
#include "GrafikAnsicht.h"

#include "Anzeigezahl.h"
#include "Bildflaeche.h"
#include "Formatmuster.h"
#include "OhneAnzeige.h"
#include "Zeichnen.h"
#include "Zoomsteuerung.h"

#include <QToolTip>
#include <QTransform>
#include <cmath>

namespace {

// Twips per inch. The corners come from Eckenlage in twips and are turned into device pixels with
// the picture's logical DPI.
constexpr double TwipsJeZoll = 1440.0;

} // namespace

GrafikAnsicht::GrafikAnsicht(Bildflaeche &bild, QObject *eltern)
    : QObject(eltern), bild_(bild), maus_(new Zoomsteuerung(bild, this))
{
    maus_->zoomen = [this](double faktor, QPointF um) { zoomen(faktor, um); };
    maus_->verschieben = [this](QPointF weg) { verschieben(weg); };
    maus_->zeigerBewegt = [this](QPointF stelle, QPoint global) { hinweisZeigen(stelle, global); };
    // The tooltip is hidden only if this view showed one, so leaving the area does not hide a
    // tooltip from elsewhere.
    maus_->verlassen = [this] {
        if (gezeigt_ != 0) {
            QToolTip::hideText();
            gezeigt_ = 0;
        }
    };
}

GrafikAnsicht::~GrafikAnsicht() = default;

void GrafikAnsicht::uebernehmen(const Projektzustand &p)
{
    // A copy, so that later changes to the project do not move the corners or change a zoomed
    // drawing.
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
            // For example, 2880 twips at a logical DPI of 96 gives 2880 × 96 / 1440 = 192 device
            // pixels.
            ecken_.emplace_back(twips.x() * bild.logicalDpiX() / TwipsJeZoll,
                                twips.y() * bild.logicalDpiY() / TwipsJeZoll);
        }
    }
    gezeigt_ = 0;
}

double GrafikAnsicht::massstab() const
{
    return Ansichtsmassstab(bild_.flaeche().Ansicht());
}

void GrafikAnsicht::zoomen(double faktor, QPointF um)
{
    // The negated comparison also turns away a NaN factor, not only zero or negative ones.
    if (!stand_ || !(faktor > 0)) {
        return;
    }
    // The view works in device pixels of the picture; the point under the pointer stays.
    const QTransform ansicht =
        UmPunktGezoomt(bild_.flaeche().Ansicht(), faktor, um * bild_.pixelverhaeltnis(),
                       KleinsterMassstab, GroessterMassstab);
    // When the scale comes out as before, for example because it is already held at a limit,
    // nothing is redrawn.
    if (Ansichtsmassstab(ansicht) == massstab()) {
        return;
    }
    bild_.flaeche().Ansicht(ansicht);
    neuZeichnen();
}

void GrafikAnsicht::verschieben(QPointF weg)
{
    if (!stand_ || weg.isNull()) {
        return;
    }
    // Logical pixels to device pixels: with a pixel ratio of 2, a drag of 10 becomes 20.
    const QPointF d = weg * bild_.pixelverhaeltnis();
    // The shift is multiplied after the present view, so it moves the picture by device pixels
    // whatever the scale is.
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
    // Redrawing shows no message; a failed drawing has already reported itself.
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
    // Only corners within Fangradius count. Because of <=, a tie goes to the higher-numbered
    // corner.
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
    // The project's y, z and sig arrays are indexed with i itself, while ecken_ is indexed with i
    // − 1.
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
