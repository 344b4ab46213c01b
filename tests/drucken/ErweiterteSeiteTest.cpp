// The table, the copy text and the printed page of the extended values.
#include "ErweiterteSeite.h"
#include "Drucken.h"
#include "ErweiterteBeispiele.h"
#include "ErweiterteTabelle.h"
#include "Protokollflaeche.h"
#include "SkriptDialog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ErweiterteTabelle, RowsValuesUnitsAndAccuracy)
{
    const ErweiterteWerte w = RechteckWerte(20, 10);
    const std::vector<ErweiterteZeile> zeilen = ErweiterteZeilen(w, QStringLiteral("cm"));
    QStringList symbole;
    for (const auto &z : zeilen) {
        symbole << z.symbol;
    }
    EXPECT_EQ(symbole.join(u' '),
              QStringLiteral("Wpl,y zpl Wpl,z ypl Wpl,1 Wpl,2 αpl,y αpl,z It Wt Iw yM zM"));
    EXPECT_EQ(zeilen[0].wertText(), QStringLiteral("500"));
    EXPECT_EQ(zeilen[0].einheit, QStringLiteral("cm3"));
    EXPECT_EQ(zeilen[0].vorlesetext(), QStringLiteral("Wpl,y = 500 cm3"));
    EXPECT_EQ(zeilen[6].einheit, QString());
    EXPECT_EQ(zeilen[6].vorlesetext(), QStringLiteral("αpl,y = 1,5"));
    EXPECT_EQ(zeilen[8].wertText(), QStringLiteral("4573,63")); // It, six digits
    EXPECT_EQ(zeilen[8].einheit, QStringLiteral("cm4"));
    EXPECT_EQ(zeilen[10].wertText(), QStringLiteral("125900"));
    EXPECT_EQ(zeilen[10].einheit, QStringLiteral("cm6"));
    EXPECT_EQ(Genauigkeitszeile(w), QStringLiteral("Genauigkeit ±0,05 % (1234 Elemente)"));

    ErweiterteWerte begrenzt = w;
    begrenzt.begrenzt = true;
    begrenzt.fehler = 0.0123;
    EXPECT_EQ(Genauigkeitszeile(begrenzt),
              QStringLiteral("Genauigkeit ±1,2 % (1234 Elemente), Verfeinerung begrenzt"));

    // No mesh within the caps: the plastic rows stand, It and Wt are not computed.
    ErweiterteWerte ohneNetz = w;
    ohneNetz.torsion = false;
    const auto plastisch = ErweiterteZeilen(ohneNetz, QStringLiteral("cm"));
    EXPECT_EQ(plastisch[0].wertText(), QStringLiteral("500"));
    EXPECT_EQ(plastisch[8].wertText(), QStringLiteral("–"));
    EXPECT_EQ(Genauigkeitszeile(ohneNetz), QString());
    ErweiterteWerte einNetz = w;
    einNetz.geschaetzt = false;
    EXPECT_EQ(Genauigkeitszeile(einNetz),
              QStringLiteral("Genauigkeit nicht geschätzt (1234 Elemente)"));

    EXPECT_TRUE(ErweiterteZeilen(ErweiterteWerte{}, QStringLiteral("cm")).empty());
    EXPECT_EQ(Genauigkeitszeile(ErweiterteWerte{}), QString());
}

TEST(ErweiterteTabelle, CopyTextIsTabSeparatedWithUndefinedValuesAndNotes)
{
    ErweiterteWerte w = RechteckWerte(20, 10);
    w.Iw.reset();
    w.yM.reset();
    w.zM.reset();
    w.meldung = QStringLiteral("Getrennte Teile: Iw und Schubmittelpunkt nicht definiert.");
    const QStringList zeilen = ErweiterteTabellentext(w, QStringLiteral("mm")).split(u'\n');
    ASSERT_EQ(zeilen.size(), 17); // heading, 13 rows, accuracy, note, and the final line end
    EXPECT_EQ(zeilen[0], QStringLiteral("Größe\tSymbol\tWert\tEinheit"));
    EXPECT_EQ(zeilen[1], QStringLiteral("Plastisches Widerstandsmoment um y\tWpl,y\t500\tmm3"));
    EXPECT_EQ(zeilen[7], QStringLiteral("Plastischer Formbeiwert für y\tαpl,y\t1,5\t"));
    EXPECT_EQ(zeilen[11], QStringLiteral("Wölbwiderstand\tIw\t–\tmm6"));
    EXPECT_EQ(zeilen[14], QStringLiteral("Genauigkeit ±0,05 % (1234 Elemente)"));
    EXPECT_EQ(zeilen[15], w.meldung);
    EXPECT_EQ(zeilen[16], QString());

    ErweiterteWerte keine;
    keine.meldung = QStringLiteral("Nur für die Typen „P“ und „A“.");
    EXPECT_EQ(ErweiterteTabellentext(keine, QStringLiteral("cm")), keine.meldung + u'\n');
}

Projektzustand Projekt()
{
    Projektzustand p;
    p.Typ = QStringLiteral("P");
    p.Projekt = QStringLiteral("Test");
    p.Position = QStringLiteral("1");
    p.EinheitLaenge = QStringLiteral("cm");
    p.EinheitKraft = QStringLiteral("kN");
    p.n = 4;
    p.y = {0, 0, 20, 20, 0, 0};
    p.z = {0, 0, 0, 10, 10, 0};
    p.A = 200;
    p.Ergebnisse = ErgA;
    return p;
}

QStringList Seitenlabel(const Protokollflaeche &f)
{
    QStringList label;
    for (const auto &t : f.texte()) {
        if (t.text.startsWith(QStringLiteral("- ")) && t.text.endsWith(QStringLiteral(" -"))) {
            label << t.text + QStringLiteral(" @") + QString::number(t.seite);
        }
    }
    return label;
}

const Protokollflaeche::Text *TextMit(const Protokollflaeche &f, const QString &text)
{
    const auto &t = f.texte();
    const auto it = std::find_if(t.begin(), t.end(), [&](const auto &x) { return x.text == text; });
    return it == t.end() ? nullptr : &*it;
}

TEST(ErweiterteDruckseite, AloneOrAfterTheVariantNumberedOn)
{
    struct Fall {
        int variante;
        qint16 seitenzahl;
        QStringList label;
    };
    const Fall faelle[] = {
        {4, 1, {QStringLiteral("- B 7 - @1")}},
        {2,
         3,
         {QStringLiteral("- B 7 - @1"), QStringLiteral("- B 8 - @2"),
          QStringLiteral("- B 9 - @3")}},
        {3, 2, {QStringLiteral("- B 7 - @1"), QStringLiteral("- B 8 - @2")}},
    };
    const ErweiterteWerte w = RechteckWerte(20, 10);
    for (const Fall &fall : faelle) {
        Projektzustand p = Projekt();
        p.Seitenzahl = fall.seitenzahl;
        SkriptDialog d;
        d.drucker = [](Druckauftrag &) { return true; };
        d.eingaben = {QStringLiteral("7"), QStringLiteral("B")};
        Protokollflaeche f;
        Drucken(p, fall.variante, d, &f, &w);
        EXPECT_EQ(d.fragen, QStringList({QStringLiteral("Anfangsseite [1]"),
                                         QStringLiteral("Anhangbezeichnung [A]")}));
        ASSERT_EQ(d.druckauftraege.size(), 1U);
        EXPECT_EQ(d.druckauftraege[0].maxSeite, 6 + fall.seitenzahl);
        EXPECT_TRUE(d.meldungen.isEmpty()) << d.meldungen.join(u'|').toStdString();
        EXPECT_EQ(Seitenlabel(f), fall.label) << fall.variante;

        // The page of the extended values is the last one, with its heading, table and picture.
        const int letzte = static_cast<int>(fall.label.size());
        const auto *titel = TextMit(f, QStringLiteral("Erweiterte Querschnittswerte"));
        ASSERT_NE(titel, nullptr);
        EXPECT_EQ(titel->seite, letzte);
        EXPECT_TRUE(titel->fett);
        EXPECT_DOUBLE_EQ(titel->x, 20.0);
        const auto *wert = TextMit(f, QStringLiteral("125900"));
        ASSERT_NE(wert, nullptr);
        EXPECT_EQ(wert->seite, letzte);
        EXPECT_NEAR(wert->x + f.Breite(wert->text, 10), 150.0, 1e-6); // right-aligned
        const auto *genauigkeit = TextMit(f, QStringLiteral("Genauigkeit ±0,05 % (1234 Elemente)"));
        ASSERT_NE(genauigkeit, nullptr);
        EXPECT_GT(genauigkeit->y, wert->y);
        // The picture below the accuracy line and above the bottom margin, on the same page.
        const auto *s = TextMit(f, QStringLiteral("S"));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->seite, letzte);
        EXPECT_GT(s->y, genauigkeit->y);
        EXPECT_LT(s->y, 277.0);
        // The colour map, its two large elements cut into smooth cells, and the bar's 64 steps.
        EXPECT_GT(std::count_if(f.ablauf().begin(), f.ablauf().end(),
                                [](const QString &a) { return a.startsWith(u"Polygon"); }),
                  2 * 4 + 64);
    }
}

// Every text of the page stays within the margins: a long note wraps onto further lines, whole.
TEST(ErweiterteDruckseite, LongNotesWrapWithinTheMargins)
{
    ErweiterteWerte w = RechteckWerte(20, 10);
    w.meldung = QStringLiteral(
        "Der Querschnitt besteht aus getrennten Teilen: It ist die Summe der Teile; "
        "Schubmittelpunkt und Wölbwiderstand sind für getrennte Teile nicht definiert. Die "
        "Netzverfeinerung wurde bei 200000 Elementen begrenzt; geschätzter Fehler von It: 0,495 "
        "%.");
    Projektzustand p = Projekt();
    p.Seitenzahl = 1;
    SkriptDialog d;
    d.drucker = [](Druckauftrag &) { return true; };
    Protokollflaeche f;
    Drucken(p, 4, d, &f, &w);
    QStringList hinweis;
    for (const auto &t : f.texte()) {
        EXPECT_GE(t.x, 20.0 - 1e-6) << t.text.toStdString();
        EXPECT_LE(t.x + f.Breite(t.text, t.groesse, t.fett), 180.0 + 1e-6) << t.text.toStdString();
        if (w.meldung.contains(t.text) && t.text.size() > 20) {
            hinweis << t.text;
        }
    }
    EXPECT_GE(hinweis.size(), 2);
    EXPECT_EQ(hinweis.join(u' '), w.meldung);
}

TEST(ErweiterteDruckseite, TypeTPrintsTheNoteInstead)
{
    Projektzustand p = Projekt();
    p.Typ = QStringLiteral("T");
    p.Seitenzahl = 1;
    ErweiterteWerte keine;
    keine.meldung = QStringLiteral("Erweiterte Werte gibt es für die Typen „P“ und „A“.");
    SkriptDialog d;
    d.drucker = [](Druckauftrag &) { return true; };
    Protokollflaeche f;
    Drucken(p, 4, d, &f, &keine);
    EXPECT_TRUE(d.meldungen.isEmpty());
    ASSERT_NE(TextMit(f, QStringLiteral("Erweiterte Querschnittswerte")), nullptr);
    const auto *hinweis = TextMit(f, keine.meldung);
    ASSERT_NE(hinweis, nullptr);
    EXPECT_EQ(TextMit(f, QStringLiteral("Größe")), nullptr);
    EXPECT_TRUE(std::none_of(f.ablauf().begin(), f.ablauf().end(),
                             [](const QString &a) { return a.startsWith(u"Polygon"); }));
    EXPECT_EQ(Seitenlabel(f), QStringList{QStringLiteral("- A 1 - @1")});
}

} // namespace
