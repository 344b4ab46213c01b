// Default project, new project and the state at program start.
#include "Vorgaben.h"
#include "Anzeige.h"
#include "Zustaende.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Aufzeichnung records the display calls as names in the order they arrive, so a test can check
// which of the two calls Neu makes and in what order.
class Aufzeichnung final : public Anzeige {
  public:
    QStringList aufrufe;
    void BildLoeschen() override { aufrufe << QStringLiteral("BildLoeschen"); }
    void EingabeLeeren() override { aufrufe << QStringLiteral("EingabeLeeren"); }
};

TEST(Vorgaben, ProgramStartGivesTheDefaultTriangle)
{
    Projektzustand p;
    p.N = 5; // a load survives the defaults
    Programmstart(p, QStringLiteral("/opt/vilo"));
    EXPECT_EQ(p.Typ, QStringLiteral("P"));
    EXPECT_EQ(p.n, 3);
    const std::pair<float, float> punkte[] = {{0, 0}, {20, 0}, {10, 10}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p.y[i + 1], punkte[i].first);
        EXPECT_EQ(p.z[i + 1], punkte[i].second);
    }
    EXPECT_EQ(p.Projekt, QStringLiteral("Test"));
    EXPECT_EQ(p.Position, QStringLiteral("1"));
    EXPECT_EQ(p.EinheitLaenge, QStringLiteral("cm"));
    EXPECT_EQ(p.EinheitKraft, QStringLiteral("kN"));
    // The expected file is the start path followed by "...", written with the platform's
    // separators, as QDir::toNativeSeparators gives them.
    EXPECT_EQ(p.Datei, QDir::toNativeSeparators(QStringLiteral("/opt/vilo/...")));
    EXPECT_EQ(p.Toleranz, 0.001f);
    EXPECT_EQ(p.N, 5);
    EXPECT_TRUE(p.Hauptachsen);
    EXPECT_FALSE(p.Sonderzeichen);
    EXPECT_FALSE(p.Berechnet);
    EXPECT_FALSE(p.DateiGeladen);
    EXPECT_EQ(p.Ausgabeziel, 0);
    EXPECT_EQ(p.MitSpannungen, 0);
    EXPECT_EQ(p.Pfad, QStringLiteral("/opt/vilo"));
    EXPECT_EQ(p.Anfangsseite, 1);
    EXPECT_EQ(p.Anhangbezeichnung, QStringLiteral("A"));
    EXPECT_EQ(p.Ergebnisse, 0U);
}

TEST(Vorgaben, DefaultsOfEachType)
{
    Projektzustand p;
    p.Typ = QStringLiteral("T");
    Vorgaben(p);
    EXPECT_EQ(p.n, 1);
    EXPECT_EQ(p.Profil[1], 1);
    EXPECT_EQ(p.b[1], 12);
    EXPECT_EQ(p.h[1], 24);
    EXPECT_EQ(p.zS[1], 12);
    // Compared as double, so the test pins the exact float the default stores for 0.24, not just a
    // value close to it.
    EXPECT_EQ(static_cast<double>(p.hG), 0.23999999463558197);

    p.Typ = QStringLiteral("A");
    p.n = 25;
    Vorgaben(p);
    EXPECT_EQ(p.n, 25); // n of type A is the generated outline's, not an input
    EXPECT_EQ(p.nE, 3);
    EXPECT_EQ(p.gamma, 10);
    EXPECT_EQ(p.beta[0], -90);
    const Ecke ecken[] = {{1, 90, 10}, {2, 135, 14.142f}, {0, 135, 10}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(p.r[k + 1], ecken[k].r);
        EXPECT_EQ(p.alfa[k + 1], ecken[k].alfa);
        EXPECT_EQ(p.l[k + 1], ecken[k].l);
    }
    // The same exact pin for the float nearest 14.142, the length of the second edge.
    EXPECT_EQ(static_cast<double>(p.l[2]), 14.142000198364258);
}

TEST(Vorgaben, TypeChangeAndBackRestoresTheDefaultsButKeepsLoadsAndResults)
{
    Projektzustand p;
    Programmstart(p, QStringLiteral("/opt/vilo"));
    // Inputs, header, unit, the calculated flag, a load, a result value and its mark are all
    // changed before switching to T and back to P; the switch restores the defaults, keeps My and
    // Iy, and clears only the marks.
    p.y[2] = 33;
    p.Projekt = QStringLiteral("Brücke");
    p.EinheitLaenge = QStringLiteral("m");
    p.Berechnet = true;
    p.My = 12;
    p.Iy = 99;
    p.Ergebnisse = ErgIy;
    p.Typ = QStringLiteral("T");
    Vorgaben(p);
    p.Typ = QStringLiteral("P");
    Vorgaben(p);
    EXPECT_EQ(p.y[2], 20);
    EXPECT_EQ(p.Projekt, QStringLiteral("Test"));
    EXPECT_EQ(p.EinheitLaenge, QStringLiteral("cm"));
    EXPECT_FALSE(p.Berechnet);
    EXPECT_EQ(p.My, 12);
    EXPECT_EQ(p.Iy, 99);
    EXPECT_EQ(p.Ergebnisse, 0U); // kept, but no longer the current project's result
}

TEST(Neu, ClearsLoadsResultsAndInputsOfTheCurrentCounts)
{
    Projektzustand p;
    Programmstart(p, QStringLiteral("/opt/vilo"));
    p.Projekt = QStringLiteral("Halle 3");
    p.N = 1;
    p.My = 2;
    p.Mz = 3;
    p.A = 4;
    p.I1 = 5;
    p.Wo = 6;
    p.sigu = 7;
    p.nE = 2;
    p.r[2] = 3;
    p.l[3] = 8; // beyond nE: not an input of the project
    p.Ergebnisse = ErgA | ErgI1;
    Aufzeichnung anzeige;
    Neu(p, anzeige);
    // The picture is cleared first, then the input is emptied.
    EXPECT_EQ(anzeige.aufrufe,
              (QStringList{QStringLiteral("BildLoeschen"), QStringLiteral("EingabeLeeren")}));
    EXPECT_EQ(p.n, 1);
    EXPECT_EQ(p.nE, 1);
    EXPECT_EQ(p.y[2], 0);
    EXPECT_EQ(p.z[3], 0);
    EXPECT_EQ(p.r[2], 0);
    // nE was 2 when Neu ran, so r[2] is cleared while l[3], beyond that count, keeps its 8.
    EXPECT_EQ(p.l[3], 8);
    for (const float wert : {p.N, p.My, p.Mz, p.A, p.I1, p.Wo, p.sigu}) {
        EXPECT_EQ(wert, 0);
    }
    EXPECT_EQ(p.Ergebnisse, 0U);
    EXPECT_EQ(p.Typ, QStringLiteral("P"));
    EXPECT_EQ(p.Projekt, QStringLiteral("Halle 3"));
}

TEST(Neu, CountsFromADamagedFileStayInsideTheArrays)
{
    Projektzustand p;
    // n is the largest qint16 value and nE is negative, both outside the arrays; Neu still ends
    // with both at 1.
    p.n = 32767;
    p.nE = -5;
    Aufzeichnung anzeige;
    Neu(p, anzeige);
    EXPECT_EQ(p.n, 1);
    EXPECT_EQ(p.nE, 1);
}

TEST(NurVorgaben, DefaultsOrEmptyRowsButNoEntryOfTheUser)
{
    for (const char *typ : {"T", "P", "A"}) {
        SCOPED_TRACE(typ);
        Projektzustand p;
        p.Typ = QString::fromLatin1(typ);
        Vorgaben(p);
        p.N = 10; // loads and header fields are not the table
        p.EinheitLaenge = QStringLiteral("mm");
        p.l[7] = 3; // beyond the rows
        EXPECT_TRUE(NurVorgaben(p));

        Projektzustand geaendert = p;
        (p.Typ == u"T" ? geaendert.zS : p.Typ == u"P" ? geaendert.z : geaendert.alfa)[1] += 1;
        EXPECT_FALSE(NurVorgaben(geaendert));

        Projektzustand laenger = p;
        // For A the row count is nE, since n there is the generated outline's point count; for T
        // and P it is n.
        ++(p.Typ == u"A" ? laenger.nE : laenger.n);
        EXPECT_FALSE(NurVorgaben(laenger));

        Aufzeichnung anzeige;
        Neu(p, anzeige);
        // With Profil[1] at 1, NurVorgaben also accepts the emptied rows Neu leaves.
        p.Profil[1] = 1;
        EXPECT_TRUE(NurVorgaben(p));
    }
}

} // namespace
