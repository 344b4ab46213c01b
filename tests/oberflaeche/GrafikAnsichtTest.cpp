// The graph window's view: wheel and key zoom about the pointer, panning, fitting again, corner
// hints and Escape.
#include "GrafikAnsicht.h"
#include "Fenster.h"

#include <QToolTip>
#include <QWheelEvent>

namespace {

class GrafikAnsichtTest : public FensterTest {
  protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        e().Option2->setChecked(true); // the default triangle
        QTest::mouseClick(e().Command1, Qt::LeftButton);
        QTest::mouseClick(e().Command2, Qt::LeftButton);
        ASSERT_NE(fenster->grafik(), nullptr);
        ASSERT_TRUE(fenster->grafik()->isVisible());
        eingepasst = bild();
    }

    Grafikfenster &g() { return *fenster->grafik(); }
    GrafikAnsicht &ansicht() { return g().ansicht(); }
    Bildflaeche &flaeche() { return g().bild(); }
    QImage bild() { return flaeche().flaeche().bild().copy(); }
    QPointF ecke(int i) { return ansicht().ecke(i).value_or(QPointF(-1, -1)); }

    void rad(QPointF stelle, int winkel)
    {
        QWheelEvent ereignis(stelle, flaeche().mapToGlobal(stelle), QPoint(), QPoint(0, winkel),
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&flaeche(), &ereignis);
    }
    void ziehen(QPoint von, QPoint nach)
    {
        QTest::mousePress(&flaeche(), Qt::LeftButton, Qt::NoModifier, von);
        QTest::mouseMove(&flaeche(), (von + nach) / 2);
        QTest::mouseMove(&flaeche(), nach);
        QTest::mouseRelease(&flaeche(), Qt::LeftButton, Qt::NoModifier, nach);
    }
    // A key as the user presses it: to the widget that has the focus.
    static void taste(QKeyCombination kombination)
    {
        QWidget *ziel = QApplication::focusWidget();
        ASSERT_NE(ziel, nullptr);
        QTest::keyClick(ziel, kombination.key(), kombination.keyboardModifiers());
    }

    QImage eingepasst;
};

void ErwartePunkt(QPointF ist, QPointF soll)
{
    EXPECT_NEAR(ist.x(), soll.x(), 1e-6);
    EXPECT_NEAR(ist.y(), soll.y(), 1e-6);
}

TEST_F(GrafikAnsichtTest, DasRadZoomtUmDenZeiger)
{
    const QPointF unterZeiger = ecke(2);
    const QPointF andere = ecke(1);
    ASSERT_TRUE(flaeche().rect().contains(unterZeiger.toPoint()));
    rad(unterZeiger, 120);
    EXPECT_DOUBLE_EQ(ansicht().massstab(), 1.25);
    ErwartePunkt(ecke(2), unterZeiger);
    ErwartePunkt(ecke(1), unterZeiger + 1.25 * (andere - unterZeiger));
    EXPECT_NE(bild(), eingepasst);
    // Drawn again at the new scale: the corner under the pointer is drawn where it stays.
    const QPoint pixel = (unterZeiger * flaeche().pixelverhaeltnis()).toPoint();
    EXPECT_NE(bild().pixel(pixel), eingepasst.pixel(10, 10));

    rad(unterZeiger, -240);
    EXPECT_NEAR(ansicht().massstab(), 1 / 1.25, 1e-12);
    ErwartePunkt(ecke(2), unterZeiger);
    for (int i = 0; i < 60; ++i) {
        rad(unterZeiger, 120);
    }
    EXPECT_DOUBLE_EQ(ansicht().massstab(), GrafikAnsicht::GroessterMassstab);
    ErwartePunkt(ecke(2), unterZeiger);
    for (int i = 0; i < 60; ++i) {
        rad(unterZeiger, -120);
    }
    EXPECT_DOUBLE_EQ(ansicht().massstab(), GrafikAnsicht::KleinsterMassstab);
}

TEST_F(GrafikAnsichtTest, ZiehenVerschiebtDieZeichnung)
{
    const QPointF vorher = ecke(3);
    ziehen(QPoint(100, 100), QPoint(140, 70));
    ErwartePunkt(ecke(3), vorher + QPointF(40, -30));
    EXPECT_DOUBLE_EQ(ansicht().massstab(), 1.0);
    // Drawn anew where the corner went; where it was, nothing is left (no line passes there).
    const QImage neu = bild();
    const QRgb leer = neu.pixel(2, 2);
    const double r = flaeche().pixelverhaeltnis();
    EXPECT_NE(neu.pixel((ecke(2) * r).toPoint()), leer);
    EXPECT_EQ(neu.pixel(((ecke(2) - QPointF(40, -30)) * r).toPoint()), leer);
    EXPECT_NE(eingepasst.pixel(((ecke(2) - QPointF(40, -30)) * r).toPoint()), leer);
}

TEST_F(GrafikAnsichtTest, EinpassenGibtDasBildPixelGenauZurueck)
{
    rad(ecke(1), 360);
    ziehen(QPoint(200, 200), QPoint(150, 260));
    taste(Qt::CTRL | Qt::Key_Plus);
    EXPECT_GT(ansicht().massstab(), 1.9);
    taste(Qt::CTRL | Qt::Key_0);
    EXPECT_DOUBLE_EQ(ansicht().massstab(), 1.0);
    EXPECT_EQ(bild(), eingepasst);

    taste(Qt::CTRL | Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(ansicht().massstab(), 1 / 1.25);
    QTest::mouseClick(g().Command3, Qt::LeftButton);
    EXPECT_EQ(bild(), eingepasst);
    EXPECT_EQ(g().Command3->text(), QStringLiteral("Einpassen"));
}

TEST_F(GrafikAnsichtTest, TastenZoomenUmDenZeigerOderDieMitte)
{
    const QPointF mitte = flaeche().mapFrom(&g(), QPointF(g().rect().center()));
    QCursor::setPos(flaeche().mapToGlobal(QPoint(-5000, -5000)));
    const QPointF vorher = ecke(1);
    taste(Qt::CTRL | Qt::Key_Plus);
    ErwartePunkt(ecke(1), mitte + 1.25 * (vorher - mitte));
}

TEST_F(GrafikAnsichtTest, OhneSpannungenBehaeltDieAnsicht)
{
    rad(ecke(3), 240);
    const double massstab = ansicht().massstab();
    const QPointF lage = ecke(3);
    QTest::mouseClick(g().Command2, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(ansicht().massstab(), massstab);
    ErwartePunkt(ecke(3), lage);
    // Fitted again, the window shows what "ohne Spgn." draws at the fitted view.
    taste(Qt::CTRL | Qt::Key_0);
    const QImage ohne = bild();
    menue("mzoomQ")->trigger();
    EXPECT_EQ(bild(), ohne);
    EXPECT_NE(ohne, eingepasst);
}

TEST_F(GrafikAnsichtTest, LinienBleibenBeiJedemMassstabScharf)
{
    // The edge from corner 1 to corner 2 is horizontal: across it, at most two pixels are
    // drawn whatever the scale (a scaled picture would give a band as wide as the scale).
    for (int schritte : {0, 4, 12}) {
        rad(ecke(1), 120 * schritte);
        const QPointF mitte = (ecke(1) + QPointF(30, 0)) * flaeche().pixelverhaeltnis();
        const QImage b = bild();
        const QRgb leer = b.pixel(2, 2);
        int gezeichnet = 0;
        for (int y = qRound(mitte.y()) - 20; y <= qRound(mitte.y()) + 20; ++y) {
            if (y >= 0 && y < b.height() && b.pixel(qRound(mitte.x()), y) != leer) {
                ++gezeichnet;
            }
        }
        EXPECT_GE(gezeichnet, 1) << schritte;
        EXPECT_LE(gezeichnet, 2) << schritte;
        taste(Qt::CTRL | Qt::Key_0);
    }
}

TEST_F(GrafikAnsichtTest, ZeigerAufEinerEckeZeigtIhreWerte)
{
    const QString erwartet = QStringLiteral("Punkt 2: y = 20,000 cm, z = 0,000 cm, σ = ")
                             + QLocale().toString(p.sig[2], 'f', 2) + QStringLiteral(" kN/cm²");
    QTest::mouseMove(&flaeche(), (ecke(2) + QPointF(3, -2)).toPoint());
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), erwartet);
    EXPECT_EQ(ansicht().hinweis(2), erwartet);

    // Out of reach, the hint goes; after a zoom, the corner is found where it now stands.
    QTest::mouseMove(&flaeche(), (ecke(2) + QPointF(-20, -20)).toPoint());
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    rad(ecke(1), 240); // the pointer rests on corner 1, which stays in place
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Punkt 1: ")));
    EXPECT_EQ(ansicht().eckeBei(ecke(3) + QPointF(4, 4)), 3);
    EXPECT_EQ(ansicht().eckeBei(ecke(3) + QPointF(5, 5)), 0);
    QTest::mouseMove(&flaeche(), ecke(3).toPoint());
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Punkt 3: y = 10,000 cm")));

    // Without stresses of a calculation, a corner shows its coordinates alone.
    menue("mNeu")->trigger();
    menue("mzoomQ")->trigger();
    EXPECT_EQ(ansicht().hinweis(1), QStringLiteral("Punkt 1: y = 0,000 cm, z = 0,000 cm"));
}

TEST_F(GrafikAnsichtTest, EscapeIstZurueck)
{
    taste(Qt::Key_Escape);
    EXPECT_FALSE(fenster->grafikrahmen()->isVisible());
    EXPECT_TRUE(fenster->eingaberahmen()->isVisible());
    // Escape in the input window does not bring the graph window back nor change anything.
    taste(Qt::Key_Escape);
    EXPECT_TRUE(fenster->eingaberahmen()->isVisible());
    EXPECT_FALSE(fenster->grafikrahmen()->isVisible());
}

} // namespace
