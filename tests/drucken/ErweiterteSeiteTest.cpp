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
              QStringLiteral("Wpl,y zpl Wpl,z ypl Wpl,1 Wpl,2 αpl,y αpl,z It Wt Iw yM zM Ay Az"));
    EXPECT_EQ(zeilen[0].wertText(), QStringLiteral("500"));
    EXPECT_EQ(zeilen[0].einheit, QStringLiteral("cm³"));
    EXPECT_EQ(zeilen[0].vorlesetext(), QStringLiteral("Wpl,y = 500 cm³"));
    EXPECT_EQ(zeilen[6].einheit, QString());
    EXPECT_EQ(zeilen[6].vorlesetext(), QStringLiteral("αpl,y = 1,5"));
    EXPECT_EQ(zeilen[8].wertText(), QStringLiteral("4573,63")); // It, six digits
    EXPECT_EQ(zeilen[8].einheit, QStringLiteral("cm⁴"));
    EXPECT_EQ(zeilen[10].wertText(), QStringLiteral("125900"));
    EXPECT_EQ(zeilen[10].einheit, QStringLiteral("cm⁶"));
    // The estimated errors beside Wt and Iw; the shear areas in length squared.
    EXPECT_EQ(zeilen[9].fehlerText(), QStringLiteral("±0,12 %"));
    EXPECT_EQ(zeilen[9].vorlesetext(), QStringLiteral("Wt = 491,8 cm³ ±0,12 %"));
    EXPECT_EQ(zeilen[10].fehlerText(), QStringLiteral("±0,03 %"));
    EXPECT_EQ(zeilen[8].fehlerText(), QString());
    ErweiterteZeile klein;
    klein.fehler = 1.3e-6;
    EXPECT_EQ(klein.fehlerText(), QStringLiteral("< 0,001 %"));
    EXPECT_EQ(zeilen[14].wertText(), QStringLiteral("166,667"));
    EXPECT_EQ(zeilen[14].einheit, QStringLiteral("cm²"));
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
    EXPECT_EQ(plastisch[13].wertText(), QStringLiteral("–"));
    // Separate parts: no shear functions, no shear areas.
    ErweiterteWerte getrennt = w;
    getrennt.schub = false;
    EXPECT_EQ(ErweiterteZeilen(getrennt, QStringLiteral("cm"))[14].vorlesetext(),
              QStringLiteral("Az nicht definiert"));
    EXPECT_EQ(Genauigkeitszeile(ohneNetz), QString());
    ErweiterteWerte einNetz = w;
    einNetz.geschaetzt = false;
    EXPECT_EQ(Genauigkeitszeile(einNetz),
              QStringLiteral("Genauigkeit nicht geschätzt (1234 Elemente)"));

    EXPECT_TRUE(ErweiterteZeilen(ErweiterteWerte{}, QStringLiteral("cm")).empty());
    EXPECT_EQ(Genauigkeitszeile(ErweiterteWerte{}), QString());
}

// Positions show the digits the input carries: the noise of single precision below five digits of
// the section's size is gone, a real offset stays.
TEST(ErweiterteTabelle, PositionsWithoutSinglePrecisionNoise)
{
    ErweiterteWerte ipe; // IPE 300 in cm: size sqrt(12 I1 / A) = 43 cm, steps of 0,001 cm
    ipe.A = 53.82;
    ipe.I1 = 8357.7;
    ipe.I2 = 603.8;
    const struct {
        double wert, gezeigt;
    } faelle[] = {
        {14.99990, 15.0}, {14.99951, 15.0}, {7.5, 7.5}, {-0.00002, 0.0}, {14.987, 14.987}};
    for (const auto &f : faelle) {
        EXPECT_DOUBLE_EQ(Lagewert(f.wert, ipe), f.gezeigt) << f.wert;
    }
    ipe.zM = 14.9999;
    ipe.gueltig = true;
    EXPECT_EQ(ErweiterteZeilen(ipe, QStringLiteral("cm"))[12].wertText(), QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(Lagewert(14.9999, ErweiterteWerte{}), 14.9999); // no size: as it is
}

TEST(ErweiterteTabelle, CopyTextIsTabSeparatedWithUndefinedValuesAndNotes)
{
    ErweiterteWerte w = RechteckWerte(20, 10);
    w.Iw.reset();
    w.yM.reset();
    w.zM.reset();
    w.meldung = QStringLiteral("Getrennte Teile: Iw und Schubmittelpunkt nicht definiert.");
    const QStringList zeilen = ErweiterteTabellentext(w, QStringLiteral("mm")).split(u'\n');
    ASSERT_EQ(zeilen.size(), 19); // heading, 15 rows, accuracy, note, and the final line end
    EXPECT_EQ(zeilen[0], QStringLiteral("Größe\tSymbol\tWert\tEinheit\tFehler\tOrt (y; z)"));
    EXPECT_EQ(zeilen[1], QStringLiteral("Plastisches Widerstandsmoment um y\tWpl,y\t500\tmm³\t\t"));
    EXPECT_EQ(zeilen[7], QStringLiteral("Plastischer Formbeiwert für y\tαpl,y\t1,5\t\t\t"));
    EXPECT_EQ(zeilen[11], QStringLiteral("Wölbwiderstand\tIw\t–\tmm⁶\t±0,03 %\t"));
    EXPECT_EQ(zeilen[16], QStringLiteral("Genauigkeit ±0,05 % (1234 Elemente)"));
    EXPECT_EQ(zeilen[17], w.meldung);
    EXPECT_EQ(zeilen[18], QString());

    // With the stresses of loads, their largest values with units, places and error.
    Knotenspannungen s;
    s.gueltig = true;
    s.tauMax = {0.75, {10, 5}};
    s.sigmaMax = {-0.25, {0, 0}};
    s.sigmaVMax = {1.3, {10, 5}};
    const QStringList mit =
        ErweiterteTabellentext(w, QStringLiteral("cm"), {&s, QStringLiteral("kN")}).split(u'\n');
    ASSERT_EQ(mit.size(), 22);
    EXPECT_EQ(mit[16], QStringLiteral("Größte Schubspannung\tτmax\t0,75\tkN/cm²\t±0,4 %\t10; 5"));
    EXPECT_EQ(mit[17], QStringLiteral("Größte Normalspannung\t|σ|max\t0,25\tkN/cm²\t\t0; 0"));
    EXPECT_EQ(mit[18], QStringLiteral("Größte Vergleichsspannung\tσv,max\t1,3\tkN/cm²\t\t10; 5"));
    // A place on an axis reads 0, not a rounding residue.
    ErweiterteZeile nahe;
    nahe.ort = Punkt2{3.91e-5, -12.345678};
    EXPECT_EQ(nahe.ortText(), QStringLiteral("0; -12,35"));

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
        const auto *wert = TextMit(f, QStringLiteral("125\u2009900"));
        ASSERT_NE(wert, nullptr);
        EXPECT_EQ(wert->seite, letzte);
        EXPECT_NEAR(wert->x + f.Breite(wert->text, 10), 140.0, 1e-6); // right-aligned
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

// The page states the loads it shows the stresses of, the largest stresses with their places
// and the picture of the equivalent stress, all within the margins; without loads the picture is
// the torsion stress of a unit torque.
TEST(ErweiterteDruckseite, LoadsLargestStressesWithPlacesAndEquivalentStressPicture)
{
    const ErweiterteWerte w = RechteckWerte(20, 10);
    Schnittgroessen lasten;
    lasten.N = -50;
    lasten.Vz = 100;
    lasten.Mt = 2.5;
    Projektzustand p = Projekt();
    p.Seitenzahl = 1;
    SkriptDialog d;
    d.drucker = [](Druckauftrag &) { return true; };
    Protokollflaeche f;
    Drucken(p, 4, d, &f, &w, &lasten);
    ASSERT_TRUE(d.meldungen.isEmpty()) << d.meldungen.join(u'|').toStdString();
    QStringList texte;
    for (const auto &t : f.texte()) {
        texte << t.text;
        EXPECT_GE(t.x, 20.0 - 1e-6) << t.text.toStdString();
        EXPECT_LE(t.x + f.Breite(t.text, t.groesse, t.fett), 180.0 + 1e-6) << t.text.toStdString();
    }
    const QString alle = texte.join(u' ');
    EXPECT_TRUE(alle.contains(QStringLiteral(
        "Lasten: N = -50 kN, My = 0 kNcm, Mz = 0 kNcm, Vy = 0 kN, Vz = 100 kN, Mt = 2,5 kNcm; "
        "Querdehnzahl ν = 0,3")))
        << alle.toStdString();
    for (const char *text : {"Fehler", "±0,12 %", "τmax", "|σ|max", "σv,max", "Az", "166,667",
                             "σv = √(σ² + 3τ²)", "in kN/cm²"}) {
        EXPECT_TRUE(texte.contains(QString::fromUtf8(text))) << text;
    }
    // The place of each largest stress on the line below its row, under the symbol.
    const auto *tau = TextMit(f, QStringLiteral("τmax"));
    ASSERT_NE(tau, nullptr);
    const auto it = std::find_if(f.texte().begin(), f.texte().end(), [&](const auto &t) {
        return t.text.startsWith(QStringLiteral("Ort (y; z): ")) && t.y > tau->y;
    });
    ASSERT_NE(it, f.texte().end());
    EXPECT_DOUBLE_EQ(it->x, tau->x);
    EXPECT_TRUE(it->text.endsWith(QStringLiteral("; 5"))) << it->text.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("τ bei Mt = 1")));

    Protokollflaeche ohne;
    Drucken(p, 4, d, &ohne, &w, nullptr);
    EXPECT_NE(TextMit(ohne, QStringLiteral("τ bei Mt = 1")), nullptr);
    EXPECT_EQ(TextMit(ohne, QStringLiteral("σv = √(σ² + 3τ²)")), nullptr);
}

// A re-entrant corner's band: the page names the corner left out of tau_max and says that
// sigmaV there took the tau of the node outside.
TEST(ErweiterteDruckseite, NamesTheCornersLeftOut)
{
    ErweiterteWerte w = RechteckWerte(20, 10);
    w.eckbereiche = {{{10, 5}, 1, true, 4}};
    w.eckeDesKnotens.assign(w.netz.knoten.size(), -1);
    w.eckennah[6] = 1; // the node (10; 5)
    w.eckeDesKnotens[6] = 0;
    Schnittgroessen lasten;
    lasten.Mt = 1;
    Projektzustand p = Projekt();
    p.Seitenzahl = 1;
    SkriptDialog d;
    d.drucker = [](Druckauftrag &) { return true; };
    Protokollflaeche f;
    Drucken(p, 4, d, &f, &w, &lasten);
    QStringList texte;
    for (const auto &t : f.texte()) {
        texte << t.text;
    }
    const QString alle = texte.join(u' ');
    EXPECT_TRUE(alle.contains(QStringLiteral("Ausgelassen: τmax ohne die Knoten nahe den Ecken "
                                             "(10; 5), an denen τ mit dem Netz ohne Grenze "
                                             "wächst; σv dort mit dem exakten σ und τ vom "
                                             "nächsten Knoten außerhalb.")))
        << alle.toStdString();
}

} // namespace
