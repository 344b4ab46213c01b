// The results shown and printed always belong to the project's input: after an open, a drop,
// an edit and before a print.
#include "Dateibefehle.h"
#include "Ergebnisvergleich.h"
#include "Fenster.h"

#include <QFile>
#include <QPrinter>
#include <QUrl>

namespace {

class ErgebnisseTest : public FensterTest {
  protected:
    // A type "P" project file with the rectangle b × h, written by the program itself.
    QString rechteckDatei(const QString &name, float b, float h)
    {
        auto q = std::make_unique<Projektzustand>(p);
        q->n = 4;
        const float ecken[4][2] = {{0, 0}, {b, 0}, {b, h}, {0, h}};
        for (std::size_t i = 0; i < 4; ++i) {
            q->y[i + 1] = ecken[i][0];
            q->z[i + 1] = ecken[i][1];
        }
        const QString pfad = ordner.filePath(name);
        EXPECT_EQ(DateiSchreiben(*q, pfad), QString());
        return pfad;
    }
    bool leer() { return RasterImFenster(*e().MSFlexGrid2).text == Ergebnisraster{}.text; }
    QString fremd() { return FremdeErgebnisse(p, *e().MSFlexGrid2); }
};

} // namespace

TEST_F(ErgebnisseTest, OeffnenUndAblegenRechnenDieDateiSofort)
{
    QTest::mouseClick(e().Command1, Qt::LeftButton);
    ASSERT_FALSE(leer());

    dialog.dateien.push_back(rechteckDatei(QStringLiteral("flach.VXP"), 10, 1));
    menue("moeffnen")->trigger();
    EXPECT_EQ(zelle(e().MSFlexGrid2, 0, 2), QStringLiteral("10,0000"));
    EXPECT_EQ(fremd(), QString());
    EXPECT_TRUE(e().Label14->text().startsWith(QStringLiteral("Erläuterungen: ")));

    ablegen(fenster.get(), {QUrl::fromLocalFile(rechteckDatei(QStringLiteral("hoch.VXP"), 2, 3))});
    EXPECT_EQ(zelle(e().MSFlexGrid2, 0, 2), QStringLiteral("6,0000"));
    EXPECT_EQ(fremd(), QString());
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
}

TEST_F(ErgebnisseTest, EineAenderungLeertDieErgebnisseUndDruckenRechnetZuerst)
{
    QTest::mouseClick(e().Command1, Qt::LeftButton);
    ASSERT_FALSE(leer());
    // The header is printed beside the values but does not change them.
    eingeben(e().Text3, QStringLiteral("Halle 3"));
    EXPECT_FALSE(leer());

    tippen(e().Text8, QStringLiteral("2"));
    eingeben(e().Text10, QStringLiteral("30"));
    QApplication::processEvents();
    EXPECT_TRUE(leer());
    EXPECT_EQ(e().Label14->text(), QString());

    // Printed, the report holds the values of the input as it is now.
    const QString pdf = ordner.filePath(QStringLiteral("bericht.pdf"));
    dialog.drucker = [&](Druckauftrag &auftrag) {
        auftrag.drucker->setOutputFormat(QPrinter::PdfFormat);
        auftrag.drucker->setOutputFileName(pdf);
        return true;
    };
    menue("mEA")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(leer());
    EXPECT_EQ(fremd(), QString());

    // An undo back to the calculated input does not bring the emptied results back as current:
    // the graph window calculates before it draws.
    menue("mRueckgaengig")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(fremd(), QString());
    menue("mzoomQS")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(fremd(), QString());
    EXPECT_FALSE(leer());
}
