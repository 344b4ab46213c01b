// End to end: the print command into a PDF file, read back with pdftotext -bbox.
#include "Anzeige.h"
#include "Berechnen.h"
#include "Drucken.h"
#include "ErweiterteBeispiele.h"
#include "KleinesDateisystem.h"
#include "Protokollflaeche.h"
#include "SkriptDialog.h"
#include "Vorgaben.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// pdftotext -bbox reports boxes in PDF points of 1/72 inch, so 72 points become 25.4 mm.
constexpr double MmJePunkt = 25.4 / 72.0;
constexpr double Toleranz = 0.3; // mm

// One word read back from the PDF. Pages count from 1 in file order, and the box is in
// millimetres.
struct Wort {
    int seite;
    double x1, y1, x2, y2; // mm from the sheet's top left
    QString text;
};

// The words of the PDF with their boxes; empty when pdftotext fails.
std::vector<Wort> Woerter(const QString &pdf)
{
    QProcess prozess;
    prozess.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // A timeout after 60 s or a nonzero exit code gives an empty vector, which each test then
    // stops on with the message "pdftotext".
    if (!prozess.waitForFinished(60000) || prozess.exitCode() != 0) {
        return {};
    }
    const QString html = QString::fromUtf8(prozess.readAllStandardOutput());
    // The first branch has no groups and only marks the start of a page; the second captures the
    // four box coordinates and the word's text. Both run through one global match so that words
    // and pages keep their document order.
    static const QRegularExpression muster(QStringLiteral(
        R"x(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x"));
    std::vector<Wort> woerter;
    // The counter starts at 0 and every page tag comes before that page's words, so the first
    // page's words get 1.
    int seite = 0;
    for (auto it = muster.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Only the page branch starts with "<page", so the whole match tells the two branches
        // apart.
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++seite;
            continue;
        }
        QString text = m.captured(5);
        // The HTML output writes an ampersand escaped; it is turned back so texts compare with the
        // printed ones.
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        // All four coordinates are scaled alike. For example, xMax 396.85 pt becomes 140.0 mm.
        woerter.push_back(
            {seite, m.captured(1).toDouble() * MmJePunkt, m.captured(2).toDouble() * MmJePunkt,
             m.captured(3).toDouble() * MmJePunkt, m.captured(4).toDouble() * MmJePunkt, text});
    }
    return woerter;
}

// The words of the line (same page, same baseline within 1 mm) that holds `anfang`.
std::vector<Wort> ZeileMit(const std::vector<Wort> &woerter, int seite, const QString &anfang)
{
    // Only the first word on the page equal to `anfang` serves as the anchor. A later word with
    // the same text is never used as one.
    for (const Wort &w : woerter) {
        if (w.seite == seite && w.text == anfang) {
            std::vector<Wort> zeile;
            for (const Wort &v : woerter) {
                // Lines are compared by the bottom edge of each box, within 1 mm, so words of
                // different heights on one baseline still form one line. The anchor itself is
                // included.
                if (v.seite == seite && std::abs(v.y2 - w.y2) < 1.0) {
                    zeile.push_back(v);
                }
            }
            // The words are sorted left to right so that Text and indices such as iw[3] follow the
            // printed order.
            std::sort(zeile.begin(), zeile.end(),
                      [](const Wort &a, const Wort &b) { return a.x1 < b.x1; });
            return zeile;
        }
    }
    // A missing anchor is a non-fatal failure, and the empty result lets the test go on. Callers
    // that need the line assert it is non-empty.
    ADD_FAILURE() << "kein Wort " << anfang.toStdString() << " auf Seite " << seite;
    return {};
}

// Joins the words with single spaces. Column gaps therefore shrink to one space, and a number
// grouped by a thin space reads as two words.
QString Text(const std::vector<Wort> &zeile)
{
    QStringList t;
    for (const Wort &w : zeile) {
        t << w.text;
    }
    return t.join(QLatin1Char(' '));
}

TEST(PdfDruck, ErweiterteWerteAlsLetzteSeite)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("erweitert.pdf"));
    Projektzustand p;
    // The default project is started in the temporary folder, and it must compute before anything
    // is printed.
    Programmstart(p, ordner.path());
    SkriptDialog d;
    Anzeige anzeige;
    ASSERT_TRUE(BerechnenKnopf(p, d, anzeige));
    p.Seitenzahl = 2;
    // Turns the print job's printer into PDF output written to the temporary file.
    d.drucker = [&](Druckauftrag &a) {
        a.drucker->setOutputFormat(QPrinter::PdfFormat);
        a.drucker->setOutputFileName(pdf);
        return true;
    };
    const ErweiterteWerte w = RechteckWerte(20, 10);
    // Variant 1 with no recording surface, so the extended values go through the real printer into
    // the PDF as its last page.
    Drucken(p, 1, d, nullptr, &w);
    ASSERT_TRUE(d.meldungen.isEmpty()) << d.meldungen.join(QLatin1Char('\n')).toStdString();

    const std::vector<Wort> woerter = Woerter(pdf);
    ASSERT_FALSE(woerter.empty()) << "pdftotext";
    EXPECT_EQ(woerter.back().seite, 2);
    EXPECT_EQ(Text(ZeileMit(woerter, 2, QStringLiteral("Flächenwerte"))).right(7),
              QStringLiteral("- A 2 -"));
    EXPECT_EQ(Text(ZeileMit(woerter, 2, QStringLiteral("Erweiterte"))),
              QStringLiteral("Erweiterte Querschnittswerte"));
    const auto iw = ZeileMit(woerter, 2, QStringLiteral("Wölbwiderstand"));
    // The value grouped by a thin space (two words for pdftotext), the unit with its superscript.
    EXPECT_EQ(Text(iw), QStringLiteral("Wölbwiderstand Iw 125 900 cm⁶ ±0,03 %"));
    // There are seven words: the name, Iw, 125, 900, the unit, ±0,03 and %. Word 3 is the end of
    // the value, which must end at the 140 mm column edge.
    ASSERT_EQ(iw.size(), 7U);
    EXPECT_NEAR(iw[3].x2, 140.0, Toleranz);
    EXPECT_EQ(Text(ZeileMit(woerter, 2, QStringLiteral("Genauigkeit"))),
              QStringLiteral("Genauigkeit ±0,05 % (1234 Elemente)"));
    EXPECT_FALSE(ZeileMit(woerter, 2, QStringLiteral("zpl")).empty()); // the picture's labels
}

TEST(PdfDruck, BerichtUndZeichnungInEinerDatei)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("bericht.pdf"));

    Projektzustand p;
    Programmstart(p, ordner.path());
    // The file name and the loads N and My put a file entry and load lines on the report.
    p.Datei = QStringLiteral("/projekte/Halle.VXP");
    p.N = 0.5F;
    p.My = 0.5F;
    SkriptDialog d;
    Anzeige anzeige;
    ASSERT_TRUE(BerechnenKnopf(p, d, anzeige)) << d.meldungen.join(QLatin1Char('\n')).toStdString();
    p.Seitenzahl = 2;
    d.drucker = [&](Druckauftrag &a) {
        a.drucker->setOutputFormat(QPrinter::PdfFormat);
        a.drucker->setOutputFileName(pdf);
        return true;
    };
    // These are the answers to the two questions, start page and appendix label.
    d.eingaben = {QStringLiteral("1"), QStringLiteral("A")};
    Drucken(p, 2, d);
    ASSERT_TRUE(d.meldungen.isEmpty()) << d.meldungen.join(QLatin1Char('\n')).toStdString();

    const std::vector<Wort> woerter = Woerter(pdf);
    ASSERT_FALSE(woerter.empty()) << "pdftotext";
    EXPECT_EQ(woerter.back().seite, 2); // report and drawing, both in the one file

    // The header: the margin at 20 mm, the first line at 15 mm, the page label ending at 180 mm.
    const auto titel = ZeileMit(woerter, 1, QStringLiteral("Flächenwerte"));
    ASSERT_FALSE(titel.empty());
    EXPECT_NEAR(titel.front().x1, 20.0, Toleranz);
    EXPECT_EQ(Text(titel).right(7), QStringLiteral("- A 1 -"));
    EXPECT_NEAR(titel.back().x2, 180.0, Toleranz);
    const auto programm = ZeileMit(woerter, 1, QStringLiteral("ViloP,"));
    ASSERT_FALSE(programm.empty());
    EXPECT_EQ(Text(programm), QStringLiteral("Programm ViloP, Version 5.11"));
    const auto projekt = ZeileMit(woerter, 1, QStringLiteral("Projekt:"));
    EXPECT_EQ(Text(projekt), QStringLiteral("Projekt: Test Datei: /projekte/Halle.VXP"));
    EXPECT_NEAR(projekt.back().x2, 180.0, Toleranz);
    // Word 1 is the project text "Test", which starts at the 40 mm tab.
    EXPECT_NEAR(projekt[1].x1, 40.0, Toleranz);

    // Loads: number text keeps the point, a pattern value takes the German comma.
    EXPECT_EQ(Text(ZeileMit(woerter, 1, QStringLiteral("Normalkraft"))),
              QStringLiteral("Normalkraft N = 0,5 kN"));
    EXPECT_EQ(Text(ZeileMit(woerter, 1, QStringLiteral("My"))),
              QStringLiteral("Biegemoment My = 0,50 kNcm"));

    // A result row: cells ending at 90, 120 and 135 mm.
    const auto spannung = ZeileMit(woerter, 1, QStringLiteral("Spannung"));
    // There are five words, and the value "1" is word 2. The cells end at 90, 120 and 135 mm, and
    // the unit is the last word.
    ASSERT_EQ(spannung.size(), 5U) << Text(spannung).toStdString();
    EXPECT_EQ(spannung[2].text, QStringLiteral("1"));
    EXPECT_NEAR(spannung.front().x1, 20.0, Toleranz);
    EXPECT_NEAR(spannung[2].x2, 90.0, Toleranz);
    EXPECT_NEAR(spannung[3].x2, 120.0, Toleranz);
    EXPECT_NEAR(spannung[4].x2, 135.0, Toleranz);
    EXPECT_EQ(spannung[4].text, QStringLiteral("kN/cm²"));
    const auto flaeche = ZeileMit(woerter, 1, QStringLiteral("Fläche"));
    // The area is printed with a decimal comma as its fourth word.
    EXPECT_TRUE(flaeche.size() == 5 && flaeche[3].text.contains(QLatin1Char(',')))
        << Text(flaeche).toStdString();

    // The drawing page: its own header with the next number and without the file.
    const auto titel2 = ZeileMit(woerter, 2, QStringLiteral("Flächenwerte"));
    EXPECT_EQ(Text(titel2).right(7), QStringLiteral("- A 2 -"));
    EXPECT_EQ(Text(ZeileMit(woerter, 2, QStringLiteral("Projekt:"))),
              QStringLiteral("Projekt: Test"));
}

TEST(PdfDruck, LangeListeLaeuftInDerDateiAufWeiterenSeitenWeiter)
{
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("lang.pdf"));
    Projektzustand p;
    Programmstart(p, ordner.path());
    p.n = 200;
    // Points are indexed from 1 to 200, with y = i and z = (7i) mod 13. For example, i = 2 gives z
    // = 1, so the list is long enough to span sheets.
    for (std::size_t i = 1; i <= 200; ++i) {
        p.y.at(i) = static_cast<float>(i);
        p.z.at(i) = static_cast<float>((i * 7) % 13);
    }
    p.N = 10;
    SkriptDialog d;
    Anzeige anzeige;
    ASSERT_TRUE(BerechnenKnopf(p, d, anzeige));
    p.Seitenzahl = 2;
    d.drucker = [&](Druckauftrag &a) {
        a.drucker->setOutputFormat(QPrinter::PdfFormat);
        a.drucker->setOutputFileName(pdf);
        return true;
    };
    Drucken(p, 2, d);
    ASSERT_TRUE(d.meldungen.isEmpty()) << d.meldungen.join(QLatin1Char('\n')).toStdString();

    const std::vector<Wort> woerter = Woerter(pdf);
    ASSERT_FALSE(woerter.empty()) << "pdftotext";
    const auto sig = std::count_if(woerter.begin(), woerter.end(),
                                   [](const Wort &w) { return w.text == QStringLiteral("sig"); });
    // One "sig" word per point shows that no row was lost or repeated across the page breaks.
    EXPECT_EQ(sig, 200);
    // The listing fills several sheets, each with its header and number; the drawing page
    // follows last with the next number.
    const int seiten = woerter.back().seite;
    EXPECT_GE(seiten, 5);
    // Every sheet, including the last, carries the header with its own running number.
    for (int seite = 1; seite <= seiten; ++seite) {
        EXPECT_TRUE(Text(ZeileMit(woerter, seite, QStringLiteral("Flächenwerte")))
                        .endsWith(QStringLiteral("- A %1 -").arg(seite)))
            << seite;
    }
    for (const Wort &w : woerter) {
        // No word may reach below the 297 mm bottom of the A4 sheet.
        EXPECT_LE(w.y2, 297.0) << w.text.toStdString();
    }
}

TEST(PdfDruck, NichtBeschreibbareDateiMeldetDenFehler)
{
    Projektzustand p;
    Programmstart(p, QString());
    p.Seitenzahl = 1;
    SkriptDialog d;
    d.drucker = [](Druckauftrag &a) {
        a.drucker->setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so the file cannot be opened for writing.
        a.drucker->setOutputFileName(QStringLiteral("/gibt/es/nicht/bericht.pdf"));
        return true;
    };
    Drucken(p, 1, d);
    ASSERT_EQ(d.meldungen.size(), 1);
    EXPECT_TRUE(
        d.meldungen[0].startsWith(QStringLiteral("Die Ausgabe konnte nicht gedruckt werden. ")));
    // The fixed prefix has 42 characters, so more than 44 means a reason follows it.
    EXPECT_GT(d.meldungen[0].size(), 44);
    // After the failed print the output target is back at 0.
    EXPECT_EQ(p.Ausgabeziel, 0);
}

// The printer dialog's file output, as the windows use it: on a full disk the earlier report
// stays byte for byte until a complete one could replace it, and no temporary file is left.
class PdfAufKleinemDatentraeger : public KleinesDateisystem {
  protected:
    // The fixture provides `ordner` on a file system created with the option "size=16k".
    PdfAufKleinemDatentraeger() : KleinesDateisystem("size=16k") {}
};

TEST_F(PdfAufKleinemDatentraeger, FruehererBerichtBleibtErhalten)
{
    const QString pdf = ordner.filePath(QStringLiteral("bericht.pdf"));
    // The earlier report of about 3 kB is later compared byte for byte.
    const QByteArray bisher = "%PDF-1.4 der frühere Bericht " + QByteArray(3000, 'x');
    {
        QFile datei(pdf);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(bisher);
    }
    Projektzustand p;
    Programmstart(p, QString());
    SkriptDialog d;
    Anzeige anzeige;
    ASSERT_TRUE(BerechnenKnopf(p, d, anzeige));
    p.Seitenzahl = 2;
    d.drucker = [&](Druckauftrag &a) {
        a.drucker->setOutputFormat(QPrinter::PdfFormat);
        a.drucker->setOutputFileName(pdf);
        return true;
    };
    Drucken(p, 2, d);
    ASSERT_EQ(d.meldungen.size(), 1);
    EXPECT_EQ(d.meldungen[0],
              QStringLiteral("Die Ausgabe konnte nicht gedruckt werden. Fehler beim Schreiben von "
                             "„%1“: Kein Platz auf dem Datenträger.")
                  .arg(pdf));
    EXPECT_EQ(p.Ausgabeziel, 0);
    QFile datei(pdf);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), bisher);
    // The listing includes hidden and system files, so a leftover temporary file beside the report
    // would show here.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("bericht.pdf")});
}

// The project file itself is never the output, whatever link leads to it.
TEST(PdfDruck, ProjektdateiIstNieDieAusgabe)
{
    QTemporaryDir ordner;
    const QString projekt = ordner.filePath(QStringLiteral("H.VXP"));
    {
        QFile datei(projekt);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("Projekt");
    }
    const QString hart = ordner.filePath(QStringLiteral("H.pdf"));
    // A hard link makes H.pdf the same file as the project under another name, so comparing path
    // names alone would not notice it.
    ASSERT_EQ(::link(QFile::encodeName(projekt).constData(), QFile::encodeName(hart).constData()),
              0);
    Projektzustand p;
    Programmstart(p, QString());
    p.Datei = projekt;
    p.Seitenzahl = 1;
    SkriptDialog d;
    d.drucker = [&](Druckauftrag &a) {
        a.drucker->setOutputFormat(QPrinter::PdfFormat);
        a.drucker->setOutputFileName(hart);
        return true;
    };
    // The print must refuse with exactly one message, and the project's bytes must be untouched
    // afterwards.
    Drucken(p, 1, d);
    EXPECT_EQ(d.meldungen, QStringList{QStringLiteral("Die Ausgabe konnte nicht gedruckt werden. "
                                                      "Die PDF-Datei darf nicht die Projektdatei "
                                                      "sein.")});
    QFile datei(projekt);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("Projekt"));
}

} // namespace
