// vilo berechnen and vilo umwandeln, run as the engineer runs them.
#include "Dateibefehle.h"
#include "ProjektSchreiben.h"
#include "Projektzustand.h"
#include "Vorgaben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Outcome of one run: the exit code, or -1 when the process did not exit normally (and by
// default), plus everything it wrote to standard output and standard error as raw bytes.
struct Lauf {
    int status = -1;
    QByteArray aus;
    QByteArray fehler;
};

// ausgabe: a file that takes standard output instead of the pipe.
Lauf Starten(const QStringList &argumente, const QString &sprache = QStringLiteral("C.UTF-8"),
             const QString &ausgabe = QString())
{
    // Starts the program named by VILO_PROGRAMM with the given arguments. Both streams are read
    // only after it ends. When ausgabe is set, standard output goes to that file, so aus stays
    // empty and a test can only check the file or the error stream.
    QProcess prozess;
    if (!ausgabe.isEmpty()) {
        prozess.setStandardOutputFile(ausgabe);
    }
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG, so both are set. The text tests depend on the locale choosing the
    // decimal separator, for example "100,0000" under de_DE.UTF-8.
    umgebung.insert(QStringLiteral("LANG"), sprache);
    umgebung.insert(QStringLiteral("LC_ALL"), sprache);
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(VILO_PROGRAMM), argumente);
    // The return value of the wait is not checked; only the exit status below decides between the
    // exit code and -1.
    prozess.waitForFinished(60000);
    // A crash maps to -1. No test expects that value, so a crashing run fails every status check
    // instead of looking like success.
    return {prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1,
            prozess.readAllStandardOutput(), prozess.readAllStandardError()};
}

// The default project of a type, as a started program has it after choosing the type.
Projektzustand Vorgabeprojekt(const QString &typ)
{
    // Programmstart runs first and Vorgaben runs after Typ is set, in that order, so the defaults
    // are those of the chosen type.
    Projektzustand p;
    Programmstart(p, QStringLiteral("/programm"));
    p.Typ = typ;
    Vorgaben(p);
    return p;
}

// ASSERT_TRUE in a void helper returns only from this helper. A failed open is reported, but the
// calling test goes on and then fails on the missing file.
void Ablegen(const QString &pfad, const QByteArray &daten)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(daten);
}

// A parse error is a non-fatal failure that shows the offending line. The returned object is then
// empty, so the later key checks also fail rather than crash.
QJsonObject Objekt(const QByteArray &zeile)
{
    QJsonParseError fehler{};
    const QJsonDocument dokument = QJsonDocument::fromJson(zeile, &fehler);
    EXPECT_EQ(fehler.error, QJsonParseError::NoError) << zeile.toStdString();
    return dokument.object();
}

// Each test gets its own QTemporaryDir, which is removed when the fixture is destroyed, so files
// written by one test never reach another.
class Kommandozeile : public ::testing::Test {
  protected:
    QString Pfad(const QString &name) const { return ordner.filePath(name); }
    // The extension ends in the type letter: "T" gives Vorgabe.VXT. The path is returned so it can
    // go straight into an argument list.
    QString Vorgabedatei(const QString &typ)
    {
        QString pfad = Pfad(QStringLiteral("Vorgabe.VX") + typ);
        Ablegen(pfad, ProjektSchreiben(Vorgabeprojekt(typ)).daten);
        return pfad;
    }

    QTemporaryDir ordner;
};

} // namespace

// One call with three files and --json must print one JSON object per line, in argument order.
TEST_F(Kommandozeile, JsonDerDreiVorgabeprojekte)
{
    const Lauf lauf = Starten({QStringLiteral("berechnen"), QStringLiteral("--json"),
                               Vorgabedatei(QStringLiteral("T")), Vorgabedatei(QStringLiteral("P")),
                               Vorgabedatei(QStringLiteral("A"))});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.fehler.isEmpty()) << lauf.fehler.toStdString();
    const QList<QByteArray> zeilen = lauf.aus.split('\n');
    ASSERT_EQ(zeilen.size(), 4) << lauf.aus.toStdString(); // three lines and the empty rest
    EXPECT_TRUE(zeilen[3].isEmpty());

    // For type T, Wu equals Iy / zs: 13824 / 12 = 1152.
    const QJsonObject t = Objekt(zeilen[0]);
    EXPECT_EQ(t.value(QStringLiteral("datei")).toString(), Pfad(QStringLiteral("Vorgabe.VXT")));
    EXPECT_EQ(t.value(QStringLiteral("Typ")).toString(), QStringLiteral("T"));
    EXPECT_EQ(t.value(QStringLiteral("n")).toInt(), 1);
    EXPECT_EQ(t.value(QStringLiteral("A")).toDouble(), 288.0);
    EXPECT_EQ(t.value(QStringLiteral("zs")).toDouble(), 12.0);
    EXPECT_EQ(t.value(QStringLiteral("Iy")).toDouble(), 13824.0);
    EXPECT_NEAR(t.value(QStringLiteral("Wo")).toDouble(), 1175.5103, 5e-5);
    EXPECT_EQ(t.value(QStringLiteral("Wu")).toDouble(), 1152.0);
    EXPECT_EQ(t.value(QStringLiteral("sigo")).toDouble(), 0.0);
    EXPECT_EQ(t.value(QStringLiteral("sigu")).toDouble(), 0.0);
    // A type T result carries section moduli but none of the keys of the polygon types; each
    // absent key is named if it turns up.
    for (const char *fehlt : {"nE", "ys", "Iz", "Iyz", "phi", "I1", "I2", "sig", "y", "z"}) {
        EXPECT_FALSE(t.contains(QString::fromLatin1(fehlt))) << fehlt;
    }
    EXPECT_EQ(t.value(QStringLiteral("meldungen")).toArray(), QJsonArray());

    // The P default is the triangle (0,0), (20,0), (10,10). Area 20·10/2 = 100, zs = 10/3 =
    // 3.3333, ys = 10. Iy = 20·10³/36 = 555.56 and Iz = 10·20³/48 = 1666.67. Because Iz > Iy, phi
    // is 90 and I1 is Iz.
    const QJsonObject p = Objekt(zeilen[1]);
    EXPECT_EQ(p.value(QStringLiteral("Typ")).toString(), QStringLiteral("P"));
    EXPECT_EQ(p.value(QStringLiteral("n")).toInt(), 3);
    EXPECT_EQ(p.value(QStringLiteral("A")).toDouble(), 100.0);
    EXPECT_NEAR(p.value(QStringLiteral("zs")).toDouble(), 3.3333, 5e-5);
    EXPECT_NEAR(p.value(QStringLiteral("ys")).toDouble(), 10.0, 5e-5);
    EXPECT_NEAR(p.value(QStringLiteral("Iy")).toDouble(), 555.5554, 5e-5);
    EXPECT_NEAR(p.value(QStringLiteral("Iz")).toDouble(), 1666.6670, 5e-5);
    EXPECT_NEAR(p.value(QStringLiteral("phi")).toDouble(), 90.0, 5e-3);
    EXPECT_NEAR(p.value(QStringLiteral("I1")).toDouble(), 1666.6670, 5e-5);
    EXPECT_NEAR(p.value(QStringLiteral("I2")).toDouble(), 555.5554, 5e-5);
    EXPECT_EQ(p.value(QStringLiteral("sig")).toArray(), (QJsonArray{0, 0, 0}));
    EXPECT_EQ(p.value(QStringLiteral("y")).toArray(), (QJsonArray{0, 20, 10}));
    EXPECT_EQ(p.value(QStringLiteral("z")).toArray(), (QJsonArray{0, 0, 10}));
    // A type P result has no section moduli and no element count.
    for (const char *fehlt : {"nE", "Wo", "Wu"}) {
        EXPECT_FALSE(p.contains(QString::fromLatin1(fehlt))) << fehlt;
    }

    const QJsonObject a = Objekt(zeilen[2]);
    EXPECT_EQ(a.value(QStringLiteral("Typ")).toString(), QStringLiteral("A"));
    // The type A default has 3 input elements (nE) but 25 points (n). The point arrays below have
    // one entry per point.
    EXPECT_EQ(a.value(QStringLiteral("nE")).toInt(), 3);
    EXPECT_EQ(a.value(QStringLiteral("n")).toInt(), 25);
    const struct {
        const char *name;
        double wert;
    } werteA[] = {{"A", 44.81},   {"zs", 3.6193}, {"ys", 2.8478}, {"Iy", 239.92},
                  {"Iz", 160.41}, {"phi", 31.71}, {"I1", 289.05}, {"I2", 111.28}};
    for (const auto &wert : werteA) {
        // The tolerance is half a unit in the last digit of the expected value. Magnitudes under
        // 10 are given to four decimals (3.6193 gives 5e-5), the others to two (44.81 gives 5e-3).
        const double genau = std::abs(wert.wert) < 10 ? 5e-5 : 5e-3;
        EXPECT_NEAR(a.value(QString::fromLatin1(wert.name)).toDouble(), wert.wert, genau)
            << wert.name;
    }
    EXPECT_EQ(a.value(QStringLiteral("y")).toArray().size(), 25);
    EXPECT_EQ(a.value(QStringLiteral("sig")).toArray().size(), 25);

    // Nine significant digits: every real reads back as the same float.
    EXPECT_TRUE(zeilen[1].contains("\"zs\":3.33333349,")) << zeilen[1].toStdString();
}

TEST_F(Kommandozeile, TextausgabeImGebietsschemaDesBenutzers)
{
    // Text output under de_DE.UTF-8: the file path comes first on its own line, and numbers use
    // the decimal comma.
    const Lauf lauf = Starten({QStringLiteral("berechnen"), Vorgabedatei(QStringLiteral("P"))},
                              QStringLiteral("de_DE.UTF-8"));
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QString aus = QString::fromUtf8(lauf.aus);
    EXPECT_TRUE(aus.startsWith(Pfad(QStringLiteral("Vorgabe.VXP")) + QLatin1Char('\n')));
    EXPECT_TRUE(aus.contains(QStringLiteral("100,0000"))) << aus.toStdString();
    EXPECT_TRUE(aus.contains(QStringLiteral("3,3333"))) << aus.toStdString();
    EXPECT_TRUE(aus.contains(QStringLiteral("kN/cm²"))) << aus.toStdString();
    // The expected text keeps the blank after the colon and the column padding, so a change in the
    // layout of the notes fails here.
    EXPECT_TRUE(aus.contains(QStringLiteral("Erläuterungen: \nA     = Fläche ")))
        << aus.toStdString();
}

TEST_F(Kommandozeile, AbbruchUndUnlesbareDateiGebenStatusEins)
{
    // Index 0 is unused; the points are 1 to n. Moving point 3 from (10,10) to (40,0) puts all
    // three points on the z = 0 line, so the area is 0.
    Projektzustand linie = Vorgabeprojekt(QStringLiteral("P"));
    linie.y[3] = 40; // (0,0), (20,0), (40,0): no area
    linie.z[3] = 0;
    Ablegen(Pfad(QStringLiteral("Linie.VXP")), ProjektSchreiben(linie).daten);
    Ablegen(Pfad(QStringLiteral("kaputt.VXP")), "5.11\r\nx\r\n1\r\nkN\r\ncm\r\n 999\r\n");

    const Lauf lauf = Starten(
        {QStringLiteral("berechnen"), QStringLiteral("--json"), Pfad(QStringLiteral("Linie.VXP")),
         Pfad(QStringLiteral("kaputt.VXP")), Vorgabedatei(QStringLiteral("P"))});
    // Status 1 because at least two files failed, yet every file still gets its own output line.
    EXPECT_EQ(lauf.status, 1);
    const QList<QByteArray> zeilen = lauf.aus.split('\n');
    ASSERT_EQ(zeilen.size(), 4) << lauf.aus.toStdString();
    // With the area message, the results that depend on the area (I1, sig) are left out.
    const QJsonObject linieJson = Objekt(zeilen[0]);
    EXPECT_EQ(linieJson.value(QStringLiteral("meldungen")).toArray(),
              QJsonArray{QStringLiteral("Fläche A < 1e-5, Korrektur der Koordinaten!")});
    EXPECT_FALSE(linieJson.contains(QStringLiteral("I1")));
    EXPECT_FALSE(linieJson.contains(QStringLiteral("sig")));
    const QJsonObject kaputt = Objekt(zeilen[1]);
    // QJsonObject::keys is sorted. A file that could not be read has only its name and its
    // messages.
    EXPECT_EQ(kaputt.keys(), (QStringList{QStringLiteral("datei"), QStringLiteral("meldungen")}));
    // Among several files the message names the one that failed.
    const QString lesefehler = QStringLiteral("Lesefehler in Zeile 6 der Datei „%1“ (Anzahl 999 "
                                              "außerhalb von 0 bis 200) aufgetreten!")
                                   .arg(Pfad(QStringLiteral("kaputt.VXP")));
    EXPECT_EQ(kaputt.value(QStringLiteral("meldungen")).toArray(), QJsonArray{lesefehler});
    EXPECT_EQ(Objekt(zeilen[2]).value(QStringLiteral("A")).toDouble(), 100.0);
    // The messages went to standard error as they occurred.
    EXPECT_EQ(QString::fromUtf8(lauf.fehler),
              QStringLiteral("Fläche A < 1e-5, Korrektur der Koordinaten!\n") + lesefehler
                  + QLatin1Char('\n'));

    // Without --json a file that cannot be opened writes nothing to standard output, only the
    // message on standard error.
    const Lauf fehlt = Starten({QStringLiteral("berechnen"), Pfad(QStringLiteral("fehlt.VXP"))});
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_TRUE(fehlt.aus.isEmpty());
    EXPECT_EQ(QString::fromUtf8(fehlt.fehler),
              QStringLiteral("Fehler beim Öffnen von „%1“ (Datei nicht gefunden) aufgetreten!\n")
                  .arg(Pfad(QStringLiteral("fehlt.VXP"))));
}

// A stopped rounded outline shows no result and no outline: none was computed for this file.
TEST_F(Kommandozeile, AusrundungGestopptOhneErgebnisse)
{
    // Two type A files that differ in two fields. Each must stop with status 1 and its own
    // message.
    const struct {
        const char *name, *gamma, *l1, *meldung;
    } faelle[] = {
        {"Stop.VXA", " 10", " 0", "Es wurde kein Querschnitt eingegeben!"},
        {"Viele.VXA", " .001", " 10", "Fehler: nmax > 200, Winkel gamma vergrößern!"},
    };
    for (const auto &fall : faelle) {
        const QString pfad = Pfad(QString::fromUtf8(fall.name));
        // The file is built from fixed lines with the two case fields spliced in at their
        // positions.
        Ablegen(pfad, QByteArray("5.11\r\nx\r\n1\r\nkN\r\ncm\r\n") + fall.gamma
                          + "\r\n 3\r\n-90\r\n 1 90 " + fall.l1
                          + "\r\n 2 135 14.142\r\n 0 135 10\r\n 0\r\n 0\r\n 0\r\n");
        const Lauf lauf = Starten({QStringLiteral("berechnen"), QStringLiteral("--json"), pfad});
        EXPECT_EQ(lauf.status, 1) << fall.name;
        const QJsonObject json = Objekt(lauf.aus);
        // Sorted keys. Type and element count are still reported, but no section values.
        EXPECT_EQ(json.keys(), (QStringList{QStringLiteral("Typ"), QStringLiteral("datei"),
                                            QStringLiteral("meldungen"), QStringLiteral("nE")}))
            << lauf.aus.toStdString();
        EXPECT_EQ(json.value(QStringLiteral("meldungen")).toArray(),
                  QJsonArray{QString::fromUtf8(fall.meldung)});
    }
}

// Every option that a sub-command's parser knows is in the usage text, under its command, and in
// the handbook. The options are read from the parsers' definitions in the sources, so that a new
// one is caught without a list here.
TEST_F(Kommandozeile, JedeOptionStehtInDerHilfeUndImHandbuch)
{
    // VILO_QUELLEN is the source root, given at build time; the handbook and src/app are read from
    // it.
    const QString quellen = QStringLiteral(VILO_QUELLEN);
    QFile handbuchDatei(quellen + QStringLiteral("/doc/handbuch/handbuch.html"));
    ASSERT_TRUE(handbuchDatei.open(QIODevice::ReadOnly));
    const QString handbuch = QString::fromUtf8(handbuchDatei.readAll());
    const Lauf hilfe = Starten({QStringLiteral("--help")});
    ASSERT_EQ(hilfe.status, 0);
    const QString ganz = QString::fromUtf8(hilfe.aus);

    // QCommandLineOption(QStringLiteral("name") ..., and the names of a loop that adds them.
    const QRegularExpression einzeln(QStringLiteral(
        R"re(QCommandLineOption\s*(?:\w+\s*)?[({]\s*(?:QStringList\{\s*)?QStringLiteral\("([^"]+)"\))re"));
    // Any `for (const char *x : {...})` loop in a source file adds each quoted string of its list;
    // name then pulls them out one by one.
    const QRegularExpression schleife(
        QStringLiteral(R"re(for \(const char \*\w+ : \{([^}]*)\}\))re"));
    const QRegularExpression name(QStringLiteral(R"re("([^"]+)")re"));
    const QDir app(quellen + QStringLiteral("/src/app"));
    int gefunden = 0;
    // entryList is not recursive, so only the .cpp files directly in src/app are scanned.
    for (const QString &datei : app.entryList({QStringLiteral("*.cpp")})) {
        QFile f(app.filePath(datei));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QStringList optionen;
        for (auto it = einzeln.globalMatch(text); it.hasNext();) {
            optionen << it.next().captured(1);
        }
        for (auto it = schleife.globalMatch(text); it.hasNext();) {
            const QString liste = it.next().captured(1);
            for (auto n = name.globalMatch(liste); n.hasNext();) {
                optionen << n.next().captured(1);
            }
        }
        for (const QString &option : optionen) {
            if (option == QStringLiteral("h")) {
                continue; // -h, --help
            }
            ++gefunden;
            const QString lang = QStringLiteral("--") + option;
            // The word boundary after the name keeps "--nu" from being satisfied by a longer name
            // such as "--nutzen" in the help or handbook.
            const QRegularExpression wort(QRegularExpression::escape(lang) + QStringLiteral("\\b"));
            EXPECT_TRUE(ganz.contains(wort)) << datei.toStdString() << ' ' << lang.toStdString();
            EXPECT_TRUE(handbuch.contains(wort))
                << datei.toStdString() << ' ' << lang.toStdString();
        }
    }
    // A lower bound on the options found, so patterns that stop matching after a source change
    // fail the test instead of passing with nothing checked.
    EXPECT_GT(gefunden, 20);
    // --schub belongs to vilo berechnen.
    const Lauf berechnen = Starten({QStringLiteral("berechnen"), QStringLiteral("--help")});
    EXPECT_TRUE(berechnen.aus.contains("--schub")) << berechnen.aus.toStdString();
    EXPECT_TRUE(berechnen.aus.contains("--nu NU"));
    EXPECT_FALSE(berechnen.aus.contains("vilo interaktion"));
}

TEST_F(Kommandozeile, FalscherAufrufGibtStatusZwei)
{
    // No file, --json without a file, an unknown option, umwandeln with one and with three
    // arguments, and the unknown command "rechnen".
    const QStringList aufrufe[] = {
        {QStringLiteral("berechnen")},
        {QStringLiteral("berechnen"), QStringLiteral("--json")},
        {QStringLiteral("berechnen"), QStringLiteral("--xml"), QStringLiteral("a.VXP")},
        {QStringLiteral("umwandeln"), QStringLiteral("a.VXP")},
        {QStringLiteral("umwandeln"), QStringLiteral("a.VXP"), QStringLiteral("b"),
         QStringLiteral("c")},
        {QStringLiteral("rechnen")},
    };
    // A sub-command's wrong usage is the reason and a line that names the help; an unknown
    // command shows the usage.
    for (const QStringList &aufruf : aufrufe) {
        const Lauf lauf = Starten(aufruf);
        // Only "rechnen" is unknown. Its error output holds the general usage, while the known
        // commands must not print it.
        const bool bekannt = aufruf.first() != QStringLiteral("rechnen");
        EXPECT_EQ(lauf.status, 2) << aufruf.join(u' ').toStdString();
        EXPECT_TRUE(lauf.aus.isEmpty()) << aufruf.join(u' ').toStdString();
        EXPECT_EQ(lauf.fehler.contains("Aufruf:"), !bekannt) << aufruf.join(u' ').toStdString();
        if (bekannt) {
            // Exactly two lines for a known command: the reason, then the help line.
            EXPECT_EQ(lauf.fehler.count('\n'), 2) << lauf.fehler.toStdString();
            EXPECT_TRUE(lauf.fehler.startsWith("vilo " + aufruf.first().toUtf8() + ": "));
            EXPECT_TRUE(lauf.fehler.endsWith("\nHilfe: „vilo " + aufruf.first().toUtf8()
                                             + " --help“, „vilo --help“\n"))
                << lauf.fehler.toStdString();
        }
    }
    // vilo BEFEHL --help: that command's part with the closing notes.
    const Lauf teil = Starten({QStringLiteral("drucken"), QStringLiteral("--help")});
    EXPECT_EQ(teil.status, 0);
    EXPECT_TRUE(teil.aus.startsWith("Aufruf:\n  vilo drucken DATEI --pdf"))
        << teil.aus.toStdString();
    EXPECT_FALSE(teil.aus.contains("vilo berechnen"));
    EXPECT_TRUE(teil.aus.contains("Rückgabewert:"));
    const Lauf version = Starten({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.aus.contains("5.11"));
    // The general help and the berechnen help both hold the berechnen usage line, ending right
    // after --erweitert.
    for (const QStringList &aufruf :
         {QStringList{QStringLiteral("--help")},
          QStringList{QStringLiteral("berechnen"), QStringLiteral("--help")}}) {
        const Lauf hilfe = Starten(aufruf);
        EXPECT_EQ(hilfe.status, 0) << aufruf.join(u' ').toStdString();
        EXPECT_TRUE(hilfe.aus.contains("vilo berechnen [--alt] [--json] [--erweitert]\n"));
    }
}

TEST_F(Kommandozeile, UmwandelnSchreibtDasAktuelleFormat)
{
    // The old format has "kNm" on one line. The output splits it into "kN" and "m" and pads the
    // coordinates. The target "neu" has no extension, and the output is read back from neu.VXP.
    Ablegen(Pfad(QStringLiteral("alt.VXP")), "4.0\r\n\"Alt, Halle 3\"\r\n7\r\nkNm\r\n 3\r\n 0 "
                                             "0\r\n 20 0\r\n 10 10\r\n 1\r\n 2\r\n 3\r\n");
    const Lauf lauf = Starten({QStringLiteral("umwandeln"), Pfad(QStringLiteral("alt.VXP")),
                               Pfad(QStringLiteral("neu"))});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    QFile neu(Pfad(QStringLiteral("neu.VXP")));
    ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
    EXPECT_EQ(neu.readAll(), QByteArray("5.11\r\n\"Alt, Halle 3\"\r\n7\r\nkN\r\nm\r\n 3\r\n"
                                        " 0             0\r\n 20            0\r\n"
                                        " 10            10\r\n 1\r\n 2\r\n 3\r\n"));

    // An old type "T" file: the loads are 0, whatever follows the rows.
    Ablegen(Pfad(QStringLiteral("alt.VXT")),
            "4.0\r\nT\r\n1\r\nkNm\r\n 1\r\n 24\r\n 1 12 24 12\r\n 5\r\n");
    const Lauf t = Starten({QStringLiteral("berechnen"), QStringLiteral("--alt"),
                            QStringLiteral("--json"), Pfad(QStringLiteral("alt.VXT"))});
    EXPECT_EQ(t.status, 0) << t.fehler.toStdString();
    EXPECT_EQ(Objekt(t.aus).value(QStringLiteral("Wu")).toDouble(), 1152.0);
    EXPECT_EQ(Objekt(t.aus).value(QStringLiteral("sigo")).toDouble(), 0.0);

    // A new name that names another type would read back wrongly: refused, nothing written.
    for (const char *name : {"neu.VXT", "neu.dat"}) {
        const QString falsch = Pfad(QString::fromLatin1(name));
        const Lauf lauf2 =
            Starten({QStringLiteral("umwandeln"), Pfad(QStringLiteral("alt.VXP")), falsch});
        EXPECT_EQ(lauf2.status, 2) << name;
        EXPECT_TRUE(lauf2.fehler.contains("Typbuchstaben P")) << name;
        EXPECT_FALSE(QFile::exists(falsch)) << name;
    }

    // A missing source is a run-time error (1), not wrong usage (2), and no target is left behind.
    const Lauf kaputt = Starten({QStringLiteral("umwandeln"), Pfad(QStringLiteral("fehlt.VXP")),
                                 Pfad(QStringLiteral("x.VXP"))});
    EXPECT_EQ(kaputt.status, 1);
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("x.VXP"))));
}

// A FIFO is refused at once with a message naming it, as input and as output; the files after it
// are still computed. A file of the format before 5.0 read without --alt says how to read it.
TEST_F(Kommandozeile, FifoBlockiertKeinenBefehl)
{
    const QString rohr = Pfad(QStringLiteral("rohr.VXP"));
    // Opening a FIFO for reading blocks until a writer appears. If the program opened it, this run
    // would hang until the 60 s wait ran out.
    ASSERT_EQ(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
    Ablegen(Pfad(QStringLiteral("alt.VXP")),
            "4.0\r\nAlt\r\n7\r\nkNm\r\n 3\r\n 0 0\r\n 20 0\r\n 10 10\r\n 1\r\n 2\r\n 3\r\n");
    // The FIFO, an old-format file without --alt, and a valid default. Only the third yields
    // numbers, but every file gets a line.
    const Lauf lauf = Starten({QStringLiteral("berechnen"), QStringLiteral("--json"), rohr,
                               Pfad(QStringLiteral("alt.VXP")), Vorgabedatei(QStringLiteral("P"))});
    EXPECT_EQ(lauf.status, 1);
    const QList<QByteArray> zeilen = lauf.aus.split('\n');
    ASSERT_EQ(zeilen.size(), 4) << lauf.aus.toStdString();
    EXPECT_EQ(Objekt(zeilen[2]).value(QStringLiteral("A")).toDouble(), 100.0);
    EXPECT_EQ(
        QString::fromUtf8(lauf.fehler),
        QStringLiteral("Fehler beim Öffnen von „%1“ (keine reguläre Datei, sondern eine "
                       "benannte Pipe (FIFO)) aufgetreten!\n"
                       "Die Datei „%2“ hat das Format vor Version 5.0 (erste Zeile „4.0“) "
                       "und wurde nicht gelesen. Sie lässt sich mit der Option --alt lesen.\n")
            .arg(rohr, Pfad(QStringLiteral("alt.VXP"))));

    // As the source of umwandeln the FIFO is refused too.
    EXPECT_EQ(Starten({QStringLiteral("umwandeln"), rohr, Pfad(QStringLiteral("x.VXP"))}).status,
              1);
    // As the target it is refused, and stat afterwards shows it is still a FIFO, not replaced by a
    // regular file.
    const Lauf ziel = Starten({QStringLiteral("umwandeln"), Pfad(QStringLiteral("alt.VXP")), rohr});
    EXPECT_EQ(ziel.status, 1);
    EXPECT_TRUE(QString::fromUtf8(ziel.fehler).contains(QStringLiteral("benannte Pipe")));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(rohr).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A save replaces only a regular file: a device behind a symbolic link stays a device; a link to
// a regular file stays a link. The old file is never its own target, not even through a link.
TEST_F(Kommandozeile, UmwandelnErsetztNurRegulaereDateienUndNieDasOriginal)
{
    const QByteArray alt = "4.0\r\nAlt\r\n7\r\nkNcm\r\n 3\r\n 0 0\r\n 20 0\r\n 10 10\r\n"
                           " 1\r\n 2\r\n 3\r\n";
    const QString quelle = Pfad(QStringLiteral("alt.VXP"));
    Ablegen(quelle, alt);
    // Every conversion in this test reads the same old-format source.
    const auto umwandeln = [&](const QString &ziel) {
        return Starten({QStringLiteral("umwandeln"), quelle, ziel});
    };
    const QString geraet = Pfad(QStringLiteral("meinfull"));
    // mknod of a character device succeeds only with privileges; otherwise the case is skipped
    // with a note on standard output. The symbolic link ziel.VXP points at the device, and after
    // the refusal the node must still be a character device.
    if (::mknod(QFile::encodeName(geraet).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        ASSERT_TRUE(QFile::link(geraet, Pfad(QStringLiteral("ziel.VXP"))));
        const Lauf lauf = umwandeln(Pfad(QStringLiteral("ziel.VXP")));
        EXPECT_EQ(lauf.status, 1);
        EXPECT_TRUE(QString::fromUtf8(lauf.fehler).contains(QStringLiteral("ein Gerät")));
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(geraet).constData(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
    } else {
        std::cout << "Gerätedatei nicht anzulegen (nur als root): dieser Fall entfällt\n";
    }

    Ablegen(Pfad(QStringLiteral("echt.VXP")), "bisher");
    // Through a link to a regular file the conversion succeeds. The link stays a link, and the
    // file it names now holds the new format starting "5.11".
    ASSERT_TRUE(QFile::link(Pfad(QStringLiteral("echt.VXP")), Pfad(QStringLiteral("link.VXP"))));
    EXPECT_EQ(umwandeln(Pfad(QStringLiteral("link.VXP"))).status, 0);
    EXPECT_TRUE(QFileInfo(Pfad(QStringLiteral("link.VXP"))).isSymLink());
    QFile echt(Pfad(QStringLiteral("echt.VXP")));
    ASSERT_TRUE(echt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(echt.readAll().startsWith("5.11\r\n"));

    // A hard link shares the source's inode, so its path differs while the file is the same.
    ASSERT_EQ(::link(QFile::encodeName(quelle).constData(),
                     QFile::encodeName(Pfad(QStringLiteral("hart.VXP"))).constData()),
              0);
    // Three targets that all name the source: its own path, the path without extension (which gets
    // .VXP added, as "neu" did), and the hard link. Each is refused with status 2, and the source
    // bytes must stay exactly as written.
    for (const QString &ziel :
         {quelle, Pfad(QStringLiteral("alt")), Pfad(QStringLiteral("hart.VXP"))}) {
        const Lauf lauf = umwandeln(ziel);
        EXPECT_EQ(lauf.status, 2) << ziel.toStdString();
        EXPECT_TRUE(lauf.fehler.contains("NEUDATEI darf nicht ALTDATEI sein"));
        QFile original(quelle);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_EQ(original.readAll(), alt);
    }
}

// Standard output that cannot take the results (a device that is always full, a full disk) ends
// with a message and status 1, never with 0 and a cut result.
TEST_F(Kommandozeile, SchreibfehlerDerStandardausgabe)
{
    // 200 points with varied coordinates, so the numbers print many digits. Ten copies of this
    // file make about 60 KB of JSON.
    Projektzustand gross = Vorgabeprojekt(QStringLiteral("P"));
    gross.n = 200;
    for (std::size_t i = 1; i <= 200; ++i) {
        gross.y.at(i) = static_cast<float>(1000.0 + i * 0.123);
        // z runs through (i·7) mod 13 scaled by 1.001: i = 2 gives 1 · 1.001.
        gross.z.at(i) = static_cast<float>((i * 7) % 13) * 1.001F;
    }
    const QString datei = Pfad(QStringLiteral("gross.VXP"));
    Ablegen(datei, ProjektSchreiben(gross).daten);
    const QStringList zehnmal = QStringList{QStringLiteral("berechnen"), QStringLiteral("--json")}
                                + QStringList(10, datei); // about 60 KB of JSON

    QTemporaryDir klein;
    // A 16 KB tmpfs over the temporary folder holds less than the output, so writing fails with no
    // space left. Mounting needs privileges; without them only /dev/full is tried.
    const bool eingehaengt =
        ::mount("tmpfs", QFile::encodeName(klein.path()).constData(), "tmpfs", 0, "size=16k") == 0;
    QStringList ziele{QStringLiteral("/dev/full")};
    if (eingehaengt) {
        ziele << klein.filePath(QStringLiteral("aus.json"));
    } else {
        std::cout << "kein tmpfs einzuhängen (nur als root): nur /dev/full\n";
    }
    // Standard output is redirected to the target file, and the message must be the last line of
    // standard error.
    for (const QString &ziel : ziele) {
        const Lauf lauf = Starten(zehnmal, QStringLiteral("C.UTF-8"), ziel);
        EXPECT_EQ(lauf.status, 1) << ziel.toStdString();
        EXPECT_TRUE(QString::fromUtf8(lauf.fehler)
                        .endsWith(QStringLiteral("vilo berechnen: Die Ausgabe konnte nicht "
                                                 "vollständig geschrieben werden (kein Platz auf "
                                                 "dem Datenträger).\n")))
            << lauf.fehler.toStdString();
    }
    // Unmounted before klein's destructor removes the folder.
    if (eingehaengt) {
        ::umount(QFile::encodeName(klein.path()).constData());
    }
}

// Values as wide as their column (a pier of 3000 x 5000 mm) keep a blank between them.
TEST_F(Kommandozeile, BreiteWerteLaufenNichtZusammen)
{
    Projektzustand p = Vorgabeprojekt(QStringLiteral("P"));
    // In mm the 3000 x 5000 rectangle has Iy = 3000·5000³/12 = 3.125e13 and Iz = 5000·3000³/12 =
    // 1.125e13. Each value fills a 14-character column.
    p.EinheitLaenge = QStringLiteral("mm");
    p.n = 4;
    // Index 0 is unused; points 1 to 4 are the corners.
    p.y = {0, 0, 3000, 3000, 0};
    p.z = {0, 0, 0, 5000, 5000};
    const QString datei = Pfad(QStringLiteral("Pfeiler.VXP"));
    Ablegen(datei, ProjektSchreiben(p).daten);
    const Lauf lauf = Starten({QStringLiteral("berechnen"), datei});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    bool gesehen = false;
    for (const QByteArray &zeile : lauf.aus.split('\n')) {
        if (!zeile.startsWith("Iy, Iz")) {
            continue;
        }
        gesehen = true;
        // Values that ran together would give fewer than five parts after the blanks are
        // collapsed. Parts 3 and 4 are the two values, each 14 characters wide.
        const QList<QByteArray> teile = zeile.simplified().split(' ');
        ASSERT_EQ(teile.size(), 5) << zeile.toStdString();
        EXPECT_EQ(teile[3].size(), 14) << zeile.toStdString();
        EXPECT_EQ(teile[4].size(), 14) << zeile.toStdString();
    }
    EXPECT_TRUE(gesehen) << lauf.aus.toStdString();
}

// A name whose bytes are not UTF-8 cannot be opened through Qt under that name: the message says
// that the encoding is the problem, not that the file is missing.
TEST_F(Kommandozeile, NameMitFremderKodierung)
{
    // The byte 0xfc on its own is not valid UTF-8, so this name cannot come from a QString.
    const QByteArray name = QFile::encodeName(ordner.path())
                            + "/Br\xfc"
                              "cke.VXP";
    // The file is created with open(2) on the raw bytes.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    QProcess prozess;
    // The shell's printf turns the octal escape into the raw byte, so the program receives the
    // same bytes as the created file. $0 is the program and $1 the folder.
    prozess.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral(R"x(exec "$0" berechnen "$1"/"$(printf 'Br\374cke.VXP')")x"),
                   QStringLiteral(VILO_PROGRAMM), ordner.path()});
    ASSERT_TRUE(prozess.waitForFinished(60000));
    EXPECT_EQ(prozess.exitCode(), 1);
    const QString fehler = QString::fromUtf8(prozess.readAllStandardError());
    // The message shows the byte as \xfc.
    EXPECT_TRUE(fehler.contains(QStringLiteral("/Br\\xfccke.VXP“ ist nicht in der "
                                               "Zeichenkodierung des Systems (UTF-8)")))
        << fehler.toStdString();
    ::unlink(name.constData()); // the temporary folder cannot name it either
}

// vilo berechnen --schub: a rectangle 10 x 20 under N, My and Vz. With nu = 0 its shear areas
// are 5/6 A and tau_max = 1.5 Vz/A on the neutral axis; |sigma|max is the corner stress of the
// results table. With --erweitert the keys of both; type "T" a note and status 0; wrong loads are
// wrong usage.
TEST_F(Kommandozeile, SchubUndVergleichsspannung)
{
    // 10 x 20 rectangle with A = 200 and Iy = 10·20³/12 = 6666.67, under N = 100 and My = 500.
    // Points 1 to 4 are the corners.
    Projektzustand p = Vorgabeprojekt(QStringLiteral("P"));
    p.n = 4;
    const float ecken[4][2] = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
    for (int i = 0; i < 4; ++i) {
        p.y[i + 1] = ecken[i][0];
        p.z[i + 1] = ecken[i][1];
    }
    p.N = 100;
    p.My = 500;
    p.Mz = 0;
    const QString datei = Pfad(QStringLiteral("Rechteck.VXP"));
    Ablegen(datei, ProjektSchreiben(p).daten);

    const Lauf json =
        Starten({QStringLiteral("berechnen"), QStringLiteral("--schub"), QStringLiteral("--vz"),
                 QStringLiteral("30"), QStringLiteral("--nu"), QStringLiteral("0"),
                 QStringLiteral("--erweitert"), QStringLiteral("--json"), datei});
    ASSERT_EQ(json.status, 0) << json.fehler.toStdString();
    const QJsonObject o = Objekt(json.aus);
    const double A = 200;
    EXPECT_EQ(o[QStringLiteral("nu")].toDouble(), 0);
    // Both shear areas are compared as ratios to 5/6 · 200 = 166.67, within 0.2 %.
    EXPECT_NEAR(o[QStringLiteral("Ay")].toDouble() / (A * 5 / 6), 1, 2e-3);
    EXPECT_NEAR(o[QStringLiteral("Az")].toDouble() / (A * 5 / 6), 1, 2e-3);
    // Expected tau_max = 1.5 · 30 / 200 = 0.225. Its place has z = 10, half the height.
    EXPECT_NEAR(o[QStringLiteral("tauMax")].toDouble() / (1.5 * 30 / A), 1, 0.01);
    EXPECT_NEAR(o[QStringLiteral("tauMaxOrt")].toArray()[1].toDouble(), 10, 0.5);
    // N/A + My (h/2) / Iy at the bottom edge: 0.5 + 500 * 10 / 6666.67.
    EXPECT_NEAR(o[QStringLiteral("sigmaMax")].toDouble(), 1.25, 1e-5);
    EXPECT_NEAR(o[QStringLiteral("sigmaMax")].toDouble(), o[QStringLiteral("sigo")].toDouble(),
                1e-5);
    // Component 1 of the place is z; 0 is the bottom edge.
    EXPECT_EQ(o[QStringLiteral("sigmaMaxOrt")].toArray()[1].toDouble(), 0);
    EXPECT_GE(o[QStringLiteral("sigmaVMax")].toDouble(), 1.25);
    for (const char *schluessel : {"It", "Wply", "sigmaVMaxOrt", "tauMaxOrt"}) {
        EXPECT_TRUE(o.contains(QString::fromLatin1(schluessel))) << schluessel;
    }
    // The maxima's error estimates from the last two meshes: tau's covers its deviation, sigma
    // at a corner node is the same on every mesh.
    const double tauFehler = std::abs(o[QStringLiteral("tauMax")].toDouble() / (1.5 * 30 / A) - 1);
    EXPECT_GE(o[QStringLiteral("fehlerTau")].toDouble(-1), tauFehler);
    EXPECT_LT(o[QStringLiteral("fehlerTau")].toDouble(), 0.005);
    EXPECT_EQ(o[QStringLiteral("fehlerSigma")].toDouble(-1), 0);
    EXPECT_GE(o[QStringLiteral("fehlerSigmaV")].toDouble(-1), 0);

    // The --mt value uses the decimal comma of the de_DE locale the program runs in.
    const Lauf text = Starten({QStringLiteral("berechnen"), QStringLiteral("--schub"),
                               QStringLiteral("--mt=12,5"), datei},
                              QStringLiteral("de_DE.UTF-8"));
    ASSERT_EQ(text.status, 0) << text.fehler.toStdString();
    const QString aus = QString::fromUtf8(text.aus);
    EXPECT_TRUE(aus.contains(QStringLiteral("\nSchub und Vergleichsspannung\n")))
        << text.aus.toStdString();
    EXPECT_TRUE(aus.contains(QStringLiteral("\nAy, Az ")));
    EXPECT_TRUE(aus.contains(QStringLiteral("\nτmax ")));
    EXPECT_TRUE(aus.contains(QStringLiteral("bei (")));
    EXPECT_TRUE(aus.contains(QStringLiteral("\nFehler τmax %"))) << text.aus.toStdString();
    // Without --erweitert the extended keys stay out of the text.
    EXPECT_FALSE(aus.contains(QStringLiteral("\nIt ")));

    // Type T with --schub: no shear results, a message instead, and status 0.
    const Lauf t = Starten({QStringLiteral("berechnen"), QStringLiteral("--schub"),
                            QStringLiteral("--json"), Vorgabedatei(QStringLiteral("T"))});
    EXPECT_EQ(t.status, 0);
    const QJsonObject ot = Objekt(t.aus);
    EXPECT_FALSE(ot.contains(QStringLiteral("Ay")));
    EXPECT_FALSE(ot.contains(QStringLiteral("tauMax")));
    EXPECT_FALSE(ot[QStringLiteral("meldungen")].toArray().isEmpty());

    // --vz without --schub, --nu 0,5 and a non-numeric --vy. Each is wrong usage with status 2 and
    // no output.
    for (const QStringList &falsch :
         {QStringList{QStringLiteral("--vz"), QStringLiteral("3")},
          QStringList{QStringLiteral("--schub"), QStringLiteral("--nu"), QStringLiteral("0,5")},
          QStringList{QStringLiteral("--schub"), QStringLiteral("--vy"), QStringLiteral("x")}}) {
        const Lauf lauf =
            Starten(QStringList{QStringLiteral("berechnen")} + falsch + QStringList{datei});
        EXPECT_EQ(lauf.status, 2) << falsch.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(lauf.aus.isEmpty());
    }
}
