// vilo berechnen --plastisch and vilo interaktion, run as the engineer runs them.
#include "Dateibefehle.h"
#include "ProjektSchreiben.h"
#include "Projektzustand.h"
#include "Vorgaben.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Outcome of one run. status is the exit code when the process ended normally and -1 otherwise.
// aus is standard output as raw bytes, for JSON and CSV parsing. fehler is standard error decoded
// as UTF-8, for the German messages.
struct Lauf {
    int status = -1;
    QByteArray aus;
    QString fehler;
};

// Runs the program at VILO_PROGRAMM with the given arguments and collects its outcome. Every check
// in this file therefore goes through argument parsing, file reading and output formatting, as a
// run from the shell would.
Lauf Vilo(const QStringList &argumente)
{
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // Both locale variables are pinned to C.UTF-8, so the child does not follow the locale of the
    // machine running the tests, and its standard error can be decoded as UTF-8 below.
    umgebung.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(VILO_PROGRAMM), argumente);
    // Waits at most 60 seconds; the outputs are read afterwards in either case.
    prozess.waitForFinished(60000);
    return {prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1,
            prozess.readAllStandardOutput(), QString::fromUtf8(prozess.readAllStandardError())};
}

// A rectangle 10 wide (y) and 20 high (z) in cm and kN under N = 1000, My = 5000: with S235
// (23,5 kN/cm²) Npl = 4700, Mpl,y = 23500, Mpl,z = 11750.
class PlastischBefehl : public ::testing::Test {
  protected:
    // Writes a project file of the given type into the temporary folder and returns its path. The
    // name joins type, length unit and extension, for example "Pcm.VXP" or "Pin.VXP", so one test
    // can hold a centimetre project and an inch project of the same type side by side.
    QString Projekt(const QString &typ, const QString &laenge = QStringLiteral("cm"),
                    const QString &kraft = QStringLiteral("kN"))
    {
        Projektzustand p;
        Programmstart(p, QStringLiteral("/programm"));
        p.Typ = typ;
        // Typ is set before Vorgaben runs, and the units are assigned only after it, so the file
        // carries the units passed in, whatever Vorgaben sets.
        Vorgaben(p);
        p.EinheitLaenge = laenge;
        p.EinheitKraft = kraft;
        // Only type "P" gets an outline; the corners fill y[1..4] and z[1..4], leaving index 0
        // unused. With b = 10 and h = 20 the section gives A = 200, Npl = 23,5 · 200 = 4700, Mpl,y
        // = 23,5 · 10 · 20² / 4 = 23500 and Mpl,z = 23,5 · 20 · 10² / 4 = 11750.
        if (typ == QStringLiteral("P")) {
            p.n = 4;
            const float y[] = {0, 10, 10, 0};
            const float z[] = {0, 0, 20, 20};
            for (int i = 0; i < 4; ++i) {
                p.y[i + 1] = y[i];
                p.z[i + 1] = z[i];
            }
        }
        p.N = 1000;
        p.My = 5000;
        const QString pfad = ordner.filePath(typ + laenge + QStringLiteral(".VX") + typ);
        QFile datei(pfad);
        // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(ProjektSchreiben(p).daten);
        return pfad;
    }

    // Per-test temporary folder, removed with the fixture; Projekt and the tests put all their
    // files there.
    QTemporaryDir ordner;
};

const double Npl = 4700;
const double Mply = 23500;

TEST_F(PlastischBefehl, JsonUndTextMitStahlsorteUndErweitertenWerten)
{
    const QString rechteck = Projekt(QStringLiteral("P"));
    const QString t = Projekt(QStringLiteral("T"));
    // One call with two files yields one JSON line per file, in argument order. --stahl S235
    // supplies fy, and --erweitert adds the extended keys.
    const Lauf json = Vilo({QStringLiteral("berechnen"), QStringLiteral("--json"),
                            QStringLiteral("--plastisch"), QStringLiteral("--stahl"),
                            QStringLiteral("S235"), QStringLiteral("--erweitert"), rechteck, t});
    EXPECT_EQ(json.status, 0) << json.fehler.toStdString();
    const QList<QByteArray> zeilen = json.aus.split('\n');
    // Two JSON lines plus the empty piece after the final newline.
    ASSERT_EQ(zeilen.size(), 3) << json.aus.toStdString();
    const QJsonObject p = QJsonDocument::fromJson(zeilen[0]).object();
    EXPECT_DOUBLE_EQ(p.value(QStringLiteral("fy")).toDouble(), 23.5);
    EXPECT_NEAR(p.value(QStringLiteral("Npl")).toDouble(), Npl, 1e-4);
    EXPECT_NEAR(p.value(QStringLiteral("Mply")).toDouble(), Mply, 1e-3);
    EXPECT_NEAR(p.value(QStringLiteral("Mplz")).toDouble(), 11750, 1e-3);
    // n = m = 0,2128. etaPl is the factor η that scales the loads onto the curve |My|/Mpl,y +
    // (N/Npl)² = 1, that is m/η + (n/η)² = 1, or η² − m·η − n² = 0. This gives η = 0,2128 · (1 +
    // √5) / 2 ≈ 0,344.
    const double n = 1000 / Npl, m = 5000 / Mply;
    EXPECT_NEAR(p.value(QStringLiteral("etaPl")).toDouble(), (m + std::sqrt(m * m + 4 * n * n)) / 2,
                1e-7);
    // Elastic check: σN = 1000 / 200 = 5 and σM = 5000 / (10 · 20² / 6) = 7,5, so ηel = 12,5 /
    // 23,5 ≈ 0,532.
    EXPECT_NEAR(p.value(QStringLiteral("etaEl")).toDouble(), (5 + 7.5) / 23.5, 1e-6);
    EXPECT_TRUE(p.contains(QStringLiteral("Wply"))); // --erweitert as well
    // Type "T": fy and etaEl, its note among the messages.
    const QJsonObject tt = QJsonDocument::fromJson(zeilen[1]).object();
    EXPECT_DOUBLE_EQ(tt.value(QStringLiteral("fy")).toDouble(), 23.5);
    EXPECT_TRUE(tt.contains(QStringLiteral("etaEl")));
    // A type T section has no outline, so none of the plastic values may appear, yet the whole run
    // still ended with status 0.
    for (const char *fehlt : {"etaPl", "Npl", "Mply", "Mplz"}) {
        EXPECT_FALSE(tt.contains(QString::fromLatin1(fehlt))) << fehlt;
    }
    EXPECT_TRUE(json.fehler.contains(QStringLiteral("nur für einen Polygonumriss")));

    // Text output, with fy given in the "--fy=VALUE" form and with a decimal comma.
    const Lauf text = Vilo({QStringLiteral("berechnen"), QStringLiteral("--plastisch"),
                            QStringLiteral("--fy=23,5"), rechteck});
    EXPECT_EQ(text.status, 0) << text.fehler.toStdString();
    const QString aus = QString::fromUtf8(text.aus);
    EXPECT_TRUE(aus.contains(QStringLiteral("Tragfähigkeit\n"))) << aus.toStdString();
    EXPECT_TRUE(aus.contains(QStringLiteral("kN/cm²"))) << aus.toStdString();
    EXPECT_TRUE(aus.contains(QStringLiteral("ηpl"))) << aus.toStdString();
    // Both utilisations stay below 1, so no exceedance is reported.
    EXPECT_FALSE(aus.contains(QStringLiteral("überschritten"))) << aus.toStdString();
}

TEST_F(PlastischBefehl, InteraktionAlsCsv)
{
    const QString rechteck = Projekt(QStringLiteral("P"));
    // Curve in the N-My plane, with 100 points requested.
    const Lauf lauf =
        Vilo({QStringLiteral("interaktion"), rechteck, QStringLiteral("--fy"),
              QStringLiteral("23.5"), QStringLiteral("--ebene"), QStringLiteral("N-My"),
              QStringLiteral("--punkte"), QStringLiteral("100")});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    QList<QByteArray> zeilen = lauf.aus.split('\n');
    // More than 100 pieces: the header, the points and the empty piece after the last newline.
    ASSERT_GT(zeilen.size(), 100);
    EXPECT_EQ(zeilen.front(), "N;My;Mz");
    EXPECT_TRUE(zeilen.back().isEmpty());
    // Skips the header and the trailing empty piece. Each point must lie on the rectangle's
    // plastic interaction |My|/Mpl,y + (N/Npl)² = 1 to within 1e-6.
    for (qsizetype i = 1; i + 1 < zeilen.size(); ++i) {
        const QList<QByteArray> werte = zeilen[i].split(';');
        ASSERT_EQ(werte.size(), 3) << zeilen[i].toStdString();
        bool a = false, b = false;
        const double N = werte[0].toDouble(&a), My = werte[1].toDouble(&b);
        ASSERT_TRUE(a && b) << zeilen[i].toStdString();
        EXPECT_NEAR(std::abs(My) / Mply + (N / Npl) * (N / Npl), 1, 1e-6);
    }
    // My-Mz by default, at the project's N: every point has N = 1000.
    const Lauf mymz = Vilo({QStringLiteral("interaktion"), QStringLiteral("--stahl"),
                            QStringLiteral("S235"), rechteck});
    // Without --ebene the plane is My-Mz, with N held at the project's 1000, so the first data row
    // begins with it. Without --punkte at least 74 pieces are expected.
    EXPECT_EQ(mymz.status, 0) << mymz.fehler.toStdString();
    zeilen = mymz.aus.split('\n');
    EXPECT_GE(zeilen.size(), 74);
    EXPECT_TRUE(zeilen[1].startsWith("1000;")) << zeilen[1].toStdString();
}

// Each case holds the arguments, the expected exit status and a piece of the expected message.
// Status 2 stands for misused options, and 1 for values or files that the run refuses.
TEST_F(PlastischBefehl, Meldungen)
{
    const QString rechteck = Projekt(QStringLiteral("P"));
    const QString zoll = Projekt(QStringLiteral("P"), QStringLiteral("in"), QStringLiteral("lb"));
    const QString t = Projekt(QStringLiteral("T"));
    const QString fy = QStringLiteral("--fy");
    const QString stahl = QStringLiteral("--stahl");
    const QString b = QStringLiteral("berechnen");
    const QString i = QStringLiteral("interaktion");
    const QString p = QStringLiteral("--plastisch");
    const struct {
        QStringList argumente;
        int status;
        QString meldung;
    } faelle[] = {
        {{b, p, rechteck}, 2, QStringLiteral("--fy FY oder --stahl NAME angeben")},
        {{b, fy, QStringLiteral("2"), rechteck}, 2, QStringLiteral("nur mit --plastisch")},
        {{i, rechteck, fy, QStringLiteral("2"), stahl, QStringLiteral("S235")},
         2,
         QStringLiteral("nur eines von --fy und --stahl")},
        {{i, rechteck, fy, QStringLiteral("2"), QStringLiteral("--ebene"), QStringLiteral("N")},
         2,
         QStringLiteral("--ebene muss N-My, N-Mz oder My-Mz sein")},
        {{b, p, fy, QStringLiteral("0"), rechteck},
         1,
         QStringLiteral("Die Streckgrenze fy muss eine Zahl größer als 0 sein.")},
        {{i, rechteck, fy, QStringLiteral("abc")},
         1,
         QStringLiteral("Die Streckgrenze fy muss eine Zahl größer als 0 sein.")},
        {{b, p, stahl, QStringLiteral("S999"), rechteck},
         1,
         QStringLiteral("„S999“ ist keine Stahlsorte")},
        {{b, p, stahl, QStringLiteral("S355"), zoll}, 1, QStringLiteral("Einheiten „in“ und „lb“")},
        {{i, t, fy, QStringLiteral("23.5")},
         1,
         QStringLiteral("Interaktionskurven gibt es nur für einen Polygonumriss")},
        {{i, rechteck, fy, QStringLiteral("23.5"), QStringLiteral("--n"), QStringLiteral("-4700")},
         1,
         QStringLiteral("erreicht die plastische Normalkraft Npl = 4700")},
        {{i, ordner.filePath(QStringLiteral("fehlt.VXP")), fy, QStringLiteral("1")}, 1, {}},
    };
    for (const auto &fall : faelle) {
        const Lauf lauf = Vilo(fall.argumente);
        const std::string aufruf = fall.argumente.join(u' ').toStdString();
        EXPECT_EQ(lauf.status, fall.status) << aufruf << "\n" << lauf.fehler.toStdString();
        EXPECT_TRUE(lauf.fehler.contains(fall.meldung)) << aufruf << "\n"
                                                        << lauf.fehler.toStdString();
        // The last case, a file that does not exist, expects an empty message, which contains()
        // always matches; this line still demands some text on standard error.
        EXPECT_FALSE(lauf.fehler.isEmpty()) << aufruf;
        // Every case here fails, and interaktion must then write no CSV at all, not even the
        // header.
        if (fall.argumente.front() == i) {
            EXPECT_TRUE(lauf.aus.isEmpty()) << aufruf;
        }
    }
}

// A flat bar 10 x 1 with a stub 0,4 x 0,3 on top under My = -10: the largest normal stress 8,959
// at the stub's top corners, with and without shear, never below the results table; the
// re-entrant corners named when shear enters.
TEST_F(PlastischBefehl, NormalspannungAmStummel)
{
    // Builds the stub outline by hand: a bar from y 0 to 10 and z 0 to 1, with a stub 0,4 wide and
    // 0,3 high centred at y = 5. The eight corners go into the 1-based arrays.
    Projektzustand p;
    Programmstart(p, QStringLiteral("/programm"));
    p.Typ = QStringLiteral("P");
    Vorgaben(p);
    const float y[] = {0, 10, 10, 5.2F, 5.2F, 4.8F, 4.8F, 0};
    const float z[] = {0, 0, 1, 1, 1.3F, 1.3F, 1, 1};
    p.n = 8;
    for (int i = 0; i < 8; ++i) {
        p.y[i + 1] = y[i];
        p.z[i + 1] = z[i];
    }
    // Only My is set; every other load stays as Vorgaben left it.
    p.My = -10;
    const QString pfad = ordner.filePath(QStringLiteral("Stummel.VXP"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(ProjektSchreiben(p).daten);
    // Closed before the program reads the file, so the written bytes are on disk.
    datei.close();
    const QStringList ohne = {QStringLiteral("berechnen"), QStringLiteral("--json"),
                              QStringLiteral("--schub"), pfad};
    // Two runs: the shear analysis without shear loads, then again with Vz = 5 and Mt = 1 added.
    for (const QStringList &argumente :
         {ohne, ohne
                    + QStringList{QStringLiteral("--vz"), QStringLiteral("5"),
                                  QStringLiteral("--mt"), QStringLiteral("1")}}) {
        const Lauf lauf = Vilo(argumente);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(lauf.aus).object();
        const double sigma = o[QStringLiteral("sigmaMax")].toDouble();
        EXPECT_NEAR(sigma, 8.959, 5e-4);
        EXPECT_GE(sigma, std::abs(o[QStringLiteral("sigo")].toDouble()));
        EXPECT_GE(sigma, std::abs(o[QStringLiteral("sigu")].toDouble()));
        // The location's second coordinate is z; 1,3 is the top edge of the stub.
        EXPECT_NEAR(o[QStringLiteral("sigmaMaxOrt")].toArray()[1].toDouble(), 1.3, 1e-6);
        // The comparison stress may not fall below the largest normal stress.
        EXPECT_GE(o[QStringLiteral("sigmaVMax")].toDouble(), sigma);
        const QJsonArray ausgelassen = o[QStringLiteral("ausgelassen")].toArray();
        // Without shear loads no point may be left out, and the corner checks are skipped.
        if (argumente == ohne) {
            EXPECT_TRUE(ausgelassen.isEmpty());
            continue;
        }
        // With shear, exactly two points are left out, both at z = 1. These are the two re-entrant
        // corners where the stub meets the bar, at y = 4,8 and y = 5,2.
        ASSERT_EQ(ausgelassen.size(), 2);
        for (const auto &eintrag : ausgelassen) {
            const QJsonObject a = eintrag.toObject();
            EXPECT_NEAR(a[QStringLiteral("ort")].toArray()[1].toDouble(), 1, 1e-6);
            EXPECT_TRUE(a[QStringLiteral("grund")].toString().startsWith(
                QStringLiteral("einspringende Ecke")));
        }
    }
}

// fy and loads at the edges of the range of a double: refused with the value and the usable
// range, exit 1, and nothing that is not a finite number in JSON or CSV.
TEST_F(PlastischBefehl, ZahlenAmRandDesBereichs)
{
    const QString rechteck = Projekt(QStringLiteral("P"));
    // True when the output contains none of "null", "nan" or "inf" in any letter case. These are
    // the words by which a non-finite number would show up in JSON or CSV.
    const auto endlich = [](const QByteArray &aus) {
        const QByteArray klein = aus.toLower();
        return !klein.contains("null") && !klein.contains("nan") && !klein.contains("inf");
    };
    // One value lies near the largest double and one is the smallest positive subnormal. Both are
    // outside the accepted range of 1e-100 to 1e+100, and the message must name that range.
    for (const char *fy : {"1.7e308", "4.9e-324"}) {
        SCOPED_TRACE(fy);
        const QString wert = QString::fromLatin1(fy);
        const Lauf berechnen =
            Vilo({QStringLiteral("berechnen"), QStringLiteral("--json"),
                  QStringLiteral("--plastisch"), QStringLiteral("--fy"), wert, rechteck});
        EXPECT_EQ(berechnen.status, 1);
        EXPECT_TRUE(berechnen.fehler.contains(QStringLiteral("1e-100"))
                    && berechnen.fehler.contains(QStringLiteral("1e+100")))
            << berechnen.fehler.toStdString();
        EXPECT_TRUE(endlich(berechnen.aus)) << berechnen.aus.toStdString();
        // interaktion with the same fy fails too, and prints no CSV at all.
        const Lauf kurve =
            Vilo({QStringLiteral("interaktion"), QStringLiteral("--fy"), wert, rechteck});
        EXPECT_EQ(kurve.status, 1);
        EXPECT_TRUE(kurve.aus.isEmpty()) << kurve.aus.toStdString();
    }
    // A shear load of 1e300 is refused before anything is computed. The message begins with the
    // option and the value as typed.
    const Lauf schub =
        Vilo({QStringLiteral("berechnen"), QStringLiteral("--json"), QStringLiteral("--schub"),
              QStringLiteral("--vy"), QStringLiteral("1e300"), rechteck});
    EXPECT_EQ(schub.status, 1);
    EXPECT_TRUE(schub.fehler.startsWith(QStringLiteral("--vy = 1e300 lässt sich nicht berechnen")))
        << schub.fehler.toStdString();
    EXPECT_TRUE(schub.aus.isEmpty());
    // A load of 1e300 in a file is refused by the reader.
    QFile datei(rechteck);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QByteArray inhalt = datei.readAll();
    datei.close();
    // The project file stores N = 1000 as " 1000" on a line of its own between CRLFs. The
    // assertion makes sure the replacement below finds it instead of silently changing nothing.
    ASSERT_TRUE(inhalt.contains("\r\n 1000\r\n"));
    inhalt.replace("\r\n 1000\r\n", "\r\n 1E300\r\n");
    const QString gross = ordner.filePath(QStringLiteral("Gross.VXP"));
    QFile ziel(gross);
    ASSERT_TRUE(ziel.open(QIODevice::WriteOnly));
    ziel.write(inhalt);
    ziel.close();
    // --schub and --plastisch together on the file with N = 1E300: status 1, and no non-finite
    // value in the output.
    const Lauf datei300 = Vilo({QStringLiteral("berechnen"), QStringLiteral("--json"),
                                QStringLiteral("--schub"), QStringLiteral("--plastisch"),
                                QStringLiteral("--fy"), QStringLiteral("23.5"), gross});
    EXPECT_EQ(datei300.status, 1);
    EXPECT_TRUE(endlich(datei300.aus)) << datei300.aus.toStdString();
    EXPECT_EQ(
        Vilo({QStringLiteral("interaktion"), QStringLiteral("--fy"), QStringLiteral("23.5"), gross})
            .status,
        1);
}

// A figure-eight with one lobe run clockwise: the resistance and the curve refuse it with the
// extended values' words and status 1.
TEST_F(PlastischBefehl, AchtMitGegensinnigerSchleife)
{
    // Writes the project file bytes directly, since Projekt cannot produce this outline.
    const QString pfad = ordner.filePath(QStringLiteral("Acht.VXP"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // Eight points. The outline runs around the 3 × 3 square from (0,0), leaves it at (3,3), runs
    // around the 1 × 1 square through (3,4), (4,4) and (4,3) back to (3,3), and ends at (0,3). The
    // two squares are run in opposite senses.
    datei.write("5.11\r\nAcht\r\nTest\r\nkN\r\ncm\r\n 8\r\n 0 0\r\n 3 0\r\n 3 3\r\n 3 4\r\n"
                " 4 4\r\n 4 3\r\n 3 3\r\n 0 3\r\n 1\r\n 0\r\n 0\r\n");
    datei.close();
    const QString text = QStringLiteral("Der Umriss umläuft Teile der Fläche mehrfach oder "
                                        "gegensinnig: keine plastischen Werte.");
    const Lauf berechnen =
        Vilo({QStringLiteral("berechnen"), QStringLiteral("--json"), QStringLiteral("--plastisch"),
              QStringLiteral("--fy"), QStringLiteral("23.5"), pfad});
    EXPECT_EQ(berechnen.status, 1);
    EXPECT_TRUE(berechnen.fehler.contains(text)) << berechnen.fehler.toStdString();
    // The refused run writes no plastic key at all.
    EXPECT_FALSE(berechnen.aus.contains("etaPl"));
    const Lauf kurve =
        Vilo({QStringLiteral("interaktion"), QStringLiteral("--fy"), QStringLiteral("23.5"), pfad});
    // interaktion refuses the same outline with the same text.
    EXPECT_EQ(kurve.status, 1);
    EXPECT_TRUE(kurve.fehler.contains(text)) << kurve.fehler.toStdString();
    EXPECT_TRUE(kurve.aus.isEmpty());
}

} // namespace
