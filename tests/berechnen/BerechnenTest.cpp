// The calculation command: order of its steps, refusal, stops and what the window is shown.
#include "Berechnen.h"
#include "Anzeige.h"
#include "Ergebnisraster.h"
#include "SkriptDialog.h"
#include "Vorgaben.h"
#include "Zustaende.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Records each hook; Zeichnen notes the drawing codes it sees.
class Aufzeichnung final : public Anzeige {
  public:
    // Keeps a reference to the state, not a copy, so Zeichnen reports the fields as Berechnen has
    // set them at that moment; the state must outlive the recorder.
    explicit Aufzeichnung(const Projektzustand &zustand) : p(zustand) {}
    // Hook names in call order; the tests compare the whole list, so an extra, missing or
    // reordered hook fails.
    QStringList aufrufe;
    // Last grid passed to ErgebnisTabelle; if that hook never runs it keeps its default empty
    // cells, so the empty-cell checks hold either way.
    Ergebnisraster raster;
    QString erlaeuterung;

    void BildLoeschen() override { aufrufe << QStringLiteral("BildLoeschen"); }
    void EingabeTabelle() override { aufrufe << QStringLiteral("EingabeTabelle"); }
    void Erlaeuterungen(const QString &text) override
    {
        erlaeuterung = text;
        aufrufe << QStringLiteral("Erlaeuterungen");
    }
    void ErgebnisTabelle(const Ergebnisraster &r) override
    {
        raster = r;
        aufrufe << QStringLiteral("ErgebnisTabelle");
    }
    // In StepsPerType this entry reads "Zeichnen -1 1" although the test set Ausgabeziel to 1
    // beforehand and finds it 0 afterwards, so Berechnen sets both fields for the drawing and
    // resets them after it.
    void Zeichnen() override
    {
        aufrufe << QStringLiteral("Zeichnen %1 %2").arg(p.Ausgabeziel).arg(p.MitSpannungen);
    }

  private:
    const Projektzustand &p;
};

// Typ is set before Vorgaben so the defaults fit the type; Start("A") later yields the 25-point
// rounded outline.
Projektzustand Start(const char *typ)
{
    Projektzustand p;
    Programmstart(p, QStringLiteral("/opt/vilo"));
    p.Typ = QString::fromLatin1(typ);
    Vorgaben(p);
    return p;
}

class BerechnenTest : public testing::Test {
  protected:
    // The C locale makes the grid print a point as the decimal separator, as in "31.71".
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(BerechnenTest, StepsPerType)
{
    struct Fall {
        const char *typ;
        QStringList aufrufe;
    };
    const QStringList ohneBild{QStringLiteral("EingabeTabelle"), QStringLiteral("Erlaeuterungen"),
                               QStringLiteral("ErgebnisTabelle")};
    const Fall faelle[] = {
        {"T", ohneBild}, // no drawing: the picture keeps what it showed
        {"P", ohneBild + QStringList{QStringLiteral("Zeichnen -1 1")}},
        {"A", ohneBild + QStringList{QStringLiteral("Zeichnen -1 1")}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.typ);
        Projektzustand p = Start(f.typ);
        // Set beforehand so the check below shows that Berechnen clears it.
        p.DateiGeladen = true;
        p.Ausgabeziel = 1;
        SkriptDialog dialog;
        Aufzeichnung anzeige(p);
        EXPECT_TRUE(Berechnen(p, dialog, anzeige));
        EXPECT_TRUE(dialog.meldungen.isEmpty());
        EXPECT_EQ(anzeige.aufrufe, f.aufrufe);
        EXPECT_FALSE(p.DateiGeladen);
        EXPECT_FALSE(p.Berechnet); // only the button sets it
        if (p.Typ != u"T") {
            EXPECT_EQ(p.Ausgabeziel, 0);
            EXPECT_EQ(p.MitSpannungen, 0);
        }
        // Row 0, column 2 is the area value cell, filled for every type.
        EXPECT_FALSE(anzeige.raster.text[0][2].isEmpty());
        EXPECT_TRUE(anzeige.erlaeuterung.startsWith(QStringLiteral("Erläuterungen: ")));
    }
    // The default rounded outline reaches the results grid.
    Projektzustand p = Start("A");
    SkriptDialog dialog;
    Aufzeichnung anzeige(p);
    Berechnen(p, dialog, anzeige);
    EXPECT_EQ(p.n, 25);
    // The value cell of row 3 holds the principal axis angle phi of the rounded outline.
    EXPECT_EQ(anzeige.raster.text[3][2], QStringLiteral("31.71"));
}

TEST_F(BerechnenTest, EmptyProjectIsRefused)
{
    Projektzustand p = Start("P");
    p.n = 0;
    p.nE = 0;
    p.DateiGeladen = true;
    SkriptDialog dialog;
    Aufzeichnung anzeige(p);
    // With no points and no corners the button refuses before any display hook runs, yet it still
    // clears DateiGeladen and sets Berechnet.
    EXPECT_FALSE(BerechnenKnopf(p, dialog, anzeige));
    EXPECT_EQ(dialog.meldungen,
              QStringList{QStringLiteral("Vor der Berechnung sind Daten einzugeben!")});
    EXPECT_TRUE(anzeige.aufrufe.isEmpty());
    EXPECT_FALSE(p.DateiGeladen);
    EXPECT_TRUE(p.Berechnet); // the button sets it also after a refusal
}

// After a stop neither the grid nor the picture shows a value of the calculation before.
TEST_F(BerechnenTest, StopShowsNoStaleResults)
{
    struct Fall {
        const char *name;
        Projektzustand p;
        QString meldung;
    };
    // Three ways to stop: point 3 moved to (40, 0) stops on the area message, gamma 0.5 makes the
    // rounded outline pass the point limit, and type X stops without any message.
    Projektzustand linie = Start("P");
    linie.y[3] = 40;
    linie.z[3] = 0;
    Projektzustand grenze = Start("A");
    grenze.gamma = 0.5f;
    Projektzustand typ = Start("P");
    typ.Typ = QStringLiteral("X");
    const Fall faelle[] = {
        {"area", linie, QStringLiteral("Fläche A < 1e-5, Korrektur der Koordinaten!")},
        {"point limit", grenze, QStringLiteral("Fehler: nmax > 200, Winkel gamma vergrößern!")},
        {"unknown type", typ, QString()},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // The results of a calculation of the default triangle stand in the state.
        Projektzustand vorher = Start("P");
        // The same dialog serves both runs, so the first run must add no message for the exact
        // comparison below to hold.
        SkriptDialog dialog;
        {
            Aufzeichnung anzeige(vorher);
            ASSERT_TRUE(Berechnen(vorher, dialog, anzeige));
        }
        Projektzustand p = f.p;
        // The earlier results and flags are copied into the failing state, so a stop that left
        // them in place would show in the grid.
        p.A = vorher.A;
        p.Iy = vorher.Iy;
        p.I1 = vorher.I1;
        p.sigo = vorher.sigo;
        p.Ergebnisse = vorher.Ergebnisse;
        Aufzeichnung anzeige(p);
        EXPECT_FALSE(BerechnenKnopf(p, dialog, anzeige));
        EXPECT_EQ(dialog.meldungen, f.meldung.isEmpty() ? QStringList{} : QStringList{f.meldung});
        // The picture is cleared as the last step, after the grid is shown.
        EXPECT_EQ(anzeige.aufrufe.last(), QStringLiteral("BildLoeschen"));
        EXPECT_FALSE(anzeige.aufrufe.join(u' ').contains(QStringLiteral("Zeichnen")));
        for (const auto &zeile : anzeige.raster.text) {
            EXPECT_EQ(zeile[2], QString());
            EXPECT_EQ(zeile[3], QString());
        }
        EXPECT_EQ(p.Ergebnisse, 0U);
        EXPECT_TRUE(p.Berechnet);
        EXPECT_EQ(p.Ausgabeziel, 0);
        EXPECT_EQ(p.MitSpannungen, 0);
    }
}

TEST_F(BerechnenTest, TypeChangeShowsOnlyTheNewTypesResults)
{
    Projektzustand p = Start("P");
    SkriptDialog dialog;
    Aufzeichnung anzeige(p);
    ASSERT_TRUE(Berechnen(p, dialog, anzeige));
    // A composite section without area leaves zs, Iy and the rest uncomputed.
    p.Typ = QStringLiteral("T");
    Vorgaben(p);
    // A part without width gives area 0, printed as "0.0000", while the rows after it stay blank.
    p.b[1] = 0;
    ASSERT_TRUE(Berechnen(p, dialog, anzeige));
    EXPECT_EQ(anzeige.raster.text[0][2], QStringLiteral("0.0000"));
    for (std::size_t zeile = 1; zeile < 6; ++zeile) {
        EXPECT_EQ(anzeige.raster.text[zeile][2], QString()) << zeile;
        EXPECT_EQ(anzeige.raster.text[zeile][3], QString()) << zeile;
    }
}

TEST_F(BerechnenTest, CountOutsideTheArraysIsRefusedWithAMessage)
{
    Projektzustand p = Start("T");
    // 300 lies beyond the arrays; the refusal names the count and marks no result.
    p.n = 300;
    SkriptDialog dialog;
    Aufzeichnung anzeige(p);
    EXPECT_FALSE(Berechnen(p, dialog, anzeige));
    ASSERT_EQ(dialog.meldungen.size(), 1);
    EXPECT_TRUE(dialog.meldungen[0].startsWith(QStringLiteral("Fehler: Anzahl n = 300")));
    EXPECT_EQ(p.Ergebnisse, 0U);
}

} // namespace
