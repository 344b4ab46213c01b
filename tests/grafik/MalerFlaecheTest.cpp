// The QPainter surface: pixels of the picture, pages and text places of a PDF file.
#include "MalerFlaeche.h"
#include "Projektzustand.h"
#include "SkriptDialog.h"
#include "Zeichnen.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Einheit = Zeichenflaeche::Einheit;

// The input window's picture: 6975 x 3735 twips at 96 dpi, 15 twips a pixel.
std::unique_ptr<MalerFlaeche> bild()
{
    return std::make_unique<MalerFlaeche>(QSize(465, 249), 96, Qt::black, Qt::white);
}

bool dunkel(QRgb farbe)
{
    return qGray(farbe) < 128;
}

TEST(MalerFlaeche, PictureSizeLinesCirclesAndClear)
{
    auto f = bild();
    EXPECT_DOUBLE_EQ(f->ScaleWidth(), 6975);
    EXPECT_DOUBLE_EQ(f->ScaleHeight(), 3735);
    f->ScaleMode(Einheit::Millimeter);
    EXPECT_NEAR(f->ScaleWidth(), 6975 / (1440 / 25.4), 1e-9);
    f->ScaleMode(Einheit::Twips);

    f->Line(0, 1507.5, 6975, 1507.5, QColor(255, 0, 0)); // the middle of pixel row 100
    f->Circle(3007.5, 3007.5, 300); // radius 20 pixels around the middle of pixel (200, 200)
    const QImage &b = f->bild();
    EXPECT_EQ(b.size(), QSize(465, 249));
    EXPECT_EQ(QColor(b.pixel(10, 100)), QColor(255, 0, 0));
    EXPECT_EQ(b.pixel(10, 98), qRgb(255, 255, 255));
    EXPECT_TRUE(dunkel(b.pixel(220, 200)));
    EXPECT_EQ(b.pixel(200, 200), qRgb(255, 255, 255)); // a circle, not a disc

    f->CurrentX(100);
    f->Cls();
    EXPECT_EQ(f->CurrentX(), 0);
    EXPECT_EQ(f->bild().pixel(10, 100), qRgb(255, 255, 255));
}

TEST(MalerFlaeche, AViewMovesAndScalesPlacesButNotThePen)
{
    auto f = bild();
    // Twice as large about the origin, then 10 pixels to the right.
    f->Ansicht(QTransform::fromScale(2, 2) * QTransform::fromTranslate(10, 0));
    f->Line(0, 753.75, 3000, 753.75, QColor(255, 0, 0)); // scaled: the middle of pixel row 100
    f->Circle(1507.5, 1507.5, 150); // radius 10 pixels around the middle of pixel (100, 100)
    const QImage &b = f->bild();
    EXPECT_EQ(QColor(b.pixel(200, 100)), QColor(255, 0, 0));
    EXPECT_EQ(b.pixel(200, 99), qRgb(255, 255, 255)); // still one pixel wide
    EXPECT_EQ(b.pixel(200, 101), qRgb(255, 255, 255));
    EXPECT_EQ(b.pixel(9, 100), qRgb(255, 255, 255)); // begins at 10
    EXPECT_EQ(QColor(b.pixel(10, 100)), QColor(255, 0, 0));
    // Radius 20 around (211, 201): the ring crosses x = 231, a circle of radius 10 would cross 221.
    EXPECT_NE(b.pixel(231, 201), qRgb(255, 255, 255));
    EXPECT_EQ(b.pixel(233, 201), qRgb(255, 255, 255));
    EXPECT_EQ(b.pixel(221, 201), qRgb(255, 255, 255));
}

TEST(MalerFlaeche, DashDotLeavesGaps)
{
    auto f = bild();
    f->DrawStyle(3);
    f->Line(0, 1507.5, 6975, 1507.5, Qt::black);
    f->DrawStyle(0);
    f->Line(0, 3007.5, 6975, 3007.5, Qt::black);
    const QImage &b = f->bild();
    int strich = 0;
    int voll = 0;
    for (int x = 0; x < 465; ++x) {
        strich += dunkel(b.pixel(x, 100)) ? 1 : 0;
        voll += dunkel(b.pixel(x, 200)) ? 1 : 0;
    }
    EXPECT_EQ(voll, 465);
    EXPECT_GT(strich, 465 / 2);
    EXPECT_LT(strich, 465 * 9 / 10);
}

TEST(MalerFlaeche, TextStartsAtTheTextPositionAndAdvances)
{
    auto f = bild();
    f->FontSize(14);
    f->CurrentX(1500);
    f->CurrentY(600);
    const double breite = f->TextWidth(QStringLiteral("HHHH"));
    f->Print(QStringLiteral("HHHH"), false);
    EXPECT_NEAR(f->CurrentX(), 1500 + breite, 1e-9);
    const QImage &b = f->bild();
    // Ink only right of and below the top left (100, 40), within the advance.
    int links = 465;
    int rechts = 0;
    int oben = 249;
    for (int y = 0; y < 249; ++y) {
        for (int x = 0; x < 465; ++x) {
            if (dunkel(b.pixel(x, y))) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
            }
        }
    }
    EXPECT_GE(links, 100);
    EXPECT_LE(links, 103);
    EXPECT_GE(oben, 40);
    EXPECT_LE(oben, 46); // the cap height is below the ascent
    EXPECT_LE(rechts, (1500 + breite) / 15 + 1);
}

TEST(MalerFlaeche, TheDrawingLandsInThePicture)
{
    Projektzustand p;
    p.Typ = QStringLiteral("P");
    p.n = 3;
    p.y = {0, 0, 20, 10, 0};
    p.z = {0, 0, 0, 10, 0};
    p.ys = 10;
    p.zs = 3.3333333F;
    p.Ausgabeziel = -1;
    auto f = bild();
    f->Line(0, 0, 6975, 3735); // cleared by the drawing
    SkriptDialog dialog;
    Zeichnen(p, *f, dialog);
    EXPECT_TRUE(dialog.meldungen.isEmpty());
    const QImage &b = f->bild();
    // The lower edge at 3035 twips (pixel row 202), blue; the first axis at 2257 twips
    // (row 150), dark red; the first line drawn before is gone.
    const QColor kante(b.pixel(250, 202));
    EXPECT_GT(kante.blue(), 200);
    EXPECT_LT(kante.red(), 80);
    bool achse = false;
    for (int x = 50; x < 100; ++x) {
        const QColor c(b.pixel(x, 150));
        achse = achse || (c.red() > 60 && c.red() < 160 && c.green() < 60 && c.blue() < 60);
    }
    EXPECT_TRUE(achse);
    EXPECT_EQ(b.pixel(20, 10), qRgb(255, 255, 255));
}

// pdftotext -bbox: every word with its box in points from the top left of the page.
struct Wort {
    QString text;
    double xMin;
    double yMin;
    double xMax;
};

std::vector<Wort> woerter(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression muster(QStringLiteral(
        R"w(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)w"));
    std::vector<Wort> ergebnis;
    for (const auto &t : muster.globalMatch(html)) {
        ergebnis.push_back({t.captured(4), t.captured(1).toDouble(), t.captured(2).toDouble(),
                            t.captured(3).toDouble()});
    }
    return ergebnis;
}

int seiten(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished();
    static const QRegularExpression muster(QStringLiteral(R"(Pages:\s+(\d+))"));
    return muster.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1).toInt();
}

constexpr double PunktJeMm = 72 / 25.4;

std::unique_ptr<QPdfWriter> a4(const QString &datei)
{
    auto schreiber = std::make_unique<QPdfWriter>(datei);
    schreiber->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    return schreiber;
}

TEST(MalerFlaeche, PdfPagesFollowEachOtherInOneFile)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("bericht.pdf"));
    {
        auto schreiber = a4(datei);
        MalerFlaeche f(*schreiber, MalerFlaeche::Seitenfolge::EineDatei);
        f.ScaleMode(Einheit::Millimeter);
        EXPECT_NEAR(f.ScaleWidth(), 210, 0.1); // A4 is 595 points wide
        f.FontName(QStringLiteral("arial"));
        f.FontSize(10);
        f.CurrentX(20);
        f.CurrentY(15);
        f.Print(QStringLiteral("Bericht"), false);
        // Right-aligned to end at 120 mm.
        f.CurrentX(120 - f.TextWidth(QStringLiteral("1234.567")));
        f.Print(QStringLiteral("1234.567"), true);
        f.EndDoc();
        f.ScaleMode(Einheit::Millimeter);
        f.CurrentX(20);
        f.CurrentY(15);
        f.Print(QStringLiteral("Zeichnung"), true);
        f.Line(20, 50, 180, 50);
        f.EndDoc(); // no empty page follows
        f.Abschliessen();
    }
    EXPECT_EQ(seiten(datei), 2);
    const auto w = woerter(datei);
    ASSERT_EQ(w.size(), 3U);
    EXPECT_EQ(w[0].text, QStringLiteral("Bericht"));
    EXPECT_NEAR(w[0].xMin / PunktJeMm, 20, 0.3);
    EXPECT_NEAR(w[0].yMin / PunktJeMm, 15, 0.3);
    EXPECT_NEAR(w[1].xMax / PunktJeMm, 120, 0.3);
    EXPECT_EQ(w[2].text, QStringLiteral("Zeichnung")); // on page 2, not over page 1
}

TEST(MalerFlaeche, PdfTextHasItsPointSizeAndLongTextContinues)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("liste.pdf"));
    double breite = 0;
    {
        auto schreiber = a4(datei);
        MalerFlaeche f(*schreiber, MalerFlaeche::Seitenfolge::EineDatei);
        f.ScaleMode(Einheit::Millimeter);
        f.FontName(QStringLiteral("arial"));
        f.FontSize(10);
        breite = f.TextWidth(QStringLiteral("Flächenwerte"));
        f.CurrentY(60);
        for (int i = 1; i <= 200; ++i) {
            f.CurrentX(20);
            f.Print(i == 1 ? QStringLiteral("Flächenwerte") : QStringLiteral("Punkt%1").arg(i),
                    true);
        }
    }
    // 10 pt Liberation Sans: "Flächenwerte" is 6.002 em, 60.0 pt wide (11.3 pt: 67.8 pt).
    EXPECT_NEAR(breite * PunktJeMm, 60.0, 0.3);
    const auto w = woerter(datei);
    ASSERT_EQ(w.size(), 200U);
    EXPECT_NEAR((w[0].xMax - w[0].xMin) / PunktJeMm, breite, 0.3);
    EXPECT_EQ(w.back().text, QStringLiteral("Punkt200"));
    // 58 rows fit from 60 mm down, 69 on a page from 15 mm.
    EXPECT_EQ(seiten(datei), 4);
    for (const Wort &wort : w) {
        EXPECT_LT(wort.yMin / PunktJeMm, 297 - 3) << wort.text.toStdString();
    }
}

TEST(MalerFlaeche, EachEndDocEndsThePrinterJob)
{
    // A paged device that begins anew with every job, as a printer does: the file shows the
    // last job only.
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("auftrag.pdf"));
    auto schreiber = a4(datei);
    MalerFlaeche f(*schreiber, MalerFlaeche::Seitenfolge::JedeSeiteEinDokument);
    f.Print(QStringLiteral("Erster"), true);
    f.EndDoc();
    EXPECT_EQ(seiten(datei), 1);
    f.Print(QStringLiteral("Zweiter"), true);
    f.EndDoc();
    const auto w = woerter(datei);
    ASSERT_EQ(w.size(), 1U);
    EXPECT_EQ(w[0].text, QStringLiteral("Zweiter"));
}

TEST(MalerFlaeche, AnUnwritableFileFailsWithAGermanDescription)
{
    QPdfWriter schreiber(QStringLiteral("/gibt/es/nicht/x.pdf"));
    MalerFlaeche f(schreiber, MalerFlaeche::Seitenfolge::EineDatei);
    try {
        f.Print(QStringLiteral("x"), true);
        FAIL() << "no failure";
    } catch (const Grafikfehler &fehler) {
        EXPECT_EQ(QString::fromUtf8(fehler.what()),
                  QStringLiteral("Das Ausgabegerät kann nicht geöffnet werden."));
    }
}

} // namespace
