// Inputs the reader fuzz targets found, kept so the behaviour they showed stays as decided.
#include "Hilfen.h"
#include "ProjektLesen.h"
#include "ProjektSchreiben.h"

#include <gtest/gtest.h>

// A quoted text that begins with a blank, at the end of the file without a closing quote: it
// reads as the blank, is written as it stands and then loses the blank, as every text written
// without quotes loses its leading blanks.
TEST(Fundstuecke, AnfuehrungszeichenBisDateiende)
{
    const QByteArray datei = QByteArray::fromBase64("NS4xMQ0BAFQ1LgpUZXN0DQoxMTENCiAiIA==");
    Projektzustand p;
    ASSERT_TRUE(ProjektLesen(p, datei, u'!', false).ok);
    EXPECT_EQ(p.Projekt, QString::fromLatin1("\x01\x00T5.", 5));
    EXPECT_EQ(p.Position, QStringLiteral("Test"));
    EXPECT_EQ(p.EinheitKraft, QStringLiteral("111"));
    EXPECT_EQ(p.EinheitLaenge, QStringLiteral(" "));

    const Schreibergebnis geschrieben = ProjektSchreiben(p);
    ASSERT_TRUE(geschrieben.fehler.isEmpty());
    Projektzustand zurueck;
    ASSERT_TRUE(ProjektLesen(zurueck, geschrieben.daten, u'!', false).ok);
    EXPECT_EQ(zurueck.Projekt, p.Projekt);
    EXPECT_EQ(zurueck.EinheitLaenge, QString());
}

// An old units text whose last character is a double quote leaves a length unit that no project
// file can hold; saving refuses it with a message instead of writing a file that reads wrong.
TEST(Fundstuecke, AlteEinheitMitAnfuehrungszeichen)
{
    const QByteArray datei =
        QByteArray::fromBase64("DQr/////////////xcXFxcXFxcXFxcXFxcXFxcXFxcXFxcX////////f///////////"
                               "////////////////99/8NCiAy"
                               "DQAAACIK");
    Projektzustand p;
    ASSERT_TRUE(ProjektLesen(p, datei, QChar(u'\r'), true).ok);
    EXPECT_EQ(p.Position, QStringLiteral("2"));
    EXPECT_EQ(p.EinheitKraft, QString(2, QChar(u'\0')));
    EXPECT_EQ(p.EinheitLaenge, QStringLiteral("\""));
    const Schreibergebnis geschrieben = ProjektSchreiben(p);
    EXPECT_TRUE(geschrieben.daten.isEmpty());
    EXPECT_TRUE(geschrieben.fehler.contains(
        QStringLiteral("(Längeneinheit) enthält ein Anführungszeichen")));

    Projektzustand q;
    ASSERT_TRUE(ProjektLesen(q, Zeilen({"4.0", "Alt", "1", "kN\""}), u'X', true).ok);
    EXPECT_EQ(q.EinheitLaenge, QStringLiteral("\""));
    EXPECT_FALSE(ProjektSchreiben(q).fehler.isEmpty());
}
