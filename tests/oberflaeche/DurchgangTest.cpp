// An engineer's whole path: type a polygon, calculate, save, new, open, print to a PDF.
#include "Fenster.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

// Walks one rectangle through input, calculation, saving, a new project, reopening and printing;
// each step reads the project `p` left behind by the one before, so the steps cannot be reordered
// or run alone.
TEST_F(FensterTest, PolygonEingebenRechnenSpeichernOeffnenDrucken)
{
    // A rectangle 20 wide and 10 high, corner by corner.
    eingeben(e().Text5, QStringLiteral("4"));
    // Corners as (y, z) pairs of a 20 × 10 rectangle; the expected results follow from them, e.g.
    // area 20 · 10 = 200 and 20 · 10³ / 12 = 1666,67 in row 2.
    const float ecken[4][2] = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i) {
        // Each corner is entered as its number first, then its y and z values.
        tippen(e().Text8, QString::number(i + 1));
        tippen(e().Text10, QString::number(static_cast<double>(ecken[i][0])));
        tippen(e().Text11, QString::number(static_cast<double>(ecken[i][1])));
    }
    // The value -100 becomes `p.N` (checked after reopening); with area 200 it matches the -0,500
    // expected in row 5.
    eingeben(e().Text14, QStringLiteral("-100"));
    QTest::mouseClick(e().Command1, Qt::LeftButton);
    ASSERT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    EXPECT_EQ(zelle(e().MSFlexGrid2, 0, 0), QStringLiteral("A "));
    EXPECT_EQ(zelle(e().MSFlexGrid2, 0, 2), QStringLiteral("200,0000"));
    EXPECT_EQ(zelle(e().MSFlexGrid2, 1, 2), QStringLiteral("5,0000"));
    EXPECT_EQ(zelle(e().MSFlexGrid2, 1, 3), QStringLiteral("10,0000"));
    EXPECT_EQ(zelle(e().MSFlexGrid2, 2, 2), QStringLiteral("1666,67"));
    EXPECT_EQ(zelle(e().MSFlexGrid2, 5, 2), QStringLiteral("-0,500"));
    EXPECT_TRUE(e().Label14->text().startsWith(QStringLiteral("Erläuterungen: \nA     = Fläche")));

    const QString pfad = ordner.filePath(QStringLiteral("Rechteck.VXP"));
    // Each queued path answers the next file dialog, so saving and opening below both use this
    // file.
    dialog.dateien.push_back(pfad);
    menue("mspeichern")->trigger();
    // A copy taken right after saving, so the coordinates can be compared after the round trip.
    const Projektzustand gespeichert = p;

    menue("mNeu")->trigger();
    // A new project has 3 corners, unlike the saved 4, so the value 4 after opening proves the
    // file was read.
    EXPECT_EQ(p.n, 3);
    dialog.dateien.push_back(pfad);
    menue("moeffnen")->trigger();
    ASSERT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    EXPECT_EQ(p.n, 4);
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(p.y[i], gespeichert.y[i]);
        EXPECT_EQ(p.z[i], gespeichert.z[i]);
    }
    EXPECT_EQ(p.N, -100.0F);
    // The corner count is shown with a leading space.
    EXPECT_EQ(e().Text5->text(), QStringLiteral(" 4"));
    EXPECT_EQ(e().Text10->text(), QStringLiteral("0"));
    EXPECT_EQ(e().Text14->text(), QStringLiteral("-100"));
    EXPECT_EQ(zelle(e().MSFlexGrid1, 2, 2), QStringLiteral("10,000"));

    // "... mit Grafik": first page 5, label B, the print dialog's file output.
    const QString pdf = ordner.filePath(QStringLiteral("bericht.pdf"));
    // The two queued answers reply to the print prompts in order: the first page number, then the
    // label.
    dialog.eingaben = {QStringLiteral("5"), QStringLiteral("B")};
    // Sends the print to a PDF file instead of a printer; returning true accepts the print dialog.
    dialog.drucker = [&](Druckauftrag &auftrag) {
        auftrag.drucker->setOutputFormat(QPrinter::PdfFormat);
        auftrag.drucker->setOutputFileName(pdf);
        return true;
    };
    // The project is calculated again before printing.
    QTest::mouseClick(e().Command1, Qt::LeftButton);
    menue("mEAmG")->trigger();
    ASSERT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    EXPECT_EQ(p.Seitenzahl, 2);
    ASSERT_EQ(dialog.druckauftraege.size(), 1U);
    // Two pages starting at 5 give the range 5 to 6.
    EXPECT_EQ(dialog.druckauftraege[0].minSeite, 5);
    EXPECT_EQ(dialog.druckauftraege[0].maxSeite, 6);
    // Counts the PDF's pages with the external `pdfinfo` tool, waiting at most 30 seconds for it.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QByteArray seiten = info.readAllStandardOutput();
    EXPECT_TRUE(
        QString::fromUtf8(seiten).contains(QRegularExpression(QStringLiteral("Pages: +2\n"))))
        << seiten.toStdString();
}
