// Writing project files in the current format, byte for byte.
#include "Hilfen.h"
#include "ProjektLesen.h"
#include "ProjektSchreiben.h"
#include "Vorgaben.h"

#include <gtest/gtest.h>

TEST(Schreiben, BeispielDateiByteFuerByte)
{
    // Dreieck() is the three-corner type P project from the helpers; the write must succeed with
    // an empty error text before any bytes are compared.
    const Schreibergebnis datei = ProjektSchreiben(Dreieck());
    ASSERT_TRUE(datei.fehler.isEmpty()) << datei.fehler.toStdString();
    // The expected lines are version, project, position, force unit and length unit, then the
    // corner count and one line per corner, then N, My and Mz. Each number has a blank where a
    // minus would stand, and every value of a pair but the last fills a 14-character zone, as "
    // 20" plus 12 blanks.
    EXPECT_EQ(datei.daten, Zeilen({"5.11", "Test", "1", "kN", "cm", " 3", " 0             0",
                                   " 20            0", " 10            10", " 0", " 0", " 0"}));

    Projektzustand zurueck;
    // Reading the written bytes back must succeed and give the same corners, so writer and reader
    // agree on the format.
    ASSERT_TRUE(ProjektLesen(zurueck, datei.daten, u'P', false).ok);
    EXPECT_EQ(zurueck.n, 3);
    for (std::size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(zurueck.y[i], Dreieck().y[i]);
        EXPECT_EQ(zurueck.z[i], Dreieck().z[i]);
    }
    // Index 4 lies past the three corners and is expected to stay zero in the state read back.
    EXPECT_EQ(zurueck.y[4], 0.0F);
    EXPECT_EQ(zurueck.z[4], 0.0F);
}

// The project of a freshly started program and the default type "T" project.
TEST(Schreiben, VorgabeprojekteDesProgramms)
{
    Projektzustand p;
    Programmstart(p, QStringLiteral("/programm"));
    // A freshly started program writes the same bytes as Dreieck(), so its start project is that
    // triangle.
    EXPECT_EQ(ProjektSchreiben(p).daten, ProjektSchreiben(Dreieck()).daten);
    p.Typ = QStringLiteral("T");
    Vorgaben(p);
    const QByteArray t = ProjektSchreiben(p).daten;
    // The type T defaults give hG = .24, written without its leading zero, and one part row 1, 12,
    // 24, 12 in 14-character zones, each line ended by CR LF.
    EXPECT_TRUE(t.contains("\r\n .24\r\n 1             12            24            12\r\n"));
}

TEST(Schreiben, TypTUndTypAInDruckzonen)
{
    Projektzustand t = Dreieck();
    t.Typ = QStringLiteral("T");
    t.n = 1;
    t.hG = 0.24F;
    t.Profil[1] = 1, t.b[1] = 12, t.h[1] = 24, t.zS[1] = 12;
    // Mz is set but missing from the expected type T bytes, so the file ends with N and My. My =
    // 12345678 needs more than seven significant digits and comes out as 1.234568E+07; N = -0.5
    // comes out as -.5.
    t.N = -0.5F, t.My = 12345678, t.Mz = 99;
    EXPECT_EQ(ProjektSchreiben(t).daten,
              Zeilen({"5.11", "Test", "1", "kN", "cm", " 1", " .24",
                      " 1             12            24            12", "-.5", " 1.234568E+07"}));

    Projektzustand a = Dreieck();
    a.Typ = QStringLiteral("A");
    // Type A writes gamma, nE and beta[0], then nE rows of r, alfa and l, then N, My and Mz.
    a.gamma = 10, a.nE = 2, a.beta[0] = -90;
    a.r[1] = 1, a.alfa[1] = 90, a.l[1] = 10;
    // Row 2 has the widest forms: -1.234568E-07 fills 13 characters plus one blank of its zone,
    // -123456.7 is padded to 14, and the last value is not padded.
    a.r[2] = -1.234568e-7F, a.alfa[2] = -123456.7F, a.l[2] = 14.142F;
    // 1e-5 comes out in exponent form as 1E-05, with no decimals in the mantissa.
    a.N = 1e-5F;
    EXPECT_EQ(ProjektSchreiben(a).daten,
              Zeilen({"5.11", "Test", "1", "kN", "cm", " 10", " 2", "-90",
                      " 1             90            10", "-1.234568E-07 -123456.7      14.142",
                      " 1E-05", " 0", " 0"}));
}

TEST(Schreiben, ZweihundertPunkteKommenZurueck)
{
    Projektzustand p = Dreieck();
    // The values do not end after a few digits: i/3 repeats, and -i*1.1e6 reaches -2.2e8. Each one
    // is therefore rounded to seven digits when written.
    p.n = 200;
    for (std::size_t i = 1; i <= 200; ++i) {
        p.y[i] = static_cast<float>(i) / 3.0F;
        p.z[i] = -static_cast<float>(i) * 1.1e6F;
    }
    Projektzustand zurueck;
    ASSERT_TRUE(ProjektLesen(zurueck, ProjektSchreiben(p).daten, u'P', false).ok);
    ASSERT_EQ(zurueck.n, 200);
    for (std::size_t i = 1; i <= 200; ++i) {
        // Seven significant digits: the value comes back within a unit of its last place.
        EXPECT_NEAR(zurueck.y[i], p.y[i], std::abs(p.y[i]) * 1e-6F) << i;
        // For i = 200, z = -2.2e8, so the allowed difference is 220.
        EXPECT_NEAR(zurueck.z[i], p.z[i], std::abs(p.z[i]) * 1e-6F) << i;
    }
    // After reading, index n + 1 holds the first corner again.
    EXPECT_EQ(zurueck.y[201], zurueck.y[1]);
}

TEST(Schreiben, KopftexteKommenGanzZurueck)
{
    // The texts hold a comma, letters outside ASCII that Windows-1252 has, inner quotes, trailing
    // blanks, a lone comma and the empty string. All of them must come back unchanged, in the unit
    // line too.
    const QString texte[] = {
        QStringLiteral("Halle 3, Achse B"),
        QStringLiteral("Brücke Überbau, Maß €"),
        QStringLiteral("Träger \"T1\""),
        QStringLiteral("Ende mit Blanks  "),
        QStringLiteral(","),
        QString(),
    };
    for (const QString &text : texte) {
        Projektzustand p = Dreieck();
        p.Projekt = text;
        p.EinheitLaenge = text;
        const Schreibergebnis datei = ProjektSchreiben(p);
        ASSERT_TRUE(datei.fehler.isEmpty()) << text.toStdString();
        Projektzustand zurueck;
        ASSERT_TRUE(ProjektLesen(zurueck, datei.daten, u'P', false).ok) << text.toStdString();
        EXPECT_EQ(zurueck.Projekt, text);
        // Position keeps the value from Dreieck(), so a comma or quote in the project line before
        // it does not shift the fields that follow.
        EXPECT_EQ(zurueck.Position, QStringLiteral("1"));
        EXPECT_EQ(zurueck.EinheitLaenge, text);
        EXPECT_EQ(zurueck.n, 3);
    }
    Projektzustand p = Dreieck();
    p.Projekt = QStringLiteral("Halle 3, Achse B");
    p.Position = QStringLiteral("Maß");
    // A text with a comma is written inside quotes, while Maß is written unquoted, with ß as the
    // single byte 0xDF.
    EXPECT_TRUE(ProjektSchreiben(p).daten.startsWith("5.11\r\n\"Halle 3, Achse B\"\r\nMa\xDF\r\n"));
}

TEST(Schreiben, NichtDarstellbareTexteWerdenAbgelehnt)
{
    // Each case sets one text field through a member pointer; a null message means that only the
    // presence of some error is checked.
    const struct {
        QString Projektzustand::*feld;
        QString text;
        const char *meldung;
    } faelle[] = {
        {&Projektzustand::Projekt, QStringLiteral("Halle ✓"),
         "Der Text \"Halle ✓\" (Projekt) enthält das Zeichen \"✓\", das eine Projektdatei nicht "
         "aufnehmen kann (Zeichensatz Windows-1252). Die Datei wurde nicht gespeichert."},
        {&Projektzustand::EinheitKraft, QStringLiteral("kN😀"),
         "Der Text \"kN😀\" (Krafteinheit) enthält das Zeichen \"😀\", das eine Projektdatei "
         "nicht aufnehmen kann (Zeichensatz Windows-1252). Die Datei wurde nicht gespeichert."},
        {&Projektzustand::Position, QStringLiteral("\"A\", B"),
         "Der Text \"\"A\", B\" (Position) enthält ein Anführungszeichen zusammen mit einem Komma, "
         "einem Zeilenumbruch oder einem Anführungszeichen am Anfang; so kann er in einer "
         "Projektdatei nicht gespeichert werden. Die Datei wurde nicht gespeichert."},
        {&Projektzustand::EinheitLaenge, QStringLiteral(" \"cm\""), nullptr},
        {&Projektzustand::Projekt, QStringLiteral("a \" b, c"), nullptr},
    };
    for (const auto &fall : faelle) {
        Projektzustand p = Dreieck();
        p.*fall.feld = fall.text;
        const Schreibergebnis datei = ProjektSchreiben(p);
        // A refused text gives no bytes at all, not part of a file, together with a non-empty
        // error.
        EXPECT_TRUE(datei.daten.isEmpty()) << fall.text.toStdString();
        EXPECT_FALSE(datei.fehler.isEmpty()) << fall.text.toStdString();
        if (fall.meldung != nullptr) {
            EXPECT_EQ(datei.fehler, QString::fromUtf8(fall.meldung));
        }
    }
}
