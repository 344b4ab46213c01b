// vilo dxf-einlesen and vilo dxf-ausgeben as processes: files written, read back and computed,
// and the exit status of every refusal.
#include "Zeichnung.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// aus keeps standard output as bytes for the JSON parser; fehler is standard error decoded as
// UTF-8.
struct Lauf {
    int status = -1;
    QByteArray aus;
    QString fehler;
};

// The working directory is the test folder, so the relative file names in the arguments resolve
// there.
Lauf Vilo(const QStringList &argumente, const QString &ordner)
{
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    prozess.setProcessEnvironment(umgebung);
    prozess.setWorkingDirectory(ordner);
    prozess.start(QStringLiteral(VILO_PROGRAMM), argumente);
    // The wait's result is not checked; the status below turns a crash into -1.
    prozess.waitForFinished(60000);
    return {prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1,
            prozess.readAllStandardOutput(), QString::fromUtf8(prozess.readAllStandardError())};
}

// An ASSERT in a void helper ends only this helper; the test goes on.
void Schreiben(const QString &pfad, const QByteArray &daten)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(daten);
}

// Unparsable output gives an empty object, so a lookup such as [u"A"] yields 0 and the comparison
// fails.
QJsonObject Berechnet(const QString &datei, const QString &ordner)
{
    const Lauf lauf = Vilo({QStringLiteral("berechnen"), QStringLiteral("--json"), datei}, ordner);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    return QJsonDocument::fromJson(lauf.aus).object();
}

// A drawing of a line drawn 0.1 mm wide: refused, --aussen takes the outer contour; the project
// written back in mm with --einheit.
TEST(DxfBefehl, AussenUndEinheitDerAusgabe)
{
    QTemporaryDir tmp;
    const QString ordner = tmp.path();
    // Two rectangles 0.1 apart, outer from -0.05 to 100.05 and inner from 0.05 to 99.95, which is
    // the stroke width the message names.
    Schreiben(tmp.filePath(QStringLiteral("strich.dxf")),
              Zeichnung(4)
                  .Polylinie({{-0.05, -0.05}, {100.05, -0.05}, {100.05, 50.05}, {-0.05, 50.05}})
                  .Polylinie({{0.05, 0.05}, {99.95, 0.05}, {99.95, 49.95}, {0.05, 49.95}})
                  .Datei());
    const QStringList einlesen{QStringLiteral("dxf-einlesen"), QStringLiteral("strich.dxf"),
                               QStringLiteral("strich.VXP")};
    Lauf lauf = Vilo(einlesen, ordner);
    EXPECT_EQ(lauf.status, 1);
    EXPECT_TRUE(lauf.fehler.contains(u"mit einer Strichbreite von 0.1 mm"))
        << lauf.fehler.toStdString();
    lauf = Vilo(einlesen + QStringList{QStringLiteral("--aussen")}, ordner);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    // The outer contour is 100.1 × 50.1 mm = 5015.01 mm² = 50.1501 cm².
    EXPECT_NEAR(Berechnet(QStringLiteral("strich.VXP"), ordner)[u"A"].toDouble(), 50.1501, 1e-4);
    lauf = Vilo({QStringLiteral("dxf-ausgeben"), QStringLiteral("strich.VXP"),
                 QStringLiteral("mm.dxf"), QStringLiteral("--einheit"), QStringLiteral("mm"),
                 QStringLiteral("--version"), QStringLiteral("R12")},
                ordner);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    // Reading back with --layer UMRISS finds the outline, so dxf-ausgeben put it on that layer;
    // the area must be unchanged.
    lauf =
        Vilo({QStringLiteral("dxf-einlesen"), QStringLiteral("mm.dxf"),
              QStringLiteral("zurueck.VXP"), QStringLiteral("--layer"), QStringLiteral("UMRISS")},
             ordner);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.fehler.contains(u"in mm angelegt; umgerechnet in cm"))
        << lauf.fehler.toStdString();
    EXPECT_NEAR(Berechnet(QStringLiteral("zurueck.VXP"), ordner)[u"A"].toDouble(), 50.1501, 1e-4);
    // An unknown unit is a wrong call, status 2.
    EXPECT_EQ(Vilo({QStringLiteral("dxf-ausgeben"), QStringLiteral("strich.VXP"),
                    QStringLiteral("x.dxf"), QStringLiteral("--einheit"), QStringLiteral("ft")},
                   ordner)
                  .status,
              2);
}

// A tube 508 × 6,3 mm: refused with the way out named, --wand reads the wall, and --aussen
// with --wand is a wrong call.
TEST(DxfBefehl, DuenneWand)
{
    QTemporaryDir tmp;
    const QString ordner = tmp.path();
    Schreiben(tmp.filePath(QStringLiteral("rohr.dxf")),
              Zeichnung(4).Kreis(0, 0, 254).Kreis(0, 0, 247.7).Datei());
    const QStringList einlesen{QStringLiteral("dxf-einlesen"), QStringLiteral("rohr.dxf"),
                               QStringLiteral("rohr.VXP")};
    Lauf lauf = Vilo(einlesen, ordner);
    EXPECT_EQ(lauf.status, 1);
    EXPECT_TRUE(lauf.fehler.contains(
        u"vilo dxf-einlesen: Die Zeichnung zeigt die Umrisslinie mit einer Strichbreite von 6.29 "
        u"mm (zwei Umrisse im Abstand 6.29 mm): bitte ohne Strichbreite ausgeben, oder nur die "
        u"äußere Kontur wählen.\nvilo dxf-einlesen: Ist es eine dünne Wand, übernimmt --wand "
        u"beide Umrisse; --aussen nimmt nur die äußere Kontur.\n"))
        << lauf.fehler.toStdString();
    // --wand and --aussen together are a wrong call, status 2, and nothing is written.
    EXPECT_EQ(
        Vilo(einlesen + QStringList{QStringLiteral("--wand"), QStringLiteral("--aussen")}, ordner)
            .status,
        2);
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("rohr.VXP"))));
    lauf = Vilo(einlesen + QStringList{QStringLiteral("--wand")}, ordner);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.fehler.contains(u"Beide Umrisse als dünne Wand übernommen"))
        << lauf.fehler.toStdString();
    // The 72-corner polygons on the circles, in cm².
    EXPECT_NEAR(Berechnet(QStringLiteral("rohr.VXP"), ordner)[u"A"].toDouble(),
                36 * std::sin(M_PI / 36) * (254 * 254 - 247.7 * 247.7) / 100, 1e-3);
}

TEST(DxfBefehl, EinlesenUndAusgebenHinUndZurueck)
{
    QTemporaryDir tmp;
    const QString ordner = tmp.path();
    // A square of 200 with a hole from 10 to 190 on layer Beton, a circle on Stahl and a text;
    // only Beton is read, giving 200² − 180² = 7600 mm² = 76 cm².
    Schreiben(tmp.filePath(QStringLiteral("loch.dxf")),
              Zeichnung(4)
                  .Polylinie({{0, 0}, {200, 0}, {200, 200}, {0, 200}}, true, "Beton")
                  .Polylinie({{10, 10}, {190, 10}, {190, 190}, {10, 190}}, true, "Beton")
                  .Kreis(500, 100, 50, "Stahl")
                  .Text(0, -20, "Schnitt")
                  .Datei());

    // mm to cm, one layer; ".VXP" is added.
    Lauf lauf = Vilo({QStringLiteral("dxf-einlesen"), QStringLiteral("loch.dxf"),
                      QStringLiteral("loch"), QStringLiteral("--layer"), QStringLiteral("Beton")},
                     ordner);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    // The whole of standard error is fixed: one note on the skipped text, one on the unit.
    EXPECT_EQ(lauf.fehler,
              u"vilo dxf-einlesen: Nicht eingelesen: Texte (1 TEXT).\n"
              u"vilo dxf-einlesen: Die Zeichnung ist in mm angelegt; umgerechnet in cm.\n");
    QJsonObject werte = Berechnet(QStringLiteral("loch.VXP"), ordner);
    EXPECT_EQ(werte[u"A"].toDouble(), 76);
    EXPECT_EQ(werte[u"n"].toInt(), 10);

    // Written out and read in again: the same values, here in mm.
    lauf = Vilo(
        {QStringLiteral("dxf-ausgeben"), QStringLiteral("loch.VXP"), QStringLiteral("zurueck.dxf")},
        ordner);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    lauf = Vilo({QStringLiteral("dxf-einlesen"), QStringLiteral("zurueck.dxf"),
                 QStringLiteral("zurueck.VXP"), QStringLiteral("--einheit"), QStringLiteral("mm"),
                 QStringLiteral("--layer=UMRISS")},
                ordner);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    werte = Berechnet(QStringLiteral("zurueck.VXP"), ordner);
    // 7600 is 76 × 100, the factor between cm² and mm².
    EXPECT_EQ(werte[u"A"].toDouble(), 7600);

    // Without --layer, and from the R12 version too: the outline alone; the axes are no chains.
    for (const char *version : {"R2000", "r12"}) {
        SCOPED_TRACE(version);
        // --ueberschreiben lets the second pass replace alt.dxf and alt.VXP from the first.
        lauf = Vilo({QStringLiteral("dxf-ausgeben"), QStringLiteral("loch.VXP"),
                     QStringLiteral("alt.dxf"), QStringLiteral("--ueberschreiben"),
                     QStringLiteral("--version"), QString::fromLatin1(version)},
                    ordner);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        lauf = Vilo({QStringLiteral("dxf-einlesen"), QStringLiteral("alt.dxf"),
                     QStringLiteral("alt.VXP"), QStringLiteral("--ueberschreiben")},
                    ordner);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        // No message mentioning "Kette", so the axes in the written file are not taken as chains.
        EXPECT_FALSE(lauf.fehler.contains(u"Kette")) << lauf.fehler.toStdString();
        EXPECT_EQ(Berechnet(QStringLiteral("alt.VXP"), ordner)[u"A"].toDouble(), 76);
    }
}

// Several runs writing one new file at once without --ueberschreiben: exactly one writes it, the
// others are refused as if it had been there before, and the file is whole.
TEST(DxfBefehl, NurEinerVonGleichzeitigenLaeufenLegtDieDateiAn)
{
    QTemporaryDir tmp;
    const QString ordner = tmp.path();
    Schreiben(tmp.filePath(QStringLiteral("kreis.dxf")), Zeichnung().Kreis(0, 0, 10).Datei());
    ASSERT_EQ(Vilo({QStringLiteral("dxf-einlesen"), QStringLiteral("kreis.dxf"),
                    QStringLiteral("kreis.VXP")},
                   ordner)
                  .status,
              0);
    const struct {
        QStringList aufruf;
        const char *ziel;
    } faelle[] = {
        {{QStringLiteral("profil"), QStringLiteral("HEB 300"), QStringLiteral("--typ"),
          QStringLiteral("P"), QStringLiteral("neu.VXP")},
         "neu.VXP"},
        {{QStringLiteral("dxf-einlesen"), QStringLiteral("kreis.dxf"), QStringLiteral("ein.VXP")},
         "ein.VXP"},
        {{QStringLiteral("dxf-ausgeben"), QStringLiteral("kreis.VXP"), QStringLiteral("aus.dxf")},
         "aus.dxf"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.ziel);
        // All six processes start before any is waited for, so they race for the same new file.
        std::vector<std::unique_ptr<QProcess>> laeufe;
        for (int i = 0; i < 6; ++i) {
            auto &lauf = laeufe.emplace_back(std::make_unique<QProcess>());
            lauf->setWorkingDirectory(ordner);
            lauf->start(QStringLiteral(VILO_PROGRAMM), f.aufruf);
        }
        int geschrieben = 0;
        for (auto &lauf : laeufe) {
            ASSERT_TRUE(lauf->waitForFinished(60000));
            const QString fehler = QString::fromUtf8(lauf->readAllStandardError());
            // Every run that did not write must fail with status 2 and the message that the file
            // already exists.
            if (lauf->exitCode() == 0) {
                ++geschrieben;
            } else {
                EXPECT_EQ(lauf->exitCode(), 2);
                EXPECT_TRUE(fehler.contains(u"gibt es schon; --ueberschreiben ersetzt sie"))
                    << fehler.toStdString();
            }
        }
        // Exactly one writer per target.
        EXPECT_EQ(geschrieben, 1);
    }
    EXPECT_NEAR(Berechnet(QStringLiteral("neu.VXP"), ordner)[u"A"].toDouble(), 149.1, 0.5);
    // The drawing names no unit: its radius 10 is taken in mm.
    EXPECT_NEAR(Berechnet(QStringLiteral("ein.VXP"), ordner)[u"A"].toDouble(), 3.14, 0.02);
    // Reading aus.dxf back succeeds, so the one file written is whole.
    EXPECT_EQ(Vilo({QStringLiteral("dxf-einlesen"), QStringLiteral("aus.dxf"),
                    QStringLiteral("zurueck.VXP")},
                   ordner)
                  .status,
              0);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(ordner)
                  .entryList(QDir::Files | QDir::Hidden | QDir::System)
                  .filter(QRegularExpression(QStringLiteral("^\\."))),
              QStringList());
}

TEST(DxfBefehl, AblehnungenUndIhrStatus)
{
    QTemporaryDir tmp;
    const QString ordner = tmp.path();
    Schreiben(tmp.filePath(QStringLiteral("offen.dxf")), Zeichnung().Linie(0, 0, 1, 0).Datei());
    Schreiben(tmp.filePath(QStringLiteral("kreis.dxf")), Zeichnung().Kreis(0, 0, 1).Datei());
    // An existing project of 5 bytes; a refusal must not overwrite it.
    Schreiben(tmp.filePath(QStringLiteral("da.VXP")), "5.11\n");
    Schreiben(tmp.filePath(QStringLiteral("t.VXT")), QByteArray());
    // ipe.VXT is of type T, which dxf-ausgeben refuses below for having no outline.
    ASSERT_EQ(Vilo({QStringLiteral("profil"), QStringLiteral("IPE 200"), QStringLiteral("--typ"),
                    QStringLiteral("T"), QStringLiteral("ipe.VXT")},
                   ordner)
                  .status,
              0);
    const QString e = QStringLiteral("dxf-einlesen");
    const QString a = QStringLiteral("dxf-ausgeben");
    // Each case gives the call, the status, 2 for a wrong call and 1 for a failure at work, and a
    // piece of the message; --gamma 0 is a wrong call while --gamma 1 fails on 360 points.
    const struct {
        QStringList aufruf;
        int status;
        const char *meldung;
    } faelle[] = {
        {{e, QStringLiteral("kreis.dxf")}, 2, "ZEICHNUNG.dxf und ZIEL angeben"},
        {{e, QStringLiteral("kreis.dxf"), QStringLiteral("da.VXP")}, 2, "gibt es schon"},
        {{e, QStringLiteral("kreis.dxf"), QStringLiteral("k.VXA")}, 2, "Typbuchstaben P"},
        {{e, QStringLiteral("kreis.dxf"), QStringLiteral("k"), QStringLiteral("--gamma"),
          QStringLiteral("0")},
         2,
         "--gamma"},
        {{e, QStringLiteral("kreis.dxf"), QStringLiteral("k"), QStringLiteral("--einheit"),
          QStringLiteral("ft")},
         2,
         "--einheit"},
        {{e, QStringLiteral("fehlt.dxf"), QStringLiteral("k")}, 1, "gibt es nicht"},
        {{e, QStringLiteral("offen.dxf"), QStringLiteral("k")}, 1, "keinen geschlossenen Umriss"},
        {{e, QStringLiteral("kreis.dxf"), QStringLiteral("k"), QStringLiteral("--gamma"),
          QStringLiteral("1")},
         1,
         "Der Umriss hätte 360 Punkte"},
        {{e, QStringLiteral("kreis.dxf"), QStringLiteral("k"), QStringLiteral("--layer"),
          QStringLiteral("Holz")},
         1,
         "auf der Ebene „Holz“"},
        {{a, QStringLiteral("ipe.VXT")}, 2, "PROJEKT und ZEICHNUNG.dxf angeben"},
        {{a, QStringLiteral("ipe.VXT"), QStringLiteral("kreis.dxf")}, 2, "gibt es schon"},
        {{a, QStringLiteral("ipe.VXT"), QStringLiteral("ipe.VXT"),
          QStringLiteral("--ueberschreiben")},
         2,
         "Projektdatei selbst"},
        {{a, QStringLiteral("ipe.VXT"), QStringLiteral("t.dxf")}, 1, "Typ T hat keinen Umriss"},
        {{a, QStringLiteral("ipe.VXT"), QStringLiteral("t.dxf"), QStringLiteral("--version=R14")},
         2,
         "--version muss R12 oder R2000 sein"},
        {{a, QStringLiteral("fehlt.VXP"), QStringLiteral("f.dxf")}, 1, "fehlt.VXP"},
    };
    // The joined call names each case in failure output.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.aufruf.join(u' ').toStdString());
        const Lauf lauf = Vilo(f.aufruf, ordner);
        EXPECT_EQ(lauf.status, f.status);
        EXPECT_TRUE(lauf.fehler.contains(QString::fromUtf8(f.meldung)))
            << lauf.fehler.toStdString();
    }
    // Nothing was written by a refusal.
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("k.VXP"))));
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("t.dxf"))));
    // da.VXP still holds its 5 bytes "5.11\n".
    EXPECT_EQ(QFile(tmp.filePath(QStringLiteral("da.VXP"))).size(), 5);
}

} // namespace
