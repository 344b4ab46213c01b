// The picture of a composite section: plates and a rolled I-profile stacked over the height.
#include "Bilder.h"
#include "Bildhilfen.h"

#include <QPainterPath>

namespace {

// The lower edge of the section and its centre line, in logical pixels.
constexpr qreal Unterkante = 222;
// The horizontal centre line of the drawing; every part and the key positions in this file are
// laid out from it.
constexpr qreal Mitte = 150;

// A rolled I-profile between `oben` and `unten`: flanges, web and the rounded roots between them.
QPainterPath IProfil(qreal oben, qreal unten, qreal breite, qreal flansch, qreal steg, qreal radius)
{
    // The outline is traced as a single closed path: along the top of the upper flange, down its
    // right side, then a quadratic curve into the right face of the web, down the web, and out
    // along the lower flange. The left side is traced back up in the same way. With the call below
    // (breite 100, steg 9, flansch 12, radius 7), l=100, r=200, sl=145.5 and sr=154.5. The web
    // runs straight only between oben+19 and unten−19, so the two flange thicknesses plus the two
    // radii must fit into the height.
    const qreal l = Mitte - breite / 2;
    const qreal r = Mitte + breite / 2;
    const qreal sl = Mitte - steg / 2;
    const qreal sr = Mitte + steg / 2;
    QPainterPath pfad;
    pfad.moveTo(l, oben);
    pfad.lineTo(r, oben);
    pfad.lineTo(r, oben + flansch);
    pfad.lineTo(sr + radius, oben + flansch);
    pfad.quadTo(sr, oben + flansch, sr, oben + flansch + radius);
    pfad.lineTo(sr, unten - flansch - radius);
    pfad.quadTo(sr, unten - flansch, sr + radius, unten - flansch);
    pfad.lineTo(r, unten - flansch);
    pfad.lineTo(r, unten);
    pfad.lineTo(l, unten);
    pfad.lineTo(l, unten - flansch);
    pfad.lineTo(sl - radius, unten - flansch);
    pfad.quadTo(sl, unten - flansch, sl, unten - flansch - radius);
    pfad.lineTo(sl, oben + flansch + radius);
    pfad.quadTo(sl, oben + flansch, sl - radius, oben + flansch);
    pfad.lineTo(l, oben + flansch);
    pfad.closeSubpath();
    return pfad;
}

// Each part sets the same fill and outline again, so every part looks alike regardless of what the
// painter held before.
void Teil(QPainter &maler, const QPainterPath &pfad)
{
    maler.setBrush(Flaeche);
    Stift(maler, Umriss, 2);
    maler.drawPath(pfad);
}

// A rectangle centred on Mitte whose top edge lies at `oben`; screen y grows downwards, so the
// rectangle extends below `oben`.
QPainterPath Rechteck(qreal oben, qreal hoehe, qreal breite)
{
    QPainterPath pfad;
    pfad.addRect(QRectF(Mitte - breite / 2, oben, breite, hoehe));
    return pfad;
}

} // namespace

void BildT(QPainter &maler)
{
    // Part 1: bottom plate; part 2: rolled profile; part 3: top plate (height measured upwards).
    const qreal oben1 = Unterkante - 22;
    // Screen y grows downwards, so each part's top is the previous top minus that part's height:
    // oben1=200, oben2=74, oben3=54.
    const qreal oben2 = oben1 - 126;
    const qreal oben3 = oben2 - 20;
    Teil(maler, Rechteck(oben1, 22, 156));
    Teil(maler, IProfil(oben2, oben1, 100, 12, 9, 7));
    Teil(maler, Rechteck(oben3, 20, 124));
    // The numbers sit left of the centre line so they do not cover the centroid marks at Mitte;
    // number 2 is moved 22 below the middle of the profile.
    Nummer(maler, QPointF(Mitte - 60, oben1 + 11), QStringLiteral("1"));
    Nummer(maler, QPointF(Mitte - 26, (oben1 + oben2) / 2 + 22), QStringLiteral("2"));
    Nummer(maler, QPointF(Mitte - 46, oben3 + 10), QStringLiteral("3"));

    // The I-profile is symmetric, so its centroid lies at half its height (y=137). The zs
    // dimension runs from this point to the lower edge.
    const QPointF schwerpunkt2(Mitte, (oben1 + oben2) / 2);
    Schwerpunkt(maler, QPointF(Mitte, oben1 + 11));
    Schwerpunkt(maler, schwerpunkt2);
    Schwerpunkt(maler, QPointF(Mitte, oben3 + 10));

    // Extension lines in thin dashes, then the dimensions.
    Stift(maler, Bemassung, 0.8, Qt::DashLine);
    // Paired extension lines: the first two carry HG on the left, the next two carry zs on the
    // right, 173–174 carry the width of plate 3 upwards, and 175–176 carry the height of plate 3
    // to the right.
    maler.drawLine(QPointF(Mitte - 80, Unterkante), QPointF(Mitte - 112, Unterkante));
    maler.drawLine(QPointF(Mitte - 64, oben3), QPointF(Mitte - 112, oben3));
    maler.drawLine(QPointF(Mitte + 80, Unterkante), QPointF(Mitte + 122, Unterkante));
    maler.drawLine(QPointF(Mitte + 8, schwerpunkt2.y()), QPointF(Mitte + 122, schwerpunkt2.y()));
    maler.drawLine(QPointF(Mitte - 62, oben3 - 4), QPointF(Mitte - 62, oben3 - 18));
    maler.drawLine(QPointF(Mitte + 62, oben3 - 4), QPointF(Mitte + 62, oben3 - 18));
    maler.drawLine(QPointF(Mitte + 64, oben3), QPointF(Mitte + 86, oben3));
    maler.drawLine(QPointF(Mitte + 64, oben2), QPointF(Mitte + 86, oben2));

    // b spans ±62, matching the 124 width of plate 3, and sits 13 above it. The next line is h,
    // the 20-high plate 3 measured from oben3 to oben2.
    Masslinie(maler, QPointF(Mitte - 62, oben3 - 13), QPointF(Mitte + 62, oben3 - 13));
    Masslinie(maler, QPointF(Mitte + 80, oben3), QPointF(Mitte + 80, oben2));
    Masslinie(maler, QPointF(Mitte + 116, schwerpunkt2.y()), QPointF(Mitte + 116, Unterkante));
    Masslinie(maler, QPointF(Mitte - 106, oben3), QPointF(Mitte - 106, Unterkante));

    maler.setPen(Bemassung);
    maler.setFont(Schrift(14, true));
    TextMitte(maler, QPointF(Mitte, oben3 - 22), QStringLiteral("b"));
    TextLinks(maler, QPointF(Mitte + 86, oben3 + 10), QStringLiteral("h"));
    TextLinks(maler, QPointF(Mitte + 121, (schwerpunkt2.y() + Unterkante) / 2),
              QStringLiteral("zs"));
    TextMitte(maler, QPointF(Mitte - 124, (oben3 + Unterkante) / 2), QStringLiteral("HG"));

    // The key on the right: what b and h mean for either kind of sub-section.
    maler.setPen(Umriss);
    const qreal x = 300;
    maler.setFont(Schrift(12, true));
    TextLinks(maler, QPointF(x, 40), QStringLiteral("1, 3  Rechteck"));
    TextLinks(maler, QPointF(x, 108), QStringLiteral("2  Walzprofil"));
    maler.setFont(Schrift(12));
    TextLinks(maler, QPointF(x + 8, 59), QStringLiteral("b  Breite"));
    TextLinks(maler, QPointF(x + 8, 76), QStringLiteral("h  Höhe"));
    TextLinks(maler, QPointF(x + 8, 127), QStringLiteral("b  Fläche"));
    TextLinks(maler, QPointF(x + 8, 144), QStringLiteral("h  Trägheitsmoment"));
    TextLinks(maler, QPointF(x, 176), QStringLiteral("zs  Schwerpunkthöhe"));
    TextLinks(maler, QPointF(x, 193), QStringLiteral("      über Unterkante"));
    TextLinks(maler, QPointF(x, 214), QStringLiteral("HG  Gesamthöhe"));
}
