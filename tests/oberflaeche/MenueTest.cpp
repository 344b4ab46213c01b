// Menu commands: the entry being typed is taken first; open, save, graph window.
#include "Bildflaeche.h"
#include "Dateibefehle.h"
#include "Ergebnisvergleich.h"
#include "Fenster.h"
#include "Grafikfenster.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace {

// Returns the raw bytes of the file, or empty bytes if it cannot be opened, so a missing file
// makes the contains check fail instead of aborting the test.
QByteArray Inhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

TEST_F(FensterTest, SpeichernNimmtDieGeradeGetippteLast)
{
    // After tippen the focus stays in the field, so the entry is not yet committed. Saving has to
    // take it on its own.
    tippen(e().Text14, QStringLiteral("25")); // the focus stays in the field
    const QString pfad = ordner.filePath(QStringLiteral("Last"));
    dialog.dateien.push_back(pfad);
    menue("mspeichern")->trigger();
    EXPECT_EQ(p.N, 25.0F);
    // The saved name gets ".VXP" appended. The value is written on a line of its own with a
    // leading blank and CRLF line ends.
    EXPECT_TRUE(Inhalt(pfad + QStringLiteral(".VXP")).contains("\r\n 25\r\n"));
    EXPECT_EQ(fenster->eingaberahmen()->windowTitle(),
              QStringLiteral("Polygonal berandete Querschnitte ViloP – Last.VXP"));
}

TEST_F(FensterTest, BerechnungNimmtDieGeradeGetippteLastMitIhrerGrenzmeldung)
{
    // 20000000 is above the allowed range. The load is taken as 1e7 and one limit message is
    // shown.
    tippen(e().Text14, QStringLiteral("20000000"));
    menue("mBer")->trigger();
    EXPECT_EQ(p.N, 1e7F);
    EXPECT_EQ(zelle(e().MSFlexGrid2, 5, 2), QStringLiteral("100000,00"));
    EXPECT_EQ(dialog.meldungen.size(), 1);
    // The menu calculation shows results but leaves Berechnet unset, unlike the button.
    EXPECT_FALSE(p.Berechnet); // only the button sets it
    // Leaving the field afterwards does not take the same entry a second time.
    QTest::keyClick(e().Text14, Qt::Key_Tab);
    EXPECT_EQ(dialog.meldungen.size(), 1);
}

TEST_F(FensterTest, OeffnenZeigtDasProjektUndDieStatusleiste)
{
    const QString pfad = ordner.filePath(QStringLiteral("Steg.VXT"));
    Projektzustand steg;
    steg.Typ = QStringLiteral("T");
    steg.Projekt = QStringLiteral("Steg");
    steg.Position = QStringLiteral("3a");
    steg.EinheitKraft = QStringLiteral("kN");
    steg.EinheitLaenge = QStringLiteral("m");
    steg.n = 1;
    steg.hG = 0.5F;
    steg.Profil[1] = 1, steg.b[1] = 0.2F, steg.h[1] = 0.5F, steg.zS[1] = 0.25F;
    steg.N = 2;
    steg.My = 3;
    // DateiSchreiben returns an empty string on success. The file is then opened through the
    // scripted file dialog.
    ASSERT_EQ(DateiSchreiben(steg, pfad), QString());
    dialog.dateien.push_back(pfad);
    menue("moeffnen")->trigger();
    ASSERT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    EXPECT_EQ(p.Typ, QStringLiteral("T"));
    EXPECT_TRUE(e().Option1->isChecked());
    EXPECT_EQ(e().Text3->text(), QStringLiteral("Steg"));
    EXPECT_EQ(e().Text1->text(), QStringLiteral("m"));
    // hG = 0.5 appears with the locale's decimal comma.
    EXPECT_EQ(e().Text6->text(), QStringLiteral("0,5")); // the layout after the open
    EXPECT_EQ(e().Text14->text(), QStringLiteral("2"));
    EXPECT_EQ(fenster->eingaberahmen()->windowTitle(),
              QStringLiteral("Aus Teilflächen zusammengesetzte Querschnitte ViloT – Steg.VXT"));
    // Calculated at once: the results are the file's, and the graph button may draw them.
    EXPECT_FALSE(p.DateiGeladen);
    EXPECT_TRUE(p.Berechnet);
    // 0.1 equals b × h = 0.2 × 0.5 of the single row.
    EXPECT_FLOAT_EQ(p.A, 0.1F);
    // An empty string from FremdeErgebnisse means that the result grid agrees with the calculated
    // state.
    EXPECT_EQ(FremdeErgebnisse(p, *e().MSFlexGrid2), QString());
}

TEST_F(FensterTest, MisslungenesOeffnenLaesstDasProjektStehen)
{
    const QString pfad = ordner.filePath(QStringLiteral("kaputt.VXP"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // The content is one the reader rejects, so opening must fail with exactly one message.
    datei.write("5.11\r\nFremd\r\n9\r\nkN\r\ncm\r\n 3 \r\n 1 \r\n");
    datei.close();
    // The committed load of 4 is a change that would be lost if the failed open touched the
    // project.
    eingeben(e().Text14, QStringLiteral("4"));
    dialog.dateien.push_back(pfad);
    menue("moeffnen")->trigger();
    ASSERT_EQ(dialog.meldungen.size(), 1);
    // "Test" and y[2] = 20 are the fixture's project, still in place.
    EXPECT_EQ(p.Projekt, QStringLiteral("Test"));
    EXPECT_EQ(p.N, 4.0F);
    EXPECT_EQ(p.y[2], 20.0F);
}

TEST_F(FensterTest, GrafikfensterUndZurueck)
{
    e().Option1->setChecked(true);
    QTest::mouseClick(e().Command2, Qt::LeftButton);
    menue("mzoomQS")->trigger();
    // With Option1 checked, both the graph button and the menu entry answer with the same refusal,
    // giving two identical messages.
    EXPECT_EQ(dialog.meldungen, QStringList(2, QStringLiteral("z.Zt. keine Grafik möglich")));
    EXPECT_TRUE(fenster->eingaberahmen()->isVisible());

    e().Option2->setChecked(true);
    dialog.meldungen.clear();
    QTest::mouseClick(e().Command2, Qt::LeftButton);
    // The default triangle may be drawn only after a calculation, so the first click is refused
    // and Command1 calculates first.
    EXPECT_EQ(dialog.meldungen, QStringList{QStringLiteral("Zuerst Berechnen wählen!")});
    QTest::mouseClick(e().Command1, Qt::LeftButton);
    QTest::mouseClick(e().Command2, Qt::LeftButton);
    ASSERT_NE(fenster->grafik(), nullptr);
    EXPECT_FALSE(fenster->eingaberahmen()->isVisible());
    EXPECT_TRUE(fenster->grafikrahmen()->isVisible());
    // The first picture is taken in the mode this value marks. The graph window's Command2
    // switches the mode, and the picture must change.
    EXPECT_EQ(p.MitSpannungen, 0);
    const QImage mitSpannungen = fenster->grafik()->bild().flaeche().bild().copy();
    QTest::mouseClick(fenster->grafik()->Command2, Qt::LeftButton);
    EXPECT_NE(fenster->grafik()->bild().flaeche().bild(), mitSpannungen);
    // Closing the graph window with its close control goes back to the input window.
    fenster->grafikrahmen()->close();
    // Closing the graph frame returns to the input window, which comes back maximized.
    EXPECT_TRUE(fenster->eingaberahmen()->isVisible());
    EXPECT_TRUE(fenster->eingaberahmen()->isMaximized());
    menue("mzoomQ")->trigger();
    QTest::mouseClick(fenster->grafik()->Command1, Qt::LeftButton);
    EXPECT_TRUE(fenster->eingaberahmen()->isVisible());
    EXPECT_FALSE(fenster->grafikrahmen()->isVisible());
    // The input window itself cannot be closed.
    fenster->eingaberahmen()->close();
    // Closing the input frame is ignored, and no new message appears.
    EXPECT_TRUE(fenster->eingaberahmen()->isVisible());
    EXPECT_EQ(dialog.meldungen, QStringList{QStringLiteral("Zuerst Berechnen wählen!")});
}

TEST_F(FensterTest, GrafikAufGrossemBildschirm)
{
    // The main window is un-maximized and enlarged so that the graph window has to grow beyond
    // 3000 pixels without an error message.
    fenster->setWindowState(Qt::WindowNoState);
    fenster->resize(3840, 2160);
    QApplication::processEvents();
    menue("mzoomQS")->trigger();
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    EXPECT_GT(fenster->grafik()->width(), 3000);
}

TEST_F(FensterTest, DateiVonDerBefehlszeile)
{
    const QString gut = ordner.filePath(QStringLiteral("Gut.VXP"));
    Projektzustand vorgabe = p;
    vorgabe.Projekt = QStringLiteral("Von außen");
    vorgabe.N = 12;
    ASSERT_EQ(DateiSchreiben(vorgabe, gut), QString());
    // The path is given directly, as from the command line, so no file dialog is consumed.
    fenster->dateiOeffnen(gut);
    EXPECT_TRUE(dialog.meldungen.isEmpty());
    EXPECT_EQ(e().Text3->text(), QStringLiteral("Von außen"));
    EXPECT_EQ(e().Text14->text(), QStringLiteral("12"));
    EXPECT_TRUE(dialog.auswahlen.empty()); // no dialog

    // A file that cannot be read: its message, and the project stays as it was.
    fenster->dateiOeffnen(ordner.filePath(QStringLiteral("fehlt.VXP")));
    // The failed open reports one message and leaves the loaded project and its load unchanged.
    ASSERT_EQ(dialog.meldungen.size(), 1);
    EXPECT_TRUE(dialog.meldungen[0].contains(QStringLiteral("nicht gefunden")));
    EXPECT_EQ(p.Projekt, QStringLiteral("Von außen"));
    EXPECT_EQ(p.N, 12.0F);
}

TEST_F(FensterTest, TitelUndStatusleisteNennenDieDateiDesNaechstenSpeicherns)
{
    // Both lambdas read the text afresh each time. The status bar label named Panel4 holds the
    // file name.
    const auto titel = [&] { return fenster->eingaberahmen()->windowTitle(); };
    const auto dateipanel = [&] {
        return fenster->statusBar()->findChild<QLabel *>(QStringLiteral("Panel4"))->text();
    };
    eingeben(e().Text14, QStringLiteral("25"));
    // The "*" mark is set only after the input event has been handled, hence the event processing
    // before reading the caption.
    QApplication::processEvents(); // the mark follows user input once it is handled
    EXPECT_EQ(titel(), QStringLiteral("Polygonal berandete Querschnitte ViloP – Unbenannt *"));

    // Saved: the name stays in the caption with the type text, without the version's tail.
    const QString pfad = ordner.filePath(QStringLiteral("ipe300.VXP"));
    dialog.dateien.push_back(pfad);
    menue("mspeichern")->trigger();
    EXPECT_EQ(titel(), QStringLiteral("Polygonal berandete Querschnitte ViloP – ipe300.VXP"));
    // The panel shows "Datei: ", the native path and two blanks. After "Neu", with no name, it is
    // "Datei: " followed by those two blanks.
    EXPECT_EQ(dateipanel(), QStringLiteral("Datei: ") + QDir::toNativeSeparators(pfad) + u"  "_qs);
    eingeben(e().Text14, QStringLiteral("30"));
    QApplication::processEvents();
    EXPECT_EQ(titel(), QStringLiteral("Polygonal berandete Querschnitte ViloP – ipe300.VXP *"));
    // "mSpeichern" saves to the remembered file: the mark goes and the caption keeps the name.
    menue("mSpeichern")->trigger();
    EXPECT_EQ(titel(), QStringLiteral("Polygonal berandete Querschnitte ViloP – ipe300.VXP"));

    // A print into a file proposes the project's name in its folder.
    menue("mEA")->trigger();
    ASSERT_FALSE(dialog.druckauftraege.empty());
    // The PDF name proposed for printing is the project's base name with ".pdf", in the project's
    // folder.
    EXPECT_EQ(dialog.druckauftraege.back().pdfVorschlag,
              QDir::toNativeSeparators(ordner.filePath(QStringLiteral("ipe300.pdf"))));

    // A calculation first, so that the graph window can open and carry the file name in its
    // caption.
    QTest::mouseClick(e().Command1, Qt::LeftButton);
    menue("mzoomQS")->trigger();
    EXPECT_EQ(fenster->grafikrahmen()->windowTitle(), QStringLiteral("Grafik – ipe300.VXP"));
    QTest::mouseClick(fenster->grafik()->Command1, Qt::LeftButton);

    // Every window carries the program's icon, the same one.
    const qint64 symbol = fenster->windowIcon().cacheKey();
    EXPECT_FALSE(fenster->windowIcon().isNull());
    for (const QWidget *w : std::initializer_list<const QWidget *>{
             fenster->eingaberahmen(), fenster->grafikrahmen(), fenster->grafik()}) {
        EXPECT_EQ(w->windowIcon().cacheKey(), symbol) << w->objectName().toStdString();
    }

    // After "Neu" nothing is saved to: the status bar names no file, the captions no name.
    dialog.speicherwahlen.push_back(Speicherwahl::Verwerfen);
    menue("mNeu")->trigger();
    EXPECT_EQ(titel(), QStringLiteral("Polygonal berandete Querschnitte ViloP – Unbenannt"));
    EXPECT_EQ(fenster->grafikrahmen()->windowTitle(), QStringLiteral("Grafik – Unbenannt"));
    EXPECT_EQ(dateipanel(), QStringLiteral("Datei:   "));
}
