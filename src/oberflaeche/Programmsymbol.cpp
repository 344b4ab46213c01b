// The program's icon, the same drawing as the desktop entry's SVG (128 units square).
#include "Programmsymbol.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The drawing is made in a 128-unit square scaled to groesse, so every size shows the same
// picture. The transparent fill keeps the area outside the rounded square see-through.
QPixmap Symbolbild(int groesse)
{
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // At 16 px the factor is 0.125, so a pen 4 units wide is half a pixel.
    maler.scale(groesse / 128.0, groesse / 128.0);
    maler.setPen(QPen(QColor(0x1f, 0x4e, 0x9c), 4));
    maler.setBrush(Qt::white);
    maler.drawRoundedRect(QRectF(4, 4, 120, 120), 18, 18);

    // The outline of an I-shaped section: flanges from 22 to 36 and from 92 to 106, a web between
    // x 60 and 68. The four quadTo curves round the corners where web meets flange.
    QPainterPath profil;
    profil.moveTo(30, 22);
    profil.lineTo(98, 22);
    profil.lineTo(98, 36);
    profil.lineTo(70, 36);
    profil.quadTo(68, 36, 68, 40);
    profil.lineTo(68, 88);
    profil.quadTo(68, 92, 70, 92);
    profil.lineTo(98, 92);
    profil.lineTo(98, 106);
    profil.lineTo(30, 106);
    profil.lineTo(30, 92);
    profil.lineTo(58, 92);
    profil.quadTo(60, 92, 60, 88);
    profil.lineTo(60, 40);
    profil.quadTo(60, 36, 58, 36);
    profil.lineTo(30, 36);
    profil.closeSubpath();
    maler.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    maler.setBrush(QColor(0xc9, 0xd9, 0xf0));
    maler.drawPath(profil);

    const QColor achse(0x00, 0x40, 0xc8);
    maler.setPen(QPen(achse, 3, Qt::SolidLine, Qt::RoundCap));
    // Two axes cross at the centre (64, 64). The horizontal one ends in an arrowhead on the right,
    // the vertical one in an arrowhead at the top.
    maler.drawLine(QPointF(14, 64), QPointF(108, 64));
    maler.drawLine(QPointF(64, 116), QPointF(64, 16));
    maler.setPen(Qt::NoPen);
    maler.setBrush(achse);
    maler.drawPolygon(QPolygonF{{116, 64}, {104, 58}, {104, 70}});
    maler.drawPolygon(QPolygonF{{64, 10}, {58, 22}, {70, 22}});
    maler.setPen(QPen(Qt::black, 2.5));
    maler.setBrush(Qt::white);
    // A small white circle marks the crossing of the axes.
    maler.drawEllipse(QPointF(64, 64), 6, 6);
    return bild;
}

} // namespace

QIcon Programmsymbol()
{
    QIcon symbol;
    // Seven sizes are drawn separately. QIcon can then take the pixmap closest to a requested size
    // instead of scaling one picture.
    for (const int groesse : {16, 24, 32, 48, 64, 128, 256}) {
        symbol.addPixmap(Symbolbild(groesse));
    }
    return symbol;
}
