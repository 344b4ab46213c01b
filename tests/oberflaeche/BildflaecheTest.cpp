// The persistent picture area: size and resolution of its picture, drawing on a large screen,
// and a picture that survives repainting and resizing.
#include "Bildflaeche.h"

#include "Projektzustand.h"
#include "SkriptDialog.h"
#include "Vorgaben.h"
#include "Zeichnen.h"

#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Pixels of the picture that are not the background.
int Gezeichnet(const QImage &bild, const QColor &hintergrund)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    const QRgb leer = hintergrund.rgb();
    int anzahl = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        anzahl += static_cast<int>(std::count_if(zeile, zeile + rgb.width(),
                                                 [leer](QRgb punkt) { return punkt != leer; }));
    }
    return anzahl;
}

// The pixels alone, for comparing a grabbed widget with a picture.
QImage Pixel32(const QImage &bild)
{
    QImage pixel = bild.convertToFormat(QImage::Format_RGB32);
    pixel.setDevicePixelRatio(1.0);
    return pixel;
}

Projektzustand Standardpolygon()
{
    Projektzustand p;
    p.Typ = QStringLiteral("P");
    Vorgaben(p);
    p.Ausgabeziel = 0;
    return p;
}

} // namespace

TEST(Bildmass, BildschirmaufloesungUndTwipsGrenze)
{
    struct Fall {
        QSize logisch;
        double verhaeltnis;
        QSize pixel;
        int dpi;
    };
    const Fall faelle[] = {
        {{100, 50}, 1.0, {100, 50}, 96},
        {{100, 50}, 2.0, {200, 100}, 192},      // drawn at the screen's resolution
        {{101, 51}, 1.5, {152, 77}, 144},       // pixels rounded half away from zero
        {{2184, 100}, 1.0, {2184, 100}, 96},    // 32760 twips: still in range
        {{100, 2185}, 1.0, {100, 2185}, 97},    // 32775 twips at 96 dpi: more dpi
        {{3840, 2160}, 1.0, {3840, 2160}, 169}, // the large screen
        {{3840, 2160}, 2.0, {7680, 4320}, 338},
        {{0, 0}, 1.0, {1, 1}, 96},
    };
    for (const Fall &f : faelle) {
        const Bildmass mass = BildmassFuer(f.logisch, f.verhaeltnis);
        EXPECT_EQ(mass.pixel, f.pixel) << f.logisch.width() << 'x' << f.logisch.height();
        EXPECT_EQ(mass.dpi, f.dpi) << f.logisch.width() << 'x' << f.logisch.height();
        EXPECT_LE(mass.pixel.width() * 1440.0 / mass.dpi, 32767.0);
        EXPECT_LE(mass.pixel.height() * 1440.0 / mass.dpi, 32767.0);
    }
}

TEST(Bildflaeche, GrosserBildschirmZeichnetOhneUeberlauf)
{
    Bildflaeche flaeche(Qt::white, Qt::black, nullptr);
    flaeche.resize(3840, 2160);
    flaeche.anlegen(flaeche.size());
    Projektzustand p = Standardpolygon();
    SkriptDialog dialog;
    Zeichnen(p, flaeche.flaeche(), dialog);
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    const QImage &bild = flaeche.flaeche().bild();
    EXPECT_EQ(bild.size(), QSize(3840, 2160) * flaeche.devicePixelRatioF());
    EXPECT_GT(Gezeichnet(bild, Qt::black), 1000);
}

TEST(Bildflaeche, BildBleibtBeimNeuzeichnenUndVergroessern)
{
    Bildflaeche flaeche(Qt::black, Qt::white, nullptr);
    flaeche.resize(300, 200);
    flaeche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&flaeche));
    flaeche.anlegen(flaeche.size());
    Projektzustand p = Standardpolygon();
    SkriptDialog dialog;
    Zeichnen(p, flaeche.flaeche(), dialog);
    flaeche.update();

    // The widget shows the picture pixel for pixel, at any pixel ratio of the screen.
    const QImage vorher = Pixel32(flaeche.grab().toImage());
    ASSERT_GT(Gezeichnet(vorher, Qt::white), 100);
    EXPECT_EQ(vorher, Pixel32(flaeche.flaeche().bild()));
    flaeche.hide();
    flaeche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&flaeche));
    EXPECT_EQ(Pixel32(flaeche.grab().toImage()), vorher);

    // A larger widget shows the same picture unscaled, the rest in the background colour.
    flaeche.resize(400, 300);
    const QImage groesser = Pixel32(flaeche.grab().toImage());
    EXPECT_EQ(groesser.copy(QRect(QPoint(0, 0), vorher.size())), vorher);
    EXPECT_EQ(Gezeichnet(groesser.copy(vorher.width(), 0, groesser.width() - vorher.width(),
                                       groesser.height()),
                         Qt::white),
              0);

    flaeche.loeschen();
    EXPECT_EQ(Gezeichnet(flaeche.grab().toImage(), Qt::white), 0);
}
