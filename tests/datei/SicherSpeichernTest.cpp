// A failed save leaves the earlier file as it was: tested on a full 64 KiB filesystem.
#include "SicherSpeichern.h"
#include "Dateibefehle.h"
#include "Hilfen.h"
#include "ProjektSchreiben.h"
#include "SkriptDialog.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mount.h>

namespace {

// A tmpfs of 64 KiB mounted for the test and unmounted after it.
class VollesDateisystem : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        if (::mount("tmpfs", ordner.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k")
            != 0) {
            GTEST_SKIP() << "kein tmpfs einzuhängen (nur als root)";
        }
        eingehaengt = true;
    }
    void TearDown() override
    {
        if (eingehaengt) {
            ::umount(ordner.path().toLocal8Bit().constData());
        }
    }
    // Fills the filesystem to the last byte.
    void Fuellen() const
    {
        QFile fueller(ordner.filePath(QStringLiteral("fueller")));
        ASSERT_TRUE(fueller.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (fueller.write(block) == block.size() && fueller.flush()) {
        }
        fueller.close();
        QFile rest(ordner.filePath(QStringLiteral("rest")));
        ASSERT_TRUE(rest.open(QIODevice::WriteOnly));
        while (rest.write("x", 1) == 1 && rest.flush()) {
        }
    }

    QTemporaryDir ordner;
    bool eingehaengt = false;
};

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
    EXPECT_FALSE(Speichern(p, dialog, anzeige));
    ASSERT_EQ(dialog.meldungen.size(), 1);
    EXPECT_EQ(dialog.meldungen[0],
              QStringLiteral("Fehler beim Schreiben der Datei \"%1\" (kein Platz auf dem "
                             "Datenträger) aufgetreten!")
                  .arg(QDir::toNativeSeparators(pfad)));
    EXPECT_EQ(Lesen(pfad), vorher);
    EXPECT_NE(p.Datei, QDir::toNativeSeparators(pfad));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("fueller"), QStringLiteral("Halle.VXP"),
                           QStringLiteral("rest")}));
}

TEST(SicherSpeichern, OrdnerFehlt)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("fehlt/x.VXP"));
    EXPECT_TRUE(
        SicherSpeichern(pfad, "x").startsWith(QStringLiteral("Fehler beim Anlegen der Datei \"")));
    EXPECT_FALSE(QFile::exists(pfad));
}
