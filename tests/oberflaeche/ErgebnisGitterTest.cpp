// The results grid: shape, widths, fixed cells and emptying.
#include "ErgebnisGitter.h"

#include "ErgebnisTabelle.h"
#include "Masse.h"
#include "PolygonWerte.h"
#include "Projektzustand.h"
#include "SkriptDialog.h"
#include "Vorgaben.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The results of the default polygon.
Ergebnisraster Standardergebnis()
{
    // Vorgaben fills the type "P" project before PolygonWerte calculates from it; the dialog only
    // collects messages, and ErgebnisTabelle turns the calculated project into the cells.
    Projektzustand p;
    p.Typ = QStringLiteral("P");
    Vorgaben(p);
    SkriptDialog dialog;
    PolygonWerte(p, dialog);
    return ErgebnisTabelle(p);
}

} // namespace

TEST(ErgebnisGitter, ZeigtRasterMitBreitenUndFestenSpalten)
{
    ErgebnisGitter gitter(nullptr);
    gitter.resize(Pixel(5055), Pixel(1695));
    const Ergebnisraster raster = Standardergebnis();
    gitter.zeigen(raster);
    gitter.show();
    // Waiting for exposure makes the layout real, so widths, header and scroll bar visibility
    // below are read as laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gitter));

    ASSERT_EQ(gitter.model()->rowCount(), 6);
    ASSERT_EQ(gitter.model()->columnCount(), 4);
    EXPECT_EQ(gitter.text(0, 0), QStringLiteral("A "));
    EXPECT_EQ(gitter.text(0, 2), QStringLiteral("100,0000"));
    EXPECT_EQ(gitter.text(2, 3), raster.text[2][3]);
    EXPECT_EQ(gitter.model()->data(gitter.model()->index(4, 3)).toString(), raster.text[4][3]);

    // These widths add up to 1264 + 758 + 1466 + 1466 = 4954, within the 5055 the grid was resized
    // to.
    const int erwartet[] = {1264, 758, 1466, 1466};
    for (int spalte = 0; spalte < 4; ++spalte) {
        EXPECT_EQ(gitter.columnWidth(spalte), Pixel(erwartet[spalte])) << spalte;
    }
    EXPECT_FALSE(gitter.horizontalHeader()->isVisible());
    EXPECT_FALSE(gitter.verticalHeader()->isVisible());
    EXPECT_FALSE(gitter.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(gitter.verticalScrollBar()->isVisible());
    // All six rows fit into the laid-out height.
    EXPECT_LE(gitter.rowViewportPosition(5) + gitter.rowHeight(5), gitter.viewport()->height());

    const QAbstractItemModel &m = *gitter.model();
    EXPECT_EQ(m.data(m.index(3, 0), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignBottom));
    // Row 1 is fixed only in columns 0 and 1, which carry the palette's button colour; columns 2
    // and 3 have no background of their own, and every cell is only enabled, neither selectable
    // nor editable.
    for (int spalte = 0; spalte < 4; ++spalte) {
        const QVariant hintergrund = m.data(m.index(1, spalte), Qt::BackgroundRole);
        if (spalte < 2) {
            EXPECT_EQ(hintergrund.value<QBrush>().color(), gitter.palette().button().color());
        } else {
            EXPECT_FALSE(hintergrund.isValid()) << spalte;
        }
        EXPECT_EQ(m.flags(m.index(1, spalte)), Qt::ItemIsEnabled);
    }

    // Read by a screen reader from the cells.
    QAccessibleInterface *tabelle = QAccessible::queryAccessibleInterface(&gitter);
    // The grid must offer a table interface, or cellAt below could not be reached.
    ASSERT_NE(tabelle, nullptr);
    ASSERT_NE(tabelle->tableInterface(), nullptr);
    EXPECT_EQ(tabelle->tableInterface()->cellAt(0, 2)->text(QAccessible::Name),
              QStringLiteral("100,0000"));
}

TEST(ErgebnisGitter, LeerenLaesstDieFormUndBreitenFolgenDerGroesse)
{
    ErgebnisGitter gitter(nullptr);
    gitter.resize(Pixel(5055), Pixel(1695));
    gitter.zeigen(Standardergebnis());
    // Emptying clears each cell's text but keeps the 6 × 4 shape.
    gitter.leeren();
    EXPECT_EQ(gitter.model()->rowCount(), 6);
    EXPECT_EQ(gitter.model()->columnCount(), 4);
    for (int zeile = 0; zeile < 6; ++zeile) {
        for (int spalte = 0; spalte < 4; ++spalte) {
            EXPECT_TRUE(gitter.text(zeile, spalte).isEmpty()) << zeile << ',' << spalte;
        }
    }
    gitter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gitter));
    // Doubling the width doubles column 1 from 758 to 1516, so the widths follow the grid's size
    // instead of staying fixed.
    gitter.resize(2 * Pixel(5055), Pixel(1695));
    EXPECT_EQ(gitter.columnWidth(1), Pixel(2 * 758));
}
