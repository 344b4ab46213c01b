// Drawing helpers for the section pictures.
#include "Bildhilfen.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPolygonF>

QFont Schrift(int pixel, bool fett)
{
    // The size is set in pixels, so it is given in the picture's logical pixels and grows with the
    // painter's scale rather than with the screen's resolution.
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}

void Stift(QPainter &maler, const QColor &farbe, qreal breite, Qt::PenStyle art)
{
    QPen stift(farbe, breite, art);
    // With flat caps a line ends exactly at its end point, which the arrow shaft relies on to stop
    // inside its head.
    stift.setCapStyle(Qt::FlatCap);
    stift.setJoinStyle(Qt::MiterJoin);
    maler.setPen(stift);
}

void Pfeil(QPainter &maler, QPointF von, QPointF nach, qreal kopf)
{
    const QLineF linie(von, nach);
    // A zero-length line has no direction for unitVector, so nothing is drawn.
    if (linie.length() <= 0) {
        return;
    }
    // The shaft stops short of the tip so a thick pen does not blunt the head.
    const QLineF ruecken = QLineF(nach, von).unitVector();
    // richtung is the unit vector from the tip back towards `von`, and quer is perpendicular to
    // it. With kopf 6, the head's base lies 6 behind the tip and is 4.2 wide, and the shaft ends 3
    // inside the head.
    const QPointF richtung = ruecken.p2() - ruecken.p1();
    const QPointF quer(-richtung.y(), richtung.x());
    const QPointF basis = nach + richtung * kopf;
    maler.drawLine(von, nach + richtung * (kopf * 0.5));
    const QPolygonF spitze{nach, basis + quer * (kopf * 0.35), basis - quer * (kopf * 0.35)};
    maler.save();
    // The head is filled in the pen colour; save and restore give the caller its brush and pen
    // back.
    maler.setBrush(maler.pen().color());
    maler.setPen(Qt::NoPen);
    maler.drawPolygon(spitze);
    maler.restore();
}

void Masslinie(QPainter &maler, QPointF a, QPointF b)
{
    maler.save();
    Stift(maler, Bemassung, 1);
    const QPointF mitte = (a + b) / 2;
    // Two arrows drawn outwards from the midpoint give a head at each end.
    Pfeil(maler, mitte, a, 6);
    Pfeil(maler, mitte, b, 6);
    maler.restore();
}

void TextMitte(QPainter &maler, QPointF mitte, const QString &text)
{
    const QFontMetricsF masse(maler.font());
    const QRectF feld = masse.boundingRect(text);
    // A baseline at mitte.y + (ascent − descent)/2 puts the middle of the glyph box on mitte.y.
    maler.drawText(
        QPointF(mitte.x() - feld.width() / 2, mitte.y() + (masse.ascent() - masse.descent()) / 2),
        text);
}

void TextLinks(QPainter &maler, QPointF links, const QString &text)
{
    const QFontMetricsF masse(maler.font());
    maler.drawText(QPointF(links.x(), links.y() + (masse.ascent() - masse.descent()) / 2), text);
}

void Nummer(QPainter &maler, QPointF mitte, const QString &text)
{
    maler.save();
    maler.setBrush(Qt::white);
    Stift(maler, Umriss, 1);
    // The white fill hides any lines beneath the number.
    maler.drawEllipse(mitte, 8, 8);
    maler.setFont(Schrift(11, true));
    TextMitte(maler, mitte, text);
    maler.restore();
}

void Schwerpunkt(QPainter &maler, QPointF mitte)
{
    maler.save();
    Stift(maler, Umriss, 1);
    maler.setBrush(Qt::NoBrush);
    maler.drawEllipse(mitte, 4, 4);
    maler.drawLine(mitte - QPointF(6, 0), mitte + QPointF(6, 0));
    maler.drawLine(mitte - QPointF(0, 6), mitte + QPointF(0, 6));
    maler.restore();
}
