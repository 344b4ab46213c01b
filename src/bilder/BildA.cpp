// The picture of a rounded polygon: the outline walked edge by edge from corner 1 with the start
// direction beta0, a change of direction alfa at each corner, edge lengths l and one corner
// rounded with the radius r.
#include "Bilder.h"
#include "Bildhilfen.h"

#include <QLineF>
#include <QPainterPath>
#include <QtMath>
#include <array>

namespace {

// Corner 1, the origin of y (right) and z (up), in logical pixels.
constexpr QPointF Ursprung(75, 195);

// The walk: beta0 and per corner alfa and l (degrees, logical pixels); corner 2 is rounded.
constexpr qreal Beta0 = -75;
constexpr std::array<qreal, 4> Alfa{90, 105, 60, 105};
constexpr std::array<qreal, 4> Laenge{170, 95, 150.5, 130.7};
constexpr qreal Radius = 26;

// A unit step in a direction given in degrees counter-clockwise from y, on the screen.
QPointF Richtung(qreal grad)
{
    return {qCos(qDegreesToRadians(grad)), -qSin(qDegreesToRadians(grad))};
}

// An arc about `mitte` from direction `von` by `ueber` degrees, with a head at its end.
void Winkelbogen(QPainter &maler, QPointF mitte, qreal radius, qreal von, qreal ueber)
{
    QPainterPath bogen;
    bogen.arcMoveTo(QRectF(mitte.x() - radius, mitte.y() - radius, 2 * radius, 2 * radius), von);
    bogen.arcTo(QRectF(mitte.x() - radius, mitte.y() - radius, 2 * radius, 2 * radius), von, ueber);
    maler.setBrush(Qt::NoBrush);
    maler.drawPath(bogen);
    const qreal ende = von + ueber;
    const qreal zurueck = ueber > 0 ? -12 : 12;
    Pfeil(maler, mitte + Richtung(ende + zurueck) * radius, mitte + Richtung(ende) * radius, 7);
}

} // namespace

void BildA(QPainter &maler)
{
    // The sharp corners of the walk and the direction of each edge.
    std::array<QPointF, 5> ecke{};
    std::array<qreal, 4> beta{};
    ecke[0] = Ursprung;
    qreal richtung = Beta0;
    for (std::size_t k = 0; k < Alfa.size(); ++k) {
        richtung += Alfa[k];
        beta[k] = richtung;
        ecke[k + 1] = ecke[k] + Richtung(richtung) * Laenge[k];
    }

    // Corner 2 rounded: the arc touches both edges at the tangent distance r · tan(alfa / 2).
    const qreal tangente = Radius * qTan(qDegreesToRadians(Alfa[1] / 2));
    const QPointF anfang = ecke[1] - Richtung(beta[0]) * tangente;
    const QPointF ende = ecke[1] + Richtung(beta[1]) * tangente;
    const QPointF mittelpunkt = anfang + Richtung(beta[0] + 90) * Radius;

    // Thin axes through corner 1.
    Stift(maler, Umriss, 1);
    Pfeil(maler, Ursprung - QPointF(12, 0), Ursprung + QPointF(62, 0), 8);
    Pfeil(maler, Ursprung + QPointF(0, 12), Ursprung - QPointF(0, 150), 8);
    maler.setFont(Schrift(14, true));
    TextMitte(maler, Ursprung + QPointF(62, 11), QStringLiteral("y"));
    TextMitte(maler, Ursprung + QPointF(-11, -150), QStringLiteral("z"));

    QPainterPath umriss;
    umriss.moveTo(ecke[0]);
    umriss.lineTo(anfang);
    umriss.arcTo(QRectF(mittelpunkt.x() - Radius, mittelpunkt.y() - Radius, 2 * Radius, 2 * Radius),
                 beta[0] - 90, Alfa[1]);
    umriss.lineTo(ecke[2]);
    umriss.lineTo(ecke[3]);
    umriss.closeSubpath();
    maler.setBrush(Flaeche);
    Stift(maler, Umriss, 2);
    maler.drawPath(umriss);
    // The axes again over the fill, thin, so they read inside the section too.
    Stift(maler, Umriss, 0.8);
    maler.drawLine(Ursprung, Ursprung - QPointF(0, 138));

    // Walking direction on every edge.
    Stift(maler, Umriss, 1.2);
    for (std::size_t k = 0; k < Alfa.size(); ++k) {
        const QPointF mitte = (ecke[k] + ecke[k + 1]) / 2 + Richtung(beta[k] + 90) * 9;
        Pfeil(maler, mitte - Richtung(beta[k]) * 10, mitte + Richtung(beta[k]) * 10, 6);
    }

    // beta0: from the y direction to the edge that arrives at corner 1, continued past it.
    Stift(maler, Bemassung, 0.8, Qt::DashLine);
    maler.drawLine(Ursprung, Ursprung + Richtung(Beta0) * 48);
    // alfa at corner 2: from edge 1 continued past the sharp corner to edge 2.
    maler.drawLine(anfang, ecke[1] + Richtung(beta[0]) * 52);
    maler.drawLine(ecke[1], ende);
    Stift(maler, Bemassung, 1.2);
    Winkelbogen(maler, Ursprung, 36, 0, Beta0);
    Winkelbogen(maler, ecke[1], 36, beta[0], Alfa[1]);
    // r: from the centre of the arc to its middle.
    Stift(maler, Bemassung, 1.2);
    maler.setBrush(Bemassung);
    maler.drawEllipse(mittelpunkt, 2, 2);
    Pfeil(maler, mittelpunkt, mittelpunkt + Richtung(beta[0] + Alfa[1] / 2 - 90) * Radius, 6);

    maler.setPen(Bemassung);
    maler.setFont(Schrift(13, true));
    TextLinks(maler, Ursprung + Richtung(Beta0 / 2) * 42 + QPointF(2, 4), QStringLiteral("beta0"));
    TextLinks(maler, ecke[1] + Richtung(beta[0] + Alfa[1] / 2) * 40, QStringLiteral("alfa"));
    TextMitte(maler, mittelpunkt + Richtung(beta[0] + Alfa[1] / 2 + 90) * 11, QStringLiteral("r"));
    for (std::size_t k = 0; k < Alfa.size(); ++k) {
        const QPointF mitte = (ecke[k] + ecke[k + 1]) / 2 + Richtung(beta[k] - 90) * 15;
        TextMitte(maler, mitte, QStringLiteral("l(%1)").arg(k + 1));
    }

    // Corner numbers outside the outline, on the bisector of each corner.
    for (std::size_t k = 0; k < Alfa.size(); ++k) {
        const qreal ein = k == 0 ? Beta0 : beta[k - 1];
        const QPointF aussen = Richtung(ein - 90) + Richtung(beta[k] - 90);
        const QPointF platz = ecke[k] + aussen / QLineF(QPointF(), aussen).length() * 16;
        Nummer(maler, k == 0 ? platz + QPointF(-4, 6) : platz, QString::number(k + 1));
    }

    maler.setPen(Umriss);
    const qreal x = 318;
    maler.setFont(Schrift(12, true));
    TextLinks(maler, QPointF(x, 40), QStringLiteral("beta0"));
    TextLinks(maler, QPointF(x, 84), QStringLiteral("alfa"));
    TextLinks(maler, QPointF(x, 128), QStringLiteral("r"));
    TextLinks(maler, QPointF(x, 172), QStringLiteral("l"));
    maler.setFont(Schrift(12));
    TextLinks(maler, QPointF(x, 57), QStringLiteral("Anfangswinkel"));
    TextLinks(maler, QPointF(x, 101), QStringLiteral("Richtungsänderung"));
    TextLinks(maler, QPointF(x, 145), QStringLiteral("Ausrundungsradius"));
    TextLinks(maler, QPointF(x, 189), QStringLiteral("Kantenlänge"));
    TextLinks(maler, QPointF(x, 218), QStringLiteral("Nr./r/alfa/l je Ecke"));
}
