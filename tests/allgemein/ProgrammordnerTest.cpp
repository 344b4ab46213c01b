// Bildpfad and Startverzeichnis against small folder trees: a build folder, an installed
// prefix (bin/ beside share/vilo/) and folders the user cannot write.
#include "Programmordner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const QString Bild = QStringLiteral("BildViloT.jpg");

void Anlegen(const QString &pfad)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).path()));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write("jpeg"), 4);
}

} // namespace

TEST(Bildpfad, SuchtNebenDemProgrammDannInShare)
{
    const QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    const QString bin = wurzel.filePath(QStringLiteral("bin"));
    const QString share = wurzel.filePath(QStringLiteral("share/vilo/") + Bild);
    ASSERT_TRUE(QDir().mkpath(bin));

    EXPECT_EQ(Bildpfad(Bild, bin), QString()) << "no picture anywhere";

    Anlegen(share);
    EXPECT_EQ(Bildpfad(Bild, bin), share) << "installed: the path is cleaned of bin/..";
    EXPECT_EQ(Bildpfad(QStringLiteral("BildViloP.jpg"), bin), QString()) << "only T exists";

    // A folder of the picture's name beside the program is no picture.
    ASSERT_TRUE(QDir(bin).mkdir(Bild));
    EXPECT_EQ(Bildpfad(Bild, bin), share);
    ASSERT_TRUE(QDir(bin).rmdir(Bild));

    const QString daneben = bin + QLatin1Char('/') + Bild;
    Anlegen(daneben);
    EXPECT_EQ(Bildpfad(Bild, bin), daneben) << "beside the executable comes first";
}

TEST(Bildpfad, LeeresProgrammverzeichnisSuchtNichtImArbeitsordner)
{
    const QTemporaryDir arbeit;
    ASSERT_TRUE(arbeit.isValid());
    Anlegen(arbeit.filePath(Bild));
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(arbeit.path()));
    EXPECT_EQ(Bildpfad(Bild, QString()), QString());
    EXPECT_EQ(Bildpfad(QString(), arbeit.path()), QString());
    QDir::setCurrent(vorher);
}

TEST(Handbuchpfad, SuchtNebenDemProgrammDannInShareDoc)
{
    const QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    const QString bin = wurzel.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(Handbuchpfad(bin), QString());
    EXPECT_EQ(Handbuchpfad(QString()), QString());

    // The share/vilo/ folder of the pictures does not hold the handbook.
    Anlegen(wurzel.filePath(QStringLiteral("share/vilo/handbuch/handbuch.html")));
    EXPECT_EQ(Handbuchpfad(bin), QString());
    const QString installiert =
        wurzel.filePath(QStringLiteral("share/doc/vilo/handbuch/handbuch.html"));
    Anlegen(installiert);
    EXPECT_EQ(Handbuchpfad(bin), installiert);
    const QString daneben = bin + QStringLiteral("/handbuch/handbuch.html");
    Anlegen(daneben);
    EXPECT_EQ(Handbuchpfad(bin), daneben) << "beside the executable comes first";
}

TEST(Startverzeichnis, BuildOrdnerBleibtInstalliertesProgrammStartetImHome)
{
    const QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    const QString build = wurzel.filePath(QStringLiteral("build/src/app"));
    const QString bin = wurzel.filePath(QStringLiteral("usr/bin"));
    ASSERT_TRUE(QDir().mkpath(build));
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(wurzel.filePath(QStringLiteral("usr/share/vilo"))));

    EXPECT_EQ(Startverzeichnis(build), build);
    // Writable, as under a prefix in the user's home, yet an installed program.
    EXPECT_EQ(Startverzeichnis(bin), QDir::homePath());
    EXPECT_EQ(Startverzeichnis(wurzel.filePath(QStringLiteral("fehlt"))), QDir::homePath());
    EXPECT_EQ(Startverzeichnis(QString()), QDir::homePath());
}

TEST(Startverzeichnis, OrdnerOhneSchreibrechtStartetImHome)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may write every folder";
    }
    const QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    const QString programm = wurzel.filePath(QStringLiteral("programm"));
    ASSERT_TRUE(QDir().mkpath(programm));
    ASSERT_TRUE(QFile::setPermissions(programm, QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(Startverzeichnis(programm), QDir::homePath());
    QFile::setPermissions(programm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The package check unpacks the Debian package and names its root in VILO_PAKETBAUM: the
// program in usr/bin/ then finds every picture in usr/share/vilo/, its handbook in
// usr/share/doc/vilo/handbuch/, and starts in the home folder.
TEST(Bildpfad, EntpacktesPaket)
{
    const QString wurzel = qEnvironmentVariable("VILO_PAKETBAUM");
    if (wurzel.isEmpty()) {
        GTEST_SKIP() << "VILO_PAKETBAUM not set";
    }
    const QString bin = wurzel + QStringLiteral("/usr/bin");
    for (const char *name : {"BildViloT.jpg", "BildViloP.jpg", "BildViloA.jpg"}) {
        EXPECT_EQ(Bildpfad(QString::fromLatin1(name), bin),
                  QDir::cleanPath(wurzel + QStringLiteral("/usr/share/vilo/")) + QLatin1Char('/')
                      + QString::fromLatin1(name));
    }
    EXPECT_EQ(Startverzeichnis(bin), QDir::homePath());
    EXPECT_EQ(
        Handbuchpfad(bin),
        QDir::cleanPath(wurzel + QStringLiteral("/usr/share/doc/vilo/handbuch/handbuch.html")));
}
