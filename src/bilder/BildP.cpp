// The picture of a polygonal section: numbered corners, counter-clockwise, in the y/z axes.
#include "Bilder.h"
#include "Bildhilfen.h"

#include <QLineF>
#include <QPolygonF>
#include <array>

namespace {

// The origin of the y/z axes in logical pixels; y runs to the right, z upwards.
constexpr QPointF Ursprung(58, 220);

QPointF Punkt(qreal y, qreal z)
{
    return {Ursprung.x() + y, Ursprung.y() - z};
}

} // namespace

void BildP(QPainter &maler)
{
    const std::array<QPointF, 6> ecken{Punkt(30, 18),   Punkt(200, 18), Punkt(238, 96),
                                       Punkt(176, 172), Punkt(70, 166), Punkt(38, 100)};

    // Axes first, so the section lies on top of them.
    Stift(maler, Umriss, 1.2);
    Pfeil(maler, Ursprung, Punkt(270, 0), 9);
    Pfeil(maler, Ursprung, Punkt(0, 202), 9);
    maler.setPen(Umriss);
    maler.setFont(Schrift(15, true));
    TextMitte(maler, Punkt(272, -16), QStringLiteral("y"));
    TextMitte(maler, Punkt(-14, 200), QStringLiteral("z"));

    maler.setBrush(Flaeche);
    Stift(maler, Umriss, 2);
    maler.drawPolygon(QPolygonF(ecken.begin(), ecken.end()));

    // The walking direction on each edge, as a short arrow just inside the outline.
    Stift(maler, Umriss, 1.2);
    const QPointF innen = (ecken[0] + ecken[3]) / 2;
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        const QLineF kante(ecken[i], ecken[(i + 1) % ecken.size()]);
        const QPointF mitte = kante.center() + (innen - kante.center()) * 0.14;
        const QPointF richtung = (kante.p2() - kante.p1()) / kante.length();
        Pfeil(maler, mitte - richtung * 10, mitte + richtung * 10, 6);
    }

    // The coordinates of corner 3, projected onto both axes.
    const QPointF drei = ecken[2];
    Stift(maler, Bemassung, 0.8, Qt::DashLine);
    maler.drawLine(drei, QPointF(drei.x(), Ursprung.y()));
    maler.drawLine(drei, QPointF(Ursprung.x(), drei.y()));
    maler.drawLine(Ursprung, Ursprung - QPointF(20, 0));
    Masslinie(maler, Punkt(0, -22), Punkt(drei.x() - Ursprung.x(), -22));
    Masslinie(maler, Punkt(-16, 0), QPointF(Ursprung.x() - 16, drei.y()));
    maler.setPen(Bemassung);
    maler.setFont(Schrift(13, true));
    TextMitte(maler, QPointF((Ursprung.x() + drei.x()) / 2, Ursprung.y() + 22 - 9),
              QStringLiteral("y(3)"));
    // z(3) reads upwards beside its dimension line.
    maler.save();
    maler.translate(Ursprung.x() - 27, (Ursprung.y() + drei.y()) / 2);
    maler.rotate(-90);
    TextMitte(maler, QPointF(0, 0), QStringLiteral("z(3)"));
    maler.restore();

    // Corner dots and their numbers, set outwards from the centre of the section.
    const QPointF zentrum(Ursprung.x() + 130, Ursprung.y() - 95);
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        maler.setBrush(Umriss);
        maler.setPen(Qt::NoPen);
        maler.drawEllipse(ecken[i], 3, 3);
        const QLineF nach_aussen(zentrum, ecken[i]);
        const QPointF versatz = (nach_aussen.p2() - nach_aussen.p1()) / nach_aussen.length();
        Nummer(maler, ecken[i] + versatz * 15, QString::number(i + 1));
    }

    maler.setPen(Umriss);
    const qreal x = 334;
    maler.setFont(Schrift(12, true));
    TextLinks(maler, QPointF(x, 50), QStringLiteral("Eckpunkte"));
    TextLinks(maler, QPointF(x, 67), QStringLiteral("1, 2, 3 …"));
    maler.setFont(Schrift(12));
    TextLinks(maler, QPointF(x, 86), QStringLiteral("gegen den"));
    TextLinks(maler, QPointF(x, 103), QStringLiteral("Uhrzeigersinn"));
    TextLinks(maler, QPointF(x, 134), QStringLiteral("Nr./y/z je Punkt"));
    TextLinks(maler, QPointF(x, 165), QStringLiteral("y nach rechts,"));
    TextLinks(maler, QPointF(x, 182), QStringLiteral("z nach oben"));
}
