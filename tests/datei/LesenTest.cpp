// Reading project files of both formats from their bytes.
#include "Hilfen.h"
#include "ProjektLesen.h"

#include <gtest/gtest.h>

namespace {

// The five header lines of the current format: version, project, position, force unit, length
// unit.
const QByteArray Kopf = Zeilen({"5.11", "Test", "1", "kN", "cm"});

// A type "P" file with one point whose y is given as the text of a field.
QByteArray EinPunkt(const char *y)
{
    return Kopf + Zeilen({" 1"}) + QByteArray(y) + " 0\r\n" + Zeilen({" 0", " 0", " 0"});
}

} // namespace

TEST(Lesen, BeispielDateiMitSchliessendemPunkt)
{
    const QByteArray datei = Kopf
                             + Zeilen({" 3", " 0             0", " 20            0",
                                       " 10            10", " 0", " 0", " 0"});
    Projektzustand p;
    // Results are preset so the test can show that reading drops them.
    p.Ergebnisse = ErgA | ErgIy;
    // The type comes from the argument, not from the bytes, and false selects the current format.
    const Leseergebnis ergebnis = ProjektLesen(p, datei, u'P', false);
    ASSERT_TRUE(ergebnis.ok) << ergebnis.fehler.toStdString();
    EXPECT_EQ(p.Typ, QStringLiteral("P"));
    EXPECT_EQ(p.Projekt, QStringLiteral("Test"));
    EXPECT_EQ(p.Position, QStringLiteral("1"));
    EXPECT_EQ(p.EinheitKraft, QStringLiteral("kN"));
    EXPECT_EQ(p.EinheitLaenge, QStringLiteral("cm"));
    ASSERT_EQ(p.n, 3);
    EXPECT_EQ(p.y[2], 20.0F);
    EXPECT_EQ(p.z[3], 10.0F);
    // Rows past the count are 0 after reading.
    EXPECT_EQ(p.y[4], 0.0F);
    EXPECT_EQ(p.z[4], 0.0F);
    // The results of the previous project are not this project's.
    EXPECT_EQ(p.Ergebnisse, 0U);
}

TEST(Lesen, ZahlformenDesSchreibersUndVonHand)
{
    const struct {
        const char *feld;
        float wert;
    } faelle[] = {
        {" 3", 3.0F},
        {" .24", 0.24F},
        {"-.5", -0.5F},
        {" 1E-05", 1e-5F},
        {" 1.234568E+07", 1.234568e7F},
        {"-1.5E+38", -1.5e38F},
        {"+7", 7.0F},
        {"2.", 2.0F},
        {"1d3", 1000.0F},
        {"\t 0.1", 0.1F},
        {"1e-60", 0.0F},
        {"14.142", 14.142F},
    };
    for (const auto &fall : faelle) {
        Projektzustand p;
        const Leseergebnis ergebnis = ProjektLesen(p, EinPunkt(fall.feld), u'P', false);
        EXPECT_TRUE(ergebnis.ok) << fall.feld << ": " << ergebnis.fehler.toStdString();
        EXPECT_EQ(p.y[1], fall.wert) << fall.feld;
    }
}

TEST(Lesen, AndereAbstaendeUndMehrereZahlenJeZeile)
{
    // The numbers of the triangle retyped: several per line, commas, LF only, no final line end.
    const QByteArray datei = "5.11\nTest\n1\nkN\ncm\n3 0 0\n  20,0\r\n\r\n10   10 0, 0 ,\n7";
    Projektzustand p;
    const Leseergebnis ergebnis = ProjektLesen(p, datei, u'P', false);
    ASSERT_TRUE(ergebnis.ok) << ergebnis.fehler.toStdString();
    EXPECT_EQ(p.n, 3);
    EXPECT_EQ(p.y[2], 20.0F);
    EXPECT_EQ(p.y[3], 10.0F);
    EXPECT_EQ(p.z[3], 10.0F);
    EXPECT_EQ(p.My, 0.0F);
    EXPECT_EQ(p.Mz, 7.0F);
}

TEST(Lesen, TexteEndenAmKommaOderInAnfuehrungszeichen)
{
    Projektzustand p;
    const QByteArray datei =
        Zeilen({"5.11", "  \"Halle 3, Achse B\"  ", "Pos 2 ", "kN,cm", " 0", " 0", " 0", " 0"});
    const Leseergebnis ergebnis = ProjektLesen(p, datei, u'P', false);
    ASSERT_TRUE(ergebnis.ok) << ergebnis.fehler.toStdString();
    EXPECT_EQ(p.Projekt, QStringLiteral("Halle 3, Achse B"));
    EXPECT_EQ(p.Position, QStringLiteral("Pos 2 "));
    EXPECT_EQ(p.EinheitKraft, QStringLiteral("kN"));
    EXPECT_EQ(p.EinheitLaenge, QStringLiteral("cm"));
    EXPECT_EQ(p.n, 0);

    // Unquoted, a comma ends the text and the fields after it shift.
    Projektzustand q;
    // Shifted, "1" becomes the force unit and "kN" the length unit, then the count is missing. The
    // failing result is ignored because only the texts are checked.
    ProjektLesen(q, Zeilen({"5.11", "Halle 3, Achse B", "1", "kN"}), u'T', false);
    EXPECT_EQ(q.Projekt, QStringLiteral("Halle 3"));
    EXPECT_EQ(q.Position, QStringLiteral("Achse B"));
    EXPECT_EQ(q.EinheitKraft, QStringLiteral("1"));

    // Umlauts are single Windows-1252 bytes.
    Projektzustand u;
    // The literal is split because a hex escape would take the following letters c and e as
    // further hex digits.
    const char *bruecke = "Br\xFC"
                          "cke \xDC"
                          "berbau";
    // Type 'X' with only a header: the result is ignored and only the texts are checked.
    ProjektLesen(u, Zeilen({"5.11", bruecke, "Ma\xDF", "kN", "cm"}), u'X', false);
    EXPECT_EQ(u.Projekt, QStringLiteral("Brücke Überbau"));
    EXPECT_EQ(u.Position, QStringLiteral("Maß"));
}

TEST(Lesen, TypTLaesstMzStehenTypAMitStartwinkel)
{
    Projektzustand t;
    t.Mz = 5;
    const Leseergebnis et = ProjektLesen(
        t,
        Kopf + Zeilen({" 1", " .24", " 1             12            24            12", " 3", "-4"}),
        u'T', false);
    ASSERT_TRUE(et.ok) << et.fehler.toStdString();
    EXPECT_EQ(t.n, 1);
    EXPECT_EQ(t.hG, 0.24F);
    EXPECT_EQ(t.Profil[1], 1.0F);
    EXPECT_EQ(t.zS[1], 12.0F);
    EXPECT_EQ(t.N, 3.0F);
    EXPECT_EQ(t.My, -4.0F);
    EXPECT_EQ(t.Mz, 5.0F);

    Projektzustand a;
    a.n = 25; // the count of the generated outline is not in the file
    const Leseergebnis ea = ProjektLesen(
        a, Kopf + Zeilen({" 10", " 2", "-90", " 1 90 10", " 0 135 14.142", " 1", " 2", " 3"}), u'A',
        false);
    ASSERT_TRUE(ea.ok) << ea.fehler.toStdString();
    EXPECT_EQ(a.gamma, 10.0F);
    EXPECT_EQ(a.nE, 2);
    EXPECT_EQ(a.beta[0], -90.0F);
    EXPECT_EQ(a.alfa[2], 135.0F);
    EXPECT_EQ(a.l[2], 14.142F);
    EXPECT_EQ(a.Mz, 3.0F);
    EXPECT_EQ(a.n, 25);
}

TEST(Lesen, ZweihundertPunkteMitKopieAn201)
{
    // 200 is the largest count accepted.
    QByteArray datei = Kopf + Zeilen({" 200"});
    for (int i = 1; i <= 200; ++i) {
        datei += QByteArray::number(i) + " " + QByteArray::number(-i) + "\r\n";
    }
    datei += Zeilen({" 0", " 0", " 0"});
    Projektzustand p;
    ASSERT_TRUE(ProjektLesen(p, datei, u'P', false).ok);
    EXPECT_EQ(p.n, 200);
    EXPECT_EQ(p.y[200], 200.0F);
    // With a full count, index 201 holds the first point again.
    EXPECT_EQ(p.y[201], 1.0F);
    EXPECT_EQ(p.z[201], -1.0F);
}

// Damaged files: a message naming the line, the fields before the damage read, nothing beyond.
TEST(Lesen, BeschaedigteDateien)
{
    const struct {
        QByteArray datei;
        const char *fehler;
        qint16 n; // n afterwards; 99 was there before
    } faelle[] = {
        {Kopf + Zeilen({" 201", " 0 0"}),
         "Lesefehler in Zeile 6 (Anzahl 201 außerhalb von 0 bis 200)", 99},
        {Kopf + Zeilen({"-1"}), "Lesefehler in Zeile 6 (Anzahl -1 außerhalb von 0 bis 200)", 99},
        {Kopf + Zeilen({" 40000"}), "Lesefehler in Zeile 6 (Anzahl 40000 außerhalb von 0 bis 200)",
         99},
        {Kopf + Zeilen({" 1E999"}), "Lesefehler in Zeile 6 (Überlauf: 1E999)", 99},
        {Kopf + Zeilen({" drei"}), "Lesefehler in Zeile 6 (Anzahl erwartet statt \"drei\")", 99},
        {Kopf + Zeilen({" 2", " 1 x"}), "Lesefehler in Zeile 7 (Zahl erwartet statt \"x\")", 2},
        {Kopf + Zeilen({" 2", " 1 1.2.3"}), "Lesefehler in Zeile 7 (Zahl erwartet statt \"1.2.3\")",
         2},
        {Kopf + Zeilen({" 2", " 1 nan"}), "Lesefehler in Zeile 7 (Zahl erwartet statt \"nan\")", 2},
        {Kopf + Zeilen({" 2", " 1 inf"}), "Lesefehler in Zeile 7 (Zahl erwartet statt \"inf\")", 2},
        {Kopf + Zeilen({" 2", " 1 1E"}), "Lesefehler in Zeile 7 (Zahl erwartet statt \"1E\")", 2},
        {Kopf + Zeilen({" 2", " 1 -"}), "Lesefehler in Zeile 7 (Zahl erwartet statt \"-\")", 2},
        {Kopf + Zeilen({" 2", " 1 1E39"}), "Lesefehler in Zeile 7 (Überlauf: 1E39)", 2},
        {Kopf + Zeilen({" 2", " 1 1", ",5 5"}),
         "Lesefehler in Zeile 8 (leeres Feld statt einer Zahl)", 2},
        {Kopf + Zeilen({" 2", " 1 1", " 2 2", " 0"}),
         "Lesefehler in Zeile 10 (Dateiende vor dem Lesen aller Werte)", 2},
        {Zeilen({"5.11", "Test"}), "Lesefehler in Zeile 3 (Dateiende vor dem Lesen aller Werte)",
         99},
        {QByteArray(), "Lesefehler in Zeile 1 (Dateiende vor dem Lesen aller Werte)", 99},
    };
    for (const auto &fall : faelle) {
        Projektzustand p;
        p.n = 99;
        p.y[1] = 42;
        p.Ergebnisse = ErgA;
        const Leseergebnis ergebnis = ProjektLesen(p, fall.datei, u'P', false);
        EXPECT_FALSE(ergebnis.ok) << fall.fehler;
        EXPECT_EQ(ergebnis.fehler, QString::fromUtf8(fall.fehler));
        EXPECT_EQ(p.n, fall.n) << fall.fehler;
        // Results are dropped even when reading fails.
        EXPECT_EQ(p.Ergebnisse, 0U) << fall.fehler;
    }
}

// A type "P" file renamed to end in "T" is read as a composite section: its numbers run out.
TEST(Lesen, PolygonAlsTeilflaechenGelesen)
{
    const QByteArray datei = Kopf
                             + Zeilen({" 3", " 0             0", " 20            0",
                                       " 10            10", " 0", " 0", " 0"});
    Projektzustand p;
    const Leseergebnis ergebnis = ProjektLesen(p, datei, u'T', false);
    EXPECT_EQ(ergebnis.fehler,
              QStringLiteral("Lesefehler in Zeile 13 (Dateiende vor dem Lesen aller Werte)"));
    EXPECT_EQ(p.Typ, QStringLiteral("T"));
    EXPECT_EQ(p.n, 3);
    EXPECT_EQ(p.b[1], 20.0F);
    EXPECT_EQ(p.zS[1], 10.0F);
}

TEST(Lesen, AnzahlWirdGeradeGerundet)
{
    Projektzustand p;
    // The count 2.5 rounds to the even 2, so two corner rows are read before the loads.
    ASSERT_TRUE(
        ProjektLesen(p, Kopf + Zeilen({" 10", " 2.5", " 0", " 1 1 1", " 2 2 2", " 0", " 0", " 0"}),
                     u'A', false)
            .ok);
    EXPECT_EQ(p.nE, 2);
}

TEST(LesenAlt, Einheitenzeile)
{
    const struct {
        const char *einheiten, *kraft, *laenge;
    } faelle[] = {
        {"kNm", "kN", "m"},
        {"kNcm", "kN", "m"},
        {"t", "t", "t"},
        {"", "", ""},
    };
    for (const auto &fall : faelle) {
        Projektzustand p;
        ASSERT_TRUE(ProjektLesen(p, Zeilen({"4.0", "Alt", "2", fall.einheiten}), u'X', true).ok);
        EXPECT_EQ(p.EinheitKraft, QString::fromUtf8(fall.kraft)) << fall.einheiten;
        EXPECT_EQ(p.EinheitLaenge, QString::fromUtf8(fall.laenge)) << fall.einheiten;
    }
}

TEST(LesenAlt, TypTOhneLastenTypAMitRichtungen)
{
    Projektzustand t;
    const QByteArray altT =
        Zeilen({"4.0", "Alt", "2", "kNm", " 1", " 24", " 1 12 24 12", " 7", " 8"});
    // Old type "T" rows read like current ones, but the loads after the rows are not read.
    ASSERT_TRUE(ProjektLesen(t, altT, u'T', true).ok);
    EXPECT_EQ(t.n, 1);
    EXPECT_EQ(t.h[1], 24.0F);
    EXPECT_EQ(t.N, 0.0F); // whatever follows the rows is not read
    EXPECT_EQ(t.My, 0.0F);

    Projektzustand a;
    // Old type "A" rows carry a fourth value that goes to beta[k], so row 2 sets beta[2] to 135.
    const QByteArray altA = Zeilen({"4.0", "Alt", "2", "kNm", " 10", " 2", "-90", " 1 90 10 0",
                                    " 0 135 14.142 135", " 1", " 2", " 3"});
    ASSERT_TRUE(ProjektLesen(a, altA, u'A', true).ok);
    EXPECT_EQ(a.beta[1], 0.0F);
    EXPECT_EQ(a.beta[2], 135.0F);
    EXPECT_EQ(a.l[2], 14.142F);
    EXPECT_EQ(a.N, 1.0F);
    EXPECT_EQ(a.Mz, 3.0F);

    // The current format's type "A" rows have three values: read as old, the fields shift and
    // the end of the file comes too early.
    Projektzustand b;
    // Each row takes four values: 1 90 10 0, then 135 14.142 1 2, so the loads start at 3 and the
    // file ends early.
    EXPECT_FALSE(ProjektLesen(b,
                              Zeilen({"5.11", "x", "1", "kN", "cm", " 10", " 2", "-90", " 1 90 10",
                                      " 0 135 14.142", " 1", " 2", " 3"}),
                              u'A', true)
                     .ok);
}

TEST(Lesen, ZeilenHinterDerAnzahlSindLeer)
{
    // The previous project fills every row; the window shows at least three corners (one part,
    // three elements), so rows past a short file's count must not bring back its values.
    Projektzustand p;
    // Every row is filled with 7 to stand for a previous project's values.
    for (Reihe *reihe : {&p.y, &p.z, &p.Profil, &p.b, &p.h, &p.zS, &p.r, &p.alfa, &p.l, &p.beta}) {
        reihe->fill(7.0F);
    }
    ASSERT_TRUE(ProjektLesen(p, EinPunkt(" 5"), u'P', false).ok);
    EXPECT_EQ(p.y[1], 5.0F);
    // The check runs through index 201, the row past the largest count.
    for (std::size_t i = 2; i <= 201; ++i) {
        ASSERT_EQ(p.y[i], 0.0F) << i;
        ASSERT_EQ(p.z[i], 0.0F) << i;
    }

    // A type "T" file with no parts: hG 24, N 0, My 0, so every part row must read back as 0.
    ASSERT_TRUE(ProjektLesen(p, Kopf + Zeilen({" 0", " 24", " 0", " 0"}), u'T', false).ok);
    EXPECT_EQ(p.b[1], 0.0F);
    EXPECT_EQ(p.Profil[1], 0.0F);
    EXPECT_EQ(p.zS[200], 0.0F);

    // One corner: only r[1], alfa[1] and l[1] are set, and every later corner row must be 0.
    ASSERT_TRUE(ProjektLesen(p, Kopf + Zeilen({" 10", " 1", "-90", " 1 90 10", " 0", " 0", " 0"}),
                             u'A', false)
                    .ok);
    EXPECT_EQ(p.beta[0], -90.0F);
    EXPECT_EQ(p.l[1], 10.0F);
    EXPECT_EQ(p.l[2], 0.0F);
    EXPECT_EQ(p.alfa[3], 0.0F);
    EXPECT_EQ(p.r[2], 0.0F);
}
