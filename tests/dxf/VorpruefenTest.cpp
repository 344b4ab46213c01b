// The check before dxflib reads: over-long lines never reach it (cut where the outline does not
// need them, refused with their line where it does), a byte-order mark is skipped, and layer
// names of older drawings are decoded from their code page.
#include "DxfLesen.h"
#include "DxfPruefen.h"
#include "DxfUmriss.h"
#include "Einlesen.h"
#include "Zeichnung.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

Zeichnung Quadrat(Zeichnung z = Zeichnung(4))
{
    z.Polylinie({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    return z;
}

qsizetype LaengsteZeile(const QByteArray &daten)
{
    qsizetype laengste = 0;
    for (const QByteArray &zeile : daten.split('\n')) {
        laengste = std::max(laengste, zeile.size());
    }
    return laengste;
}

// Each drawing holds values of 1024 bytes or more, on which dxflib alone would loop forever; the
// square beside them is read as usual.
TEST(DxfVorpruefen, UeberlangeWerteWerdenGekuerztOderWeggelassen)
{
    const QByteArray lang(5000, 'x');
    const QByteArray umlaute = QString(1500, u'ä').toUtf8(); // two bytes each
    QByteArray crlf = Quadrat().Text(0, 20, lang.constData()).Datei();
    crlf.replace("\n", "\r\n");
    const struct {
        const char *name;
        QByteArray datei;
        int gekuerzt;
    } faelle[] = {
        {"Text", Quadrat().Text(0, 20, lang.constData()).Datei(), 1},
        {"Text in Umlauten", Quadrat().Text(0, 20, umlaute.constData()).Datei(), 1},
        {"Kommentar vor dem ersten Abschnitt", "999\n" + lang + "\n" + Quadrat().Datei(), 1},
        {"Kommentar zwischen Elementen", Quadrat().Gruppe(999, lang).Datei(), 1},
        {"Ebene eines Textes",
         Quadrat().Gruppe(0, "TEXT").Gruppe(8, lang).Zahl(10, 0).Zahl(20, 0).Gruppe(1, "A").Datei(),
         1},
        {"erweiterte Daten", Quadrat().Gruppe(1001, "APP").Gruppe(1000, lang).Datei(), 1},
        {"Zeilenenden CR LF", crlf, 1},
        // Numbers padded or written with many digits keep their value.
        {"Gruppencode mit Leerzeichen",
         Quadrat().Gruppe(0, "TEXT").Gruppe(8, "0").Datei().replace(
             "\n0\nTEXT\n", "\n" + QByteArray(2000, ' ') + "0\nTEXT\n"),
         0},
        {"Koordinate mit Leerzeichen",
         Quadrat()
             .Gruppe(0, "POINT")
             .Gruppe(8, "0")
             .Gruppe(10, QByteArray(3000, ' ') + "5")
             .Datei(),
         0},
        {"Koordinate mit vielen Stellen",
         Quadrat()
             .Gruppe(0, "POINT")
             .Gruppe(8, "0")
             .Gruppe(10, "5." + QByteArray(3000, '0'))
             .Datei(),
         0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const DxfVorpruefung v = DxfVorpruefen(f.datei, QStringLiteral("lang.dxf"));
        ASSERT_TRUE(v.fehler.isEmpty()) << v.fehler.toStdString();
        ASSERT_FALSE(v.bereinigt.isEmpty());
        EXPECT_LE(LaengsteZeile(v.bereinigt), DxfHoechstZeile);
        EXPECT_EQ(v.gekuerzt, f.gekuerzt);
        // Cut between characters, never inside one.
        QStringDecoder utf8(QStringDecoder::Utf8);
        utf8(v.bereinigt);
        EXPECT_FALSE(utf8.hasError());

        const DxfUmriss u = Einlesen(f.datei);
        ASSERT_TRUE(u.ok) << u.fehler.toStdString();
        EXPECT_EQ(u.punkte.size(), 4U);
        double rechts = 0;
        for (const DxfPunkt &p : u.punkte) {
            rechts = std::max(rechts, p.x);
        }
        EXPECT_DOUBLE_EQ(rechts, 1); // 10 mm in cm
        EXPECT_EQ(u.hinweise.join(u'\n').contains(u"Gekürzt: 1 Text(e) oder Kommentar(e) über "
                                                  u"1000 Byte"),
                  f.gekuerzt == 1)
            << u.hinweise.join(u'\n').toStdString();
    }
}

TEST(DxfVorpruefen, KopieNurWoNoetigUndSonstBytegleich)
{
    const QByteArray kurz = Quadrat().Text(0, 20, "Schnitt").Datei();
    EXPECT_TRUE(DxfVorpruefen(kurz, QStringLiteral("k.dxf")).bereinigt.isEmpty());
    // A comment over-long is left out with its group code; everything else stays byte for byte.
    const QByteArray mitKommentar = Quadrat().Gruppe(999, QByteArray(1024, 'k')).Datei();
    const QByteArray ohne = Quadrat().Datei();
    EXPECT_EQ(DxfVorpruefen(mitKommentar, QStringLiteral("k.dxf")).bereinigt, ohne);
    // What follows the end marker is left out when a line of it is over-long.
    EXPECT_EQ(DxfVorpruefen(ohne + QByteArray(3000, 'm') + "\n", QStringLiteral("k.dxf")).bereinigt,
              ohne);
    // A UTF-8 byte-order mark is not part of the drawing.
    EXPECT_EQ(DxfVorpruefen("\xEF\xBB\xBF" + ohne, QStringLiteral("k.dxf")).bereinigt, ohne);
    EXPECT_TRUE(Einlesen("\xEF\xBB\xBF" + ohne).ok);
}

// The layer of an entity with geometry and the name of a block decide the outline: cut, they
// would name another layer or block, so the drawing is refused at that line.
TEST(DxfVorpruefen, UeberlangerNameEinesUmrisselementsWirdAbgelehnt)
{
    const QByteArray lang(1500, 'E');
    const struct {
        const char *name;
        QByteArray datei;
        const char *meldung;
    } faelle[] = {
        {"Ebene einer Linie", Zeichnung().Linie(0, 0, 1, 0, lang.constData()).Datei(),
         "Die Zeichnung „t.dxf“ ist in Zeile 8 nicht lesbar: der Ebenenname einer LINE hat "
         "1500 Byte, höchstens 1000 sind möglich."},
        {"Blockname",
         Quadrat(Zeichnung()).Gruppe(0, "INSERT").Gruppe(8, "0").Gruppe(2, lang).Datei(),
         "in Zeile 40 nicht lesbar: der Blockname eines INSERT hat 1500 Byte"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const DxfUmriss u = Einlesen(f.datei);
        EXPECT_FALSE(u.ok);
        EXPECT_TRUE(u.fehler.contains(QString::fromUtf8(f.meldung))) << u.fehler.toStdString();
    }
}

QByteArray MitKopf(const QByteArray &version, const QByteArray &codepage, const QByteArray &ebene)
{
    QByteArray kopf = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n" + version + "\n";
    if (!codepage.isEmpty()) {
        kopf += "9\n$DWGCODEPAGE\n3\n" + codepage + "\n";
    }
    kopf += "0\nENDSEC\n";
    return kopf + Quadrat(Zeichnung()).Linie(20, 0, 30, 0, ebene.constData()).Datei();
}

TEST(DxfVorpruefen, EbenennamenAelterZeichnungenWerdenEntschluesselt)
{
    const struct {
        const char *name;
        QByteArray datei;
        const char16_t *ebene;
    } faelle[] = {
        {"R12 in ANSI_1252", MitKopf("AC1009", "ANSI_1252", "Tr\xe4ger"), u"Träger"},
        {"R2000 ohne Codepage", MitKopf("AC1015", "", "Tr\xe4ger \x80"), u"Träger €"},
        {"R12 mit Escape", MitKopf("AC1009", "ANSI_1252", "Tr\\U+00E4ger"), u"Träger"},
        {"R2000 in UTF-8", MitKopf("AC1015", "ANSI_1252", "Tr\xc3\xa4ger"), u"Träger"},
        {"R2007 in UTF-8", MitKopf("AC1021", "", "Tr\xc3\xa4ger"), u"Träger"},
        {"ohne Kopf", Zeichnung().Linie(20, 0, 30, 0, "Tr\xe4ger").Datei(), u"Träger"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        QString fehler;
        const DxfZeichnung z = DxfLesen(f.datei, QStringLiteral("e.dxf"), fehler);
        ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        EXPECT_TRUE(z.ebenen.contains(QString::fromUtf16(f.ebene)))
            << z.ebenen.join(u'|').toStdString();
    }
    // --layer finds the layer by its name.
    DxfOptionen optionen;
    optionen.ebene = QStringLiteral("TRÄGER");
    const DxfUmriss u = Einlesen(MitKopf("AC1009", "ANSI_1252", "Tr\xe4ger"), optionen);
    EXPECT_FALSE(u.ok);
    EXPECT_TRUE(u.fehler.contains(u"keinen geschlossenen Umriss")) << u.fehler.toStdString();
}

} // namespace
