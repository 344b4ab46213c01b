// A tmpfs of a few kilobytes, mounted for one test, to see what writing does on a full disk.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mount.h>

// Mounts the tmpfs in SetUp (the test is skipped where mounting is not allowed: only root may)
// and unmounts it after the test.
class KleinesDateisystem : public ::testing::Test {
  protected:
    explicit KleinesDateisystem(const char *groesse = "size=64k") : groesse_(groesse) {}

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        if (::mount("tmpfs", QFile::encodeName(ordner.path()).constData(), "tmpfs", 0, groesse_)
            != 0) {
            GTEST_SKIP() << "kein tmpfs einzuhängen (nur als root)";
        }
        eingehaengt = true;
    }
    void TearDown() override
    {
        if (eingehaengt) {
            ::umount(QFile::encodeName(ordner.path()).constData());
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

  private:
    const char *groesse_;
};
