// A failed or interrupted save leaves the earlier file as it was; only regular files are replaced.
#include "Dateiart.h"
#include "Dateibefehle.h"
#include "Hilfen.h"
#include "KleinesDateisystem.h"
#include "ProjektSchreiben.h"
#include "SichereAusgabe.h"
#include "SkriptDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using VollesDateisystem = KleinesDateisystem;

QStringList AlleDateien(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

TEST_F(VollesDateisystem, FrueheresProjektBleibtErhalten)
{
    const QString pfad = ordner.filePath(QStringLiteral("Halle.VXP"));
    const QByteArray vorher = ProjektSchreiben(Dreieck()).daten;
    ASSERT_TRUE(SicherSpeichern(pfad, vorher).isEmpty());
    Fuellen();

    Projektzustand p = Dreieck();
    p.n = 200; // a larger project than the one on disk
    SkriptDialog dialog;
    AnzeigeSpion anzeige;
    dialog.dateien = {pfad};
    dialog.antworten = {true}; // replace it
    EXPECT_FALSE(Speichern(p, dialog, anzeige));
    ASSERT_EQ(dialog.meldungen.size(), 1);
    EXPECT_EQ(dialog.meldungen[0],
              QStringLiteral("Fehler beim Schreiben von „%1“: Kein Platz auf dem Datenträger "
                             "aufgetreten!")
                  .arg(QDir::toNativeSeparators(pfad)));
    EXPECT_EQ(Lesen(pfad), vorher);
    EXPECT_NE(p.Datei, QDir::toNativeSeparators(pfad));
    // No temporary file is left behind, hidden or not.
    EXPECT_EQ(AlleDateien(ordner.path()),
              (QStringList{QStringLiteral("Halle.VXP"), QStringLiteral("fueller"),
                           QStringLiteral("rest")}));
}

TEST(SicherSpeichern, OrdnerFehlt)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("fehlt/x.VXP"));
    EXPECT_EQ(SicherSpeichern(pfad, "x"),
              QStringLiteral("Fehler beim Anlegen von „%1“: Ordner nicht gefunden").arg(pfad));
    EXPECT_FALSE(QFile::exists(pfad));
}

// A FIFO, a device or a directory is never opened nor replaced, also behind a symbolic link; a
// link to a regular file stays a link and the file it leads to gets the new bytes and keeps its
// permissions.
TEST(SicherSpeichern, NurNeueOderRegulaereDateienWerdenGeschrieben)
{
    QTemporaryDir ordner;
    const auto pfad = [&](const char *name) { return ordner.filePath(QString::fromUtf8(name)); };
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad("rohr.VXP")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(pfad("ordner.VXP")));
    const bool mitGeraet =
        ::mknod(QFile::encodeName(pfad("voll")).constData(), S_IFCHR | 0666, makedev(1, 7))
        == 0; // as /dev/full; root only
    ASSERT_TRUE(QFile::link(pfad("voll"), pfad("verweis.VXP")));

    const struct {
        const char *name;
        Dateiart art;
        const char *grund;
    } faelle[] = {
        {"rohr.VXP", Dateiart::Pipe, "Keine reguläre Datei, sondern eine benannte Pipe (FIFO)"},
        {"ordner.VXP", Dateiart::Verzeichnis, "Ein Verzeichnis, keine Datei"},
        {"voll", Dateiart::Geraet, "Keine reguläre Datei, sondern ein Gerät"},
        {"verweis.VXP", Dateiart::Geraet, "Keine reguläre Datei, sondern ein Gerät"},
    };
    for (const auto &fall : faelle) {
        if (fall.art == Dateiart::Geraet && !mitGeraet) {
            continue;
        }
        EXPECT_EQ(SicherSpeichern(pfad(fall.name), "neu"),
                  QStringLiteral("Fehler beim Schreiben von „%1“: %2")
                      .arg(pfad(fall.name), QString::fromUtf8(fall.grund)));
        EXPECT_EQ(ArtDerDatei(pfad(fall.name)), fall.art) << fall.name;
    }
    EXPECT_TRUE(QFileInfo(pfad("verweis.VXP")).isSymLink());
    EXPECT_EQ(AlleDateien(ordner.path()).filter(QStringLiteral(".VXP.")), QStringList());

    Schreiben(pfad("echt.VXP"), "alt");
    ASSERT_EQ(::chmod(QFile::encodeName(pfad("echt.VXP")).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(pfad("echt.VXP"), pfad("link.VXP")));
    EXPECT_EQ(SicherSpeichern(pfad("link.VXP"), "neu"), QString());
    EXPECT_TRUE(QFileInfo(pfad("link.VXP")).isSymLink());
    EXPECT_EQ(Lesen(pfad("echt.VXP")), "neu");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(pfad("echt.VXP")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640U);
}

// Without replacing: an existing file or link stays as it was and the caller learns why; of
// several writers to one new name exactly one succeeds and its bytes are the file's.
TEST(SicherSpeichern, NurEineNeueDatei)
{
    QTemporaryDir ordner;
    const auto pfad = [&](const char *name) { return ordner.filePath(QString::fromUtf8(name)); };
    Schreiben(pfad("da.VXP"), "alt");
    ASSERT_TRUE(QFile::link(pfad("fehlt"), pfad("verweis.VXP")));
    for (const char *name : {"da.VXP", "verweis.VXP"}) {
        bool gabEsSchon = false;
        EXPECT_EQ(SicherSpeichern(pfad(name), "neu", Vorhandene::Behalten, &gabEsSchon),
                  QStringLiteral("Fehler beim Anlegen von „%1“: Die Datei gibt es schon")
                      .arg(pfad(name)));
        EXPECT_TRUE(gabEsSchon) << name;
    }
    EXPECT_EQ(Lesen(pfad("da.VXP")), "alt");
    EXPECT_FALSE(QFile::exists(pfad("fehlt")));

    // Processes, as the command line's runs are: each exits 0 when it wrote, 2 when refused.
    std::vector<pid_t> schreiber;
    for (char zeichen = 'a'; zeichen < 'i'; ++zeichen) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            bool gabEsSchon = false;
            const QString fehler = SicherSpeichern(pfad("neu.VXP"), QByteArray(100000, zeichen),
                                                   Vorhandene::Behalten, &gabEsSchon);
            std::_Exit(fehler.isEmpty() ? 0 : (gabEsSchon ? 2 : 1));
        }
        schreiber.push_back(kind);
    }
    std::vector<char> sieger;
    for (std::size_t i = 0; i < schreiber.size(); ++i) {
        int status = -1;
        ASSERT_EQ(::waitpid(schreiber[i], &status, 0), schreiber[i]);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 1);
        if (WEXITSTATUS(status) == 0) {
            sieger.push_back(static_cast<char>('a' + i));
        }
    }
    ASSERT_EQ(sieger.size(), 1U);
    EXPECT_EQ(Lesen(pfad("neu.VXP")), QByteArray(100000, sieger[0]));
    EXPECT_EQ(AlleDateien(ordner.path()),
              (QStringList{QStringLiteral("da.VXP"), QStringLiteral("neu.VXP"),
                           QStringLiteral("verweis.VXP")}));
}

// A folder the user may not write to: the message names the reason. (Root may write anywhere, so
// the child process gives up root first.)
TEST(SicherSpeichernDeathTest, FehlendeBerechtigungWirdGenannt)
{
    QTemporaryDir ordner;
    ASSERT_EQ(::chmod(QFile::encodeName(ordner.path()).constData(), 0755), 0);
    const QString pfad = ordner.filePath(QStringLiteral("x.VXP"));
    EXPECT_EXIT(
        {
            if (::getuid() == 0 && ::setuid(65534) != 0) {
                std::_Exit(3);
            }
            const QString fehler = SicherSpeichern(pfad, "x");
            std::fputs(fehler.toUtf8().constData(), stderr);
            std::_Exit(fehler
                               == QStringLiteral("Fehler beim Anlegen von „%1“: Keine Berechtigung")
                                      .arg(pfad)
                           ? 0
                           : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Ended by a signal in the middle of the writing: the earlier file is whole and no temporary file
// is left behind.
TEST(SicherSpeichernDeathTest, AbbruchLaesstDieFruehereDateiStehen)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("bericht.pdf"));
    Schreiben(pfad, "bisher");
    EXPECT_EXIT(
        {
            SichereAusgabe ausgabe(pfad);
            if (ausgabe.Beginnen().isEmpty()) {
                ausgabe.write(QByteArray(100000, 'x'));
                std::raise(SIGINT);
            }
        },
        ::testing::KilledBySignal(SIGINT), "");
    EXPECT_EQ(Lesen(pfad), "bisher");
    EXPECT_EQ(AlleDateien(ordner.path()), QStringList{QStringLiteral("bericht.pdf")});
}

TEST(Dateiart, DieselbeDateiUeberHarteUndSymbolischeVerweise)
{
    QTemporaryDir ordner;
    const QString a = ordner.filePath(QStringLiteral("H.VXP"));
    Schreiben(a, "x");
    Schreiben(ordner.filePath(QStringLiteral("andere.VXP")), "x");
    ASSERT_TRUE(QFile::link(a, ordner.filePath(QStringLiteral("s.pdf"))));
    ASSERT_EQ(::link(QFile::encodeName(a).constData(),
                     QFile::encodeName(ordner.filePath(QStringLiteral("H.pdf"))).constData()),
              0);
    EXPECT_TRUE(DieselbeDatei(a, ordner.filePath(QStringLiteral("H.pdf"))));
    EXPECT_TRUE(DieselbeDatei(a, ordner.filePath(QStringLiteral("s.pdf"))));
    EXPECT_TRUE(DieselbeDatei(a, ordner.path() + QStringLiteral("/./H.VXP")));
    EXPECT_FALSE(DieselbeDatei(a, ordner.filePath(QStringLiteral("andere.VXP"))));
    EXPECT_FALSE(DieselbeDatei(a, ordner.filePath(QStringLiteral("fehlt.VXP"))));
}
