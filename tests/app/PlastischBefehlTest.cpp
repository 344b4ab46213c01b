// vilo berechnen --plastisch and vilo interaktion, run as the engineer runs them.
#include "Dateibefehle.h"
#include "ProjektSchreiben.h"
#include "Projektzustand.h"
#include "Vorgaben.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Lauf {
    int status = -1;
    QByteArray aus;
    QString fehler;
};

Lauf Vilo(const QStringList &argumente)
{
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(VILO_PROGRAMM), argumente);
    prozess.waitForFinished(60000);
    return {prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1,
            prozess.readAllStandardOutput(), QString::fromUtf8(prozess.readAllStandardError())};
}

// A rectangle 10 wide (y) and 20 high (z) in cm and kN under N = 1000, My = 5000: with S235
// (23,5 kN/cm²) Npl = 4700, Mpl,y = 23500, Mpl,z = 11750.
class PlastischBefehl : public ::testing::Test {
  protected:
    QString Projekt(const QString &typ, const QString &laenge = QStringLiteral("cm"),
                    const QString &kraft = QStringLiteral("kN"))
    {
        Projektzustand p;
        Programmstart(p, QStringLiteral("/programm"));
        p.Typ = typ;
        Vorgaben(p);
        p.EinheitLaenge = laenge;
        p.EinheitKraft = kraft;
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
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(ProjektSchreiben(p).daten);
        return pfad;
    }

    QTemporaryDir ordner;
};

const double Npl = 4700;
const double Mply = 23500;

TEST_F(PlastischBefehl, JsonUndTextMitStahlsorteUndErweitertenWerten)
{
    const QString rechteck = Projekt(QStringLiteral("P"));
    const QString t = Projekt(QStringLiteral("T"));
    const Lauf json = Vilo({QStringLiteral("berechnen"), QStringLiteral("--json"),
                            QStringLiteral("--plastisch"), QStringLiteral("--stahl"),
                            QStringLiteral("S235"), QStringLiteral("--erweitert"), rechteck, t});
    EXPECT_EQ(json.status, 0) << json.fehler.toStdString();
    const QList<QByteArray> zeilen = json.aus.split('\n');
    ASSERT_EQ(zeilen.size(), 3) << json.aus.toStdString();
    const QJsonObject p = QJsonDocument::fromJson(zeilen[0]).object();
    EXPECT_DOUBLE_EQ(p.value(QStringLiteral("fy")).toDouble(), 23.5);
    EXPECT_NEAR(p.value(QStringLiteral("Npl")).toDouble(), Npl, 1e-4);
    EXPECT_NEAR(p.value(QStringLiteral("Mply")).toDouble(), Mply, 1e-3);
    EXPECT_NEAR(p.value(QStringLiteral("Mplz")).toDouble(), 11750, 1e-3);
    const double n = 1000 / Npl, m = 5000 / Mply;
    EXPECT_NEAR(p.value(QStringLiteral("etaPl")).toDouble(), (m + std::sqrt(m * m + 4 * n * n)) / 2,
                1e-7);
    EXPECT_NEAR(p.value(QStringLiteral("etaEl")).toDouble(), (5 + 7.5) / 23.5, 1e-6);
    EXPECT_TRUE(p.contains(QStringLiteral("Wply"))); // --erweitert as well
    // Type "T": fy and etaEl, its note among the messages.
    const QJsonObject tt = QJsonDocument::fromJson(zeilen[1]).object();
    EXPECT_DOUBLE_EQ(tt.value(QStringLiteral("fy")).toDouble(), 23.5);
    EXPECT_TRUE(tt.contains(QStringLiteral("etaEl")));
    for (const char *fehlt : {"etaPl", "Npl", "Mply", "Mplz"}) {
        EXPECT_FALSE(tt.contains(QString::fromLatin1(fehlt))) << fehlt;
    }
    EXPECT_TRUE(json.fehler.contains(QStringLiteral("nur für einen Polygonumriss")));

    const Lauf text = Vilo({QStringLiteral("berechnen"), QStringLiteral("--plastisch"),
                            QStringLiteral("--fy=23,5"), rechteck});
    EXPECT_EQ(text.status, 0) << text.fehler.toStdString();
    const QString aus = QString::fromUtf8(text.aus);
    EXPECT_TRUE(aus.contains(QStringLiteral("Tragfähigkeit\n"))) << aus.toStdString();
    EXPECT_TRUE(aus.contains(QStringLiteral("kN/cm²"))) << aus.toStdString();
    EXPECT_TRUE(aus.contains(QStringLiteral("ηpl"))) << aus.toStdString();
    EXPECT_FALSE(aus.contains(QStringLiteral("überschritten"))) << aus.toStdString();
}

TEST_F(PlastischBefehl, InteraktionAlsCsv)
{
    const QString rechteck = Projekt(QStringLiteral("P"));
    const Lauf lauf =
        Vilo({QStringLiteral("interaktion"), rechteck, QStringLiteral("--fy"),
              QStringLiteral("23.5"), QStringLiteral("--ebene"), QStringLiteral("N-My"),
              QStringLiteral("--punkte"), QStringLiteral("100")});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    QList<QByteArray> zeilen = lauf.aus.split('\n');
    ASSERT_GT(zeilen.size(), 100);
    EXPECT_EQ(zeilen.front(), "N;My;Mz");
    EXPECT_TRUE(zeilen.back().isEmpty());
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
    EXPECT_EQ(mymz.status, 0) << mymz.fehler.toStdString();
    zeilen = mymz.aus.split('\n');
    EXPECT_GE(zeilen.size(), 74);
    EXPECT_TRUE(zeilen[1].startsWith("1000;")) << zeilen[1].toStdString();
}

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
        EXPECT_FALSE(lauf.fehler.isEmpty()) << aufruf;
        if (fall.argumente.front() == i) {
            EXPECT_TRUE(lauf.aus.isEmpty()) << aufruf;
        }
    }
}

} // namespace
