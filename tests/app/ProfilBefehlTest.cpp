// vilo profile and vilo profil: the catalogue listed, a section written as a project file and
// computed back by vilo berechnen; and the option reading that every sub-command shares.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Outcome of one run: the exit code, or -1 after an abnormal end; standard output as bytes;
// standard error as UTF-8 text.
struct Lauf {
    int status = -1;
    QByteArray aus;
    QString fehler;
};

// Also sets the working directory. profil is given bare file names such as "hebb.VXA", and these
// land in the directory passed here. Without one, the test's current directory is used.
Lauf Vilo(const QStringList &argumente, const QString &ordner = QString())
{
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    prozess.setProcessEnvironment(umgebung);
    prozess.setWorkingDirectory(ordner.isEmpty() ? QDir::currentPath() : ordner);
    prozess.start(QStringLiteral(VILO_PROGRAMM), argumente);
    prozess.waitForFinished(60000);
    return {prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1,
            prozess.readAllStandardOutput(), QString::fromUtf8(prozess.readAllStandardError())};
}

// Parses one JSON text. Invalid or non-object input gives an empty object, so the later value()
// lookups fail their comparisons instead of crashing.
QJsonObject Objekt(const QByteArray &zeile)
{
    return QJsonDocument::fromJson(zeile).object();
}

// The whole file content, or an empty array if the file cannot be opened, so a missing file
// compares like an empty one.
QByteArray Inhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The files that vilo profil writes, computed by vilo berechnen: the steel table's values in the
// project's unit, within 0.3 % for the outlines, as typed for a sub-section.
TEST(ProfilBefehl, DateienRechnenDieTabellenwerteNach)
{
    // Each case holds the arguments after "profil", the file it should write, and the table values
    // that berechnen must reproduce from that file.
    QTemporaryDir ordner;
    const struct {
        QStringList aufruf; // after "profil"
        const char *datei;
        double cm;            // 1 cm in the project's unit
        double A, Iy, Iz, zs; // the table's values in cm units; zs in the unit
        double genau;         // relative
        int n;                // points of the outline, 1 row for type T
    } faelle[] = {
        {{QStringLiteral("HE 300 B"), QStringLiteral("--typ"), QStringLiteral("A"),
          QStringLiteral("hebb.VXA")},
         "hebb.VXA",
         1,
         149.08,
         25170,
         8563,
         15,
         0.003,
         8 + 4 * 19},
        {{QStringLiteral("IPE"), QStringLiteral("80"), QStringLiteral("ipe80"),
          QStringLiteral("--typ=p"), QStringLiteral("--einheit"), QStringLiteral("mm"),
          QStringLiteral("--gamma"), QStringLiteral("2,5")},
         "ipe80.VXP",
         10,
         7.64,
         80.14,
         8.489,
         40,
         0.003,
         8 + 4 * 37},
        {{QStringLiteral("IPBv 1000"), QStringLiteral("--typ"), QStringLiteral("T"),
          QStringLiteral("--einheit"), QStringLiteral("m"), QStringLiteral("hem.VXT")},
         "hem.VXT",
         0.01,
         444.21,
         722300,
         0,
         0.504,
         1e-5,
         1},
        {{QStringLiteral("HEA 500"), QStringLiteral("--typ"), QStringLiteral("T"),
          QStringLiteral("--zs"), QStringLiteral("-20"), QStringLiteral("hea.VXT")},
         "hea.VXT",
         1,
         197.54,
         86970,
         0,
         -20,
         1e-5,
         1},
    };
    // Type A and P outlines have 8 corners plus 4 rounded fillets: 8 + 4·19 points for HE 300 B as
    // called here, and 8 + 4·37 = 156 for IPE 80 with gamma 2,5. The gamma = 1 refusal further
    // down counts 8 + 4·91 = 372. A type T file carries 1 row.
    for (const auto &fall : faelle) {
        const std::string name = fall.datei;
        const Lauf profil =
            Vilo(QStringList{QStringLiteral("profil")} + fall.aufruf, ordner.path());
        ASSERT_EQ(profil.status, 0) << name << profil.fehler.toStdString();
        // A successful profil prints nothing on either stream.
        EXPECT_TRUE(profil.aus.isEmpty() && profil.fehler.isEmpty()) << name;

        const Lauf lauf = Vilo({QStringLiteral("berechnen"), QStringLiteral("--json"),
                                ordner.filePath(QString::fromLatin1(fall.datei))});
        ASSERT_EQ(lauf.status, 0) << name << lauf.fehler.toStdString();
        const QJsonObject json = Objekt(lauf.aus);
        EXPECT_EQ(json.value(QStringLiteral("n")).toInt(), fall.n) << name;
        // Scaling from cm. IPE 80 in mm has cm = 10, so A = 7,64 · 100 = 764 mm² and Iy = 80,14 ·
        // 10⁴ = 801400 mm⁴. HEM 1000 in m has cm = 0,01, so A = 444,21 · 10⁻⁴ = 0,044421 m².
        const double flaeche = fall.cm * fall.cm;
        const auto nahe = [&](const char *schluessel, double tabelle) {
            const double wert = json.value(QString::fromLatin1(schluessel)).toDouble();
            // Relative deviation: the ratio minus 1 must stay under genau. For the T cases genau
            // is 1e-5, because their values are written as typed.
            EXPECT_LT(std::fabs(wert / tabelle - 1), fall.genau)
                << name << ' ' << schluessel << ' ' << wert << " / " << tabelle;
        };
        nahe("A", fall.A * flaeche);
        nahe("Iy", fall.Iy * flaeche * flaeche);
        // The T cases carry Iz = 0, and a zero table value cannot serve as the divisor of the
        // relative check.
        if (fall.Iz != 0) {
            nahe("Iz", fall.Iz * flaeche * flaeche);
        }
        // zs is compared in the unit itself: half the height for the symmetric sections (15 cm for
        // HE 300 B, 40 mm for IPE 80, 0,504 m for the 1008 mm deep row that "IPBv 1000" finds),
        // and the typed -20 for HEA 500.
        nahe("zs", fall.zs);
    }
}

// Nothing is written after a refusal; an existing file is replaced only when asked to.
TEST(ProfilBefehl, AblehnungenSchreibenNichts)
{
    QTemporaryDir ordner;
    const QString vorhanden = ordner.filePath(QStringLiteral("da.VXT"));
    {
        // The inner scope closes the file before any run, so "bisher" is on disk to be compared at
        // the end.
        QFile datei(vorhanden);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("bisher");
    }
    const QString neu = ordner.filePath(QStringLiteral("neu.VXA"));
    const QString p = QStringLiteral("profil");
    const QString ipe = QStringLiteral("IPE 300");
    const QString typ = QStringLiteral("--typ");
    const QString a = QStringLiteral("A");
    // Each case holds the refused call and the exact first line of standard error, with %1
    // standing for the temporary folder's path.
    const struct {
        QStringList aufruf;
        const char *meldung; // the first line on standard error
    } faelle[] = {
        {{p, ipe, typ, QStringLiteral("T"), vorhanden},
         "vilo profil: DATEI „%1/da.VXT“ gibt es schon; --ueberschreiben ersetzt sie"},
        {{p, QStringLiteral("IPE 310"), typ, a, neu},
         "vilo profil: \"IPE 310\" ist nicht im Profilkatalog. Nächstliegend in der Reihe IPE: "
         "IPE 300, IPE 330."},
        {{p, ipe, typ, a, ordner.filePath(QStringLiteral("neu.VXP"))},
         "vilo profil: DATEI „%1/neu.VXP“ muss auf den Typbuchstaben A enden"},
        {{p, ipe, typ, a, QStringLiteral("--gamma"), QStringLiteral("1"), neu},
         "vilo profil: Der Winkel gamma = 1° ergäbe 372 Umrisspunkte, höchstens 199 sind "
         "möglich: einen größeren Winkel wählen."},
        {{p, ipe, typ, a, QStringLiteral("--gamma"), QStringLiteral("fünf"), neu},
         "vilo profil: --gamma muss eine Zahl sein"},
        {{p, ipe, typ, QStringLiteral("T"), QStringLiteral("--gamma"), QStringLiteral("5"),
          ordner.filePath(QStringLiteral("neu.VXT"))},
         "vilo profil: --gamma gilt nur für --typ A und P"},
        {{p, ipe, typ, a, QStringLiteral("--zs"), QStringLiteral("5"), neu},
         "vilo profil: --zs gilt nur für --typ T"},
        {{p, ipe, typ, a, QStringLiteral("--einheit"), QStringLiteral("in"), neu},
         "vilo profil: --einheit muss mm, cm oder m sein"},
        {{p, ipe, typ, QStringLiteral("X"), neu}, "vilo profil: --typ T, P oder A angeben"},
        {{p, ipe, neu}, "vilo profil: --typ T, P oder A angeben"},
        {{p, typ, a, neu}, "vilo profil: NAME und DATEI angeben"},
        {{p, ipe, typ, a, QStringLiteral("--farbig"), neu},
         "vilo profil: Unbekannte Option 'farbig'."},
        {{p, ipe, neu, typ}, "vilo profil: Nach '--typ' fehlt der Wert."},
    };
    for (const auto &fall : faelle) {
        const std::string aufruf = fall.aufruf.join(u' ').toStdString();
        const Lauf lauf = Vilo(fall.aufruf);
        // Every refusal exits with 2, prints nothing on standard output and leaves only da.VXT in
        // the folder, so neither the new file nor a partial one appears.
        EXPECT_EQ(lauf.status, 2) << aufruf;
        EXPECT_TRUE(lauf.aus.isEmpty()) << aufruf;
        EXPECT_EQ(lauf.fehler.section(QLatin1Char('\n'), 0, 0).toStdString(),
                  QString::fromUtf8(fall.meldung)
                      .replace(QStringLiteral("%1"), ordner.path())
                      .toStdString())
            << aufruf;
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("da.VXT")})
            << aufruf;
    }
    // After all the refusals, the existing file still holds its old bytes.
    EXPECT_EQ(Inhalt(vorhanden), QByteArray("bisher"));

    // With --ueberschreiben the same call succeeds and replaces the file. The new file begins with
    // "5.11" and the section name, each on a CRLF line.
    const Lauf ersetzt =
        Vilo({p, ipe, typ, QStringLiteral("T"), QStringLiteral("--ueberschreiben"), vorhanden});
    EXPECT_EQ(ersetzt.status, 0) << ersetzt.fehler.toStdString();
    EXPECT_TRUE(Inhalt(vorhanden).startsWith("5.11\r\nIPE 300\r\n"));
}

TEST(ProfilBefehl, KatalogAlsTabelleUndJson)
{
    const Lauf tabelle = Vilo({QStringLiteral("profile")});
    EXPECT_EQ(tabelle.status, 0);
    const QList<QByteArray> zeilen = tabelle.aus.split('\n');
    // Header, a second line not checked here, 90 profile rows from IPE 80 to HEM 1000, and the
    // empty piece after the last newline.
    ASSERT_EQ(zeilen.size(), 2 + 90 + 1) << tabelle.aus.toStdString(); // and the empty rest
    EXPECT_EQ(zeilen[0], "Profil        h     b    tw    tf     r         A        Iy        Iz");
    EXPECT_EQ(zeilen[2], "IPE 80       80    46   3.8   5.2     5      7.64     80.14     8.489");
    EXPECT_EQ(zeilen[91], "HEM 1000   1008   302    21    40    30    444.21    722300     18460");

    // Name parts given as separate arguments are joined and found: "HE 300 B" answers as "HEB
    // 300", in one compact JSON object on one line.
    const Lauf json = Vilo({QStringLiteral("profile"), QStringLiteral("--json"),
                            QStringLiteral("HE"), QStringLiteral("300"), QStringLiteral("B")});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.aus, "{\"name\":\"HEB 300\",\"h\":300,\"b\":300,\"tw\":11,\"tf\":19,\"r\":27,"
                        "\"A\":149.08,\"Iy\":25170,\"Iz\":8563}\n");
}

// Every sub-command answers --help with its usage, wherever it stands, and names an unknown
// option in German.
TEST(ProfilBefehl, JederUnterbefehlLiestOptionenGleich)
{
    for (const char *befehl : {"berechnen", "umwandeln", "drucken", "profile", "profil"}) {
        const QString b = QString::fromLatin1(befehl);
        // --help after a file name still prints the command's usage and exits with 0.
        const Lauf hilfe = Vilo({b, QStringLiteral("x.VXP"), QStringLiteral("--help")});
        EXPECT_EQ(hilfe.status, 0) << befehl;
        // The command's own part of the usage.
        EXPECT_TRUE(hilfe.aus.startsWith("Aufruf:\n  vilo " + b.toUtf8() + ' ')) << befehl;
        // An unknown option before the file exits with 2. The exact two-line message names the
        // option without its dashes and points to both help calls.
        const Lauf falsch = Vilo({b, QStringLiteral("--xml"), QStringLiteral("x.VXP")});
        EXPECT_EQ(falsch.status, 2) << befehl;
        EXPECT_EQ(falsch.fehler, QStringLiteral("vilo ") + b
                                     + QStringLiteral(": Unbekannte Option 'xml'.\nHilfe: „vilo ")
                                     + b + QStringLiteral(" --help“, „vilo --help“\n"))
            << falsch.fehler.toStdString();
    }
}

} // namespace

namespace {

// vilo berechnen --erweitert: the keys beside the present ones for an IPE 300 written by
// vilo profil; type "T" keeps status 0 and only gets the German note.
TEST(ErweiterteWerteBefehl, JsonUndText)
{
    // All unnamed namespaces of one translation unit are the same namespace, so Vilo and Objekt
    // from above are used here.
    QTemporaryDir ordner;
    const QString ipe = ordner.filePath(QStringLiteral("ipe.VXA"));
    ASSERT_EQ(Vilo({QStringLiteral("profil"), QStringLiteral("IPE 300"), QStringLiteral("--typ"),
                    QStringLiteral("A"), QStringLiteral("--einheit"), QStringLiteral("cm"), ipe})
                  .status,
              0);
    const Lauf json = Vilo({QStringLiteral("berechnen"), QStringLiteral("--erweitert"),
                            QStringLiteral("--json"), ipe});
    ASSERT_EQ(json.status, 0) << json.fehler.toStdString();
    const QJsonObject o = Objekt(json.aus);
    // It must be within 1 % of 19,75 cm⁴, and Wply within 0,05 % of 628,4 cm³.
    EXPECT_NEAR(o[QStringLiteral("It")].toDouble() / 19.75, 1, 0.01);
    EXPECT_NEAR(o[QStringLiteral("Wply")].toDouble() / 628.4, 1, 5e-4);
    for (const char *schluessel :
         {"Wply",     "Wplz",     "ypl",      "zpl", "Wpl1", "Wpl2",     "alphaply",
          "alphaplz", "It",       "Wt",       "Iw",  "yM",   "zM",       "fehler",
          "fehlerWt", "fehlerIw", "elemente", "A",   "Iy",   "meldungen"})
        EXPECT_TRUE(o.contains(QString::fromLatin1(schluessel))) << schluessel;
    EXPECT_LT(o[QStringLiteral("fehler")].toDouble(), 1e-3);
    for (const char *fehler : {"fehlerWt", "fehlerIw"}) {
        const double wert = o[QString::fromLatin1(fehler)].toDouble(-1);
        EXPECT_TRUE(wert >= 0 && wert < 0.005) << fehler << ' ' << wert;
    }
    EXPECT_GT(o[QStringLiteral("elemente")].toInt(), 100);

    const Lauf text = Vilo({QStringLiteral("berechnen"), QStringLiteral("--erweitert"), ipe});
    ASSERT_EQ(text.status, 0);
    // The text form gives each extended value a row with its label and unit.
    EXPECT_TRUE(text.aus.contains("\nIt          cm⁴"));
    EXPECT_TRUE(text.aus.contains("\nIw          cm⁶"));
    EXPECT_TRUE(text.aus.contains("\nWply, Wplz  cm³"));
    EXPECT_TRUE(text.aus.contains("\nFehler It   %"));
    EXPECT_TRUE(text.aus.contains("\nFehler Wt   %"));
    EXPECT_TRUE(text.aus.contains("\nFehler Iw   %"));

    // A type T file of the same section has no outline for the extended values. Status stays 0 and
    // the base keys such as Iy remain, but It is missing. The note is both the last entry of
    // meldungen and on standard error.
    const QString t = ordner.filePath(QStringLiteral("ipe.VXT"));
    ASSERT_EQ(Vilo({QStringLiteral("profil"), QStringLiteral("IPE 300"), QStringLiteral("--typ"),
                    QStringLiteral("T"), t})
                  .status,
              0);
    const Lauf ohne = Vilo(
        {QStringLiteral("berechnen"), QStringLiteral("--erweitert"), QStringLiteral("--json"), t});
    EXPECT_EQ(ohne.status, 0);
    const QJsonObject ot = Objekt(ohne.aus);
    EXPECT_FALSE(ot.contains(QStringLiteral("It")));
    EXPECT_TRUE(ot.contains(QStringLiteral("Iy")));
    const QString hinweis =
        QStringLiteral("Erweiterte Werte gibt es nur für die Querschnittstypen „P“ und „A“.");
    EXPECT_EQ(ot[QStringLiteral("meldungen")].toArray().last().toString(), hinweis);
    EXPECT_TRUE(ohne.fehler.contains(hinweis));
}

} // namespace
