// The input grid: shape, texts, widths and headers per type, and the view's fixed parts.
#include "EingabeGitter.h"

#include "Masse.h"
#include "Projektzustand.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Text of a cell under the default display role.
QString Zelle(const QAbstractItemModel &m, int zeile, int spalte)
{
    return m.data(m.index(zeile, spalte)).toString();
}

// Text of a column header.
QString Kopf(const QAbstractItemModel &m, int spalte)
{
    return m.headerData(spalte, Qt::Horizontal).toString();
}

// A project of the given type in cm, with all other fields at their defaults.
Projektzustand Zustand(const char *typ)
{
    Projektzustand p;
    p.Typ = QString::fromLatin1(typ);
    p.EinheitLaenge = QStringLiteral("cm");
    return p;
}

} // namespace

TEST(EingabeSpaltenbreiten, JeTypInTwipsMitGeraderRundung)
{
    struct Fall {
        const char *typ;
        int breite;
        std::vector<int> erwartet;
    };
    // The first column is a tenth of the width, rounded half to even: 5295 → 529,5 → 530, and 25 →
    // 2,5 → 2; an unknown type gives no widths.
    const Fall faelle[] = {
        {"T", 5295, {530, 1324, 1103, 1103, 1103}},
        {"P", 5295, {530, 1891, 1891}},
        {"A", 5295, {530, 1513, 1513, 1513}},
        {"P", 25, {2, 9, 9}},       // 2.5 goes to 2, 8.93 to 9
        {"A", 35, {4, 10, 10, 10}}, // 3.5 goes to 4
        {"X", 5295, {}},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(EingabeSpaltenbreiten(QString::fromLatin1(f.typ), f.breite), f.erwartet)
            << f.typ << ' ' << f.breite;
    }
}

TEST(EingabeTabelleModell, TypTKopfUndZellen)
{
    Projektzustand p = Zustand("T");
    p.n = 2;
    // Profile 1 is shown as "1" and profile 0 as an empty cell, while number cells always show
    // three decimals with a comma, e.g. 1234,5678 → "1234,568".
    p.Profil[1] = 1;
    p.b[1] = 12.5f;
    p.h[1] = -0.25f;
    p.zS[1] = 1234.5678f;
    p.Profil[2] = 0; // an empty cell
    EingabeTabelleModell m(p);
    m.neuAufbauen();

    ASSERT_EQ(m.rowCount(), 2);
    ASSERT_EQ(m.columnCount(), 5);
    EXPECT_EQ(Kopf(m, 0), QStringLiteral("Nr.\n"));
    EXPECT_EQ(Kopf(m, 1), QStringLiteral("Rechteck: 1\nbzw. Profil: 2"));
    EXPECT_EQ(Kopf(m, 2), QStringLiteral("b [cm]\nA [cm²]"));
    EXPECT_EQ(Kopf(m, 3), QStringLiteral("h [cm]\nI [cm4]"));
    EXPECT_EQ(Kopf(m, 4), QStringLiteral("zs [cm]\nzs [cm]"));
    const QStringList zeile1{Zelle(m, 0, 0), Zelle(m, 0, 1), Zelle(m, 0, 2), Zelle(m, 0, 3),
                             Zelle(m, 0, 4)};
    EXPECT_EQ(zeile1,
              (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("12,500"),
                           QStringLiteral("-0,250"), QStringLiteral("1234,568")}));
    EXPECT_EQ(Zelle(m, 1, 0), QStringLiteral("2"));
    EXPECT_EQ(Zelle(m, 1, 1), QString());
    EXPECT_EQ(Zelle(m, 1, 2), QStringLiteral("0,000"));
    EXPECT_EQ(m.headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
    EXPECT_EQ(m.data(m.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignLeft | Qt::AlignBottom);
    // Cells can be selected but not edited.
    EXPECT_EQ(m.flags(m.index(0, 2)), Qt::ItemIsEnabled | Qt::ItemIsSelectable); // never editable
}

TEST(EingabeTabelleModell, TypenPUndA)
{
    Projektzustand p = Zustand("P");
    p.n = 3;
    p.y[1] = -0.25f;
    p.z[3] = 7;
    EingabeTabelleModell m(p);
    m.neuAufbauen();
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.columnCount(), 3);
    EXPECT_EQ(Kopf(m, 1), QStringLiteral("y \ncm"));
    EXPECT_EQ(Kopf(m, 2), QStringLiteral("z \ncm"));
    EXPECT_EQ(Zelle(m, 0, 1), QStringLiteral("-0,250"));
    EXPECT_EQ(Zelle(m, 2, 2), QStringLiteral("7,000"));

    p.Typ = QStringLiteral("A");
    // Type "A" takes its rows from `nE`; `n` is ignored here.
    p.nE = 4;
    p.n = 25; // the generated outline is not the table
    p.alfa[4] = 90;
    m.neuAufbauen();
    EXPECT_EQ(m.rowCount(), 4);
    EXPECT_EQ(m.columnCount(), 4);
    EXPECT_EQ((QStringList{Kopf(m, 1), Kopf(m, 2), Kopf(m, 3)}),
              (QStringList{QStringLiteral("r \ncm"), QStringLiteral("alfa\n°"),
                           QStringLiteral("l \ncm")}));
    EXPECT_EQ(Zelle(m, 3, 2), QStringLiteral("90,000"));
}

TEST(EingabeTabelleModell, ZahlenAufbauUndEinheit)
{
    Projektzustand p = Zustand("A");
    p.nE = 1;
    EingabeTabelleModell m(p);
    m.neuAufbauen();
    // A count below 3 is raised to 3 in the project itself, not only in the view.
    EXPECT_EQ(p.nE, 3); // the least outline, written back as the rebuild does
    EXPECT_EQ(m.rowCount(), 3);

    p.Typ = QStringLiteral("T");
    p.n = 0;
    m.neuAufbauen();
    // Type "T" needs at least one row, so 0 becomes 1.
    EXPECT_EQ(p.n, 1);
    EXPECT_EQ(m.rowCount(), 1);

    // A damaged count shows only the rows that exist, none beyond 200.
    p.n = 250;
    m.neuAufbauen();
    // The row count is capped at `MaxZeilen`, and the last row is numbered 200.
    EXPECT_EQ(m.rowCount(), MaxZeilen);
    EXPECT_EQ(Zelle(m, MaxZeilen - 1, 0), QStringLiteral("200"));
    p.n = -3;
    m.neuAufbauen();
    // A negative count shows no rows.
    EXPECT_EQ(m.rowCount(), 0);

    // The unit follows at the next rebuild only; an unknown type keeps the last shape.
    p.n = 1;
    m.neuAufbauen();
    p.EinheitLaenge = QStringLiteral("m");
    // The header still shows cm because the model has not been rebuilt yet.
    EXPECT_EQ(Kopf(m, 2), QStringLiteral("b [cm]\nA [cm²]"));
    m.neuAufbauen();
    EXPECT_EQ(Kopf(m, 2), QStringLiteral("b [m]\nA [m²]"));
    p.Typ = QStringLiteral("X");
    m.neuAufbauen();
    EXPECT_EQ(m.columnCount(), 5);
    // The unknown type keeps the columns of the last shown type "T".
    EXPECT_EQ(m.angezeigterTyp(), QStringLiteral("T"));
}

TEST(EingabeGitter, FesteSpalteKopfzeilenUndBreiten)
{
    Projektzustand p = Zustand("T");
    p.n = 200;
    p.b[150] = 3;
    EingabeGitter gitter(p, nullptr);
    // The size is given in twips and turned into pixels, matching the widths in the previous test.
    gitter.resize(Pixel(5295), Pixel(2775));
    gitter.neuAufbauen();
    gitter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gitter));

    // Model column 0 is hidden; the row numbers appear in the vertical header instead, 530 twips
    // wide like that column.
    EXPECT_TRUE(gitter.isColumnHidden(0));
    EXPECT_EQ(gitter.verticalHeader()->width(), Pixel(530));
    EXPECT_EQ(gitter.columnWidth(1), Pixel(1324));
    EXPECT_EQ(gitter.columnWidth(4), Pixel(1103));
    // Both header rows are in view as two lines of the header.
    EXPECT_GE(gitter.horizontalHeader()->height(), 2 * gitter.fontMetrics().height());
    EXPECT_EQ(gitter.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(gitter.verticalScrollBar()->isVisible());

    // Scrolling to a far cell keeps the row numbers at the left edge.
    gitter.scrollTo(gitter.model()->index(149, 4));
    EXPECT_GT(gitter.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(gitter.verticalHeader()->isVisible());
    // After scrolling to row 150, the row numbers still sit just inside the frame.
    EXPECT_EQ(gitter.verticalHeader()->x(), gitter.frameWidth());

    // The type "P" grid after the type "T" one: three columns, the other widths.
    p.Typ = QStringLiteral("P");
    p.n = 3;
    gitter.neuAufbauen();
    EXPECT_TRUE(gitter.isColumnHidden(0));
    EXPECT_EQ(gitter.columnWidth(1), Pixel(1891));
    EXPECT_EQ(gitter.model()->rowCount(), 3);
}

TEST(EingabeGitter, ZellenFuerBildschirmleser)
{
    Projektzustand p = Zustand("P");
    p.n = 2;
    p.y[2] = 12.5f;
    EingabeGitter gitter(p, nullptr);
    gitter.neuAufbauen();
    gitter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gitter));

    QAccessibleInterface *tabelle = QAccessible::queryAccessibleInterface(&gitter);
    ASSERT_NE(tabelle, nullptr);
    ASSERT_NE(tabelle->tableInterface(), nullptr);
    // Row 1 and model column 1 are the y value of corner 2, so it shows "12,500".
    QAccessibleInterface *zelle = tabelle->tableInterface()->cellAt(1, 1);
    ASSERT_NE(zelle, nullptr);
    EXPECT_EQ(zelle->text(QAccessible::Name), QStringLiteral("12,500"));
}
