// The outline picture of the section dialog: the corner points of the engine's polygon, scaled.
#include "Profilskizze.h"

#include "ProfilEinsetzen.h"
#include "Projektzustand.h"
#include "Walzprofile.h"

#include <QPainter>
#include <algorithm>

Profilskizze::Profilskizze(QWidget *eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("Skizze"));
    setAccessibleName(QStringLiteral("Umriss des Profils"));
    setMinimumSize(160, 160);
}

Profilskizze::~Profilskizze() = default;

void Profilskizze::setzen(const Walzprofil *profil)
{
    umriss_.clear();
    if (profil != nullptr) {
        // The same outline the section becomes as type "P", built in mm on a scratch project.
        Projektzustand skizze;
        skizze.Typ = QStringLiteral("P");
        skizze.EinheitLaenge = QStringLiteral("mm");
        // A non-empty message means the polygon failed. umriss_ then stays empty and paintEvent
        // paints only the background.
        if (ProfilAlsPolygon(skizze, *profil).isEmpty()) {
            // The corner points are read from index 1 through n.
            for (std::size_t i = 1; i <= static_cast<std::size_t>(skizze.n); ++i) {
                umriss_ << QPointF(skizze.y[i], skizze.z[i]);
            }
        }
    }
    setAccessibleDescription(profil != nullptr ? profil->Name() : QString());
    update();
}

void Profilskizze::paintEvent(QPaintEvent * /*ereignis*/)
{
    QPainter maler(this);
    maler.fillRect(rect(), palette().base());
    const QRectF grenzen = umriss_.boundingRect();
    // With fewer than three points, or an outline without width or height, only the background is
    // painted and no scale is divided by zero.
    if (umriss_.size() < 3 || grenzen.width() <= 0 || grenzen.height() <= 0) {
        return;
    }
    constexpr double Rand = 10;
    // The smaller ratio makes the whole outline fit inside a 10 px margin. For a 160 × 160 widget
    // and a 300 mm × 300 mm outline, the scale is 140 / 300 ≈ 0.47.
    const double massstab =
        std::min((width() - 2 * Rand) / grenzen.width(), (height() - 2 * Rand) / grenzen.height());
    maler.setRenderHint(QPainter::Antialiasing);
    // The transforms apply to the points in reverse order. The outline's centre moves to the
    // origin, is scaled with y flipped, then moves to the widget's centre.
    maler.translate(width() / 2.0, height() / 2.0);
    maler.scale(massstab, -massstab); // z upwards
    maler.translate(-grenzen.center());
    QPen stift(palette().text().color());
    // A cosmetic pen stays 1.5 px wide whatever the scale. Otherwise a scale of 0.47 would thin it
    // to about 0.7 px.
    stift.setCosmetic(true);
    stift.setWidthF(1.5);
    maler.setPen(stift);
    maler.setBrush(palette().mid());
    maler.drawPolygon(umriss_);
}
