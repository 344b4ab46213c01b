// The menu "Hilfe": the handbook shipped with the program, its window, and the about box.
#include "Fenster.h"
#include "HandbuchFenster.h"
#include "UeberDialog.h"

#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>

namespace {

// Reads the handbook shipped with the sources from the path in VILO_HANDBUCH, as UTF-8. A file
// that cannot be opened gives an empty string, which the caller's isEmpty assertion then reports
// together with that path.
QString Handbuchtext()
{
    QFile datei(QStringLiteral(VILO_HANDBUCH));
    return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
}

// Collects capture group 1 of every match of muster in text, in the order the matches appear.
// Duplicates are kept. The patterns used below each have exactly one group.
QStringList Treffer(const QString &text, const QString &muster)
{
    QStringList gefunden;
    const QRegularExpression ausdruck(muster);
    for (auto it = ausdruck.globalMatch(text); it.hasNext();) {
        gefunden << it.next().captured(1);
    }
    return gefunden;
}

// The last action of the menu bar is the "Hilfe" menu. The "&" in each text marks the mnemonic
// letter, so the texts are compared with it included.
TEST_F(FensterTest, HilfeIstDasLetzteMenue)
{
    const QList<QAction *> menues = fenster->menuBar()->actions();
    ASSERT_FALSE(menues.isEmpty());
    EXPECT_EQ(menues.back()->text(), u"&Hilfe");
    EXPECT_EQ(menue("mHandbuch")->text(), u"&Handbuch");
    EXPECT_EQ(menue("mHandbuch")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(menue("mUeber")->text(), u"Ü&ber Vilo …");
}

TEST_F(FensterTest, HandbuchFehltMitMeldung)
{
    // The test's program folder holds no handbook.
    menue("mHandbuch")->trigger();
    // Exactly one message is expected, and nothing else may be shown.
    ASSERT_EQ(dialog.meldungen.size(), 1);
    EXPECT_TRUE(dialog.meldungen.front().startsWith(u"Das Handbuch wurde nicht gefunden"));
    // A missing handbook creates no window at all.
    EXPECT_EQ(fenster->handbuch(), nullptr);
}

TEST_F(FensterTest, HandbuchWirdNebenDemProgrammGefundenUndGezeigt)
{
    // Puts a copy of the shipped handbook at handbuch/handbuch.html in the test's program folder,
    // the place where the window is expected to find it.
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("handbuch")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VILO_HANDBUCH),
                            ordner.filePath(QStringLiteral("handbuch/handbuch.html"))));
    // The key goes to the main window, so the F1 shortcut of the menu entry is exercised rather
    // than a direct trigger.
    QTest::keyClick(fenster.get(), Qt::Key_F1);
    ASSERT_NE(fenster->handbuch(), nullptr) << dialog.meldungen.join(u'|').toStdString();
    HandbuchFenster &handbuch = *fenster->handbuch();
    EXPECT_TRUE(handbuch.isVisible());
    // Equal cache keys show that both windows use the same icon, not merely icons that look alike.
    EXPECT_EQ(handbuch.windowIcon().cacheKey(), fenster->windowIcon().cacheKey());
    QTextBrowser &text = handbuch.browser();
    EXPECT_TRUE(text.toPlainText().contains(u"Die drei Querschnittstypen"));

    // A link of the table of contents leads to its chapter; "Zurück" goes back.
    text.setSource(QUrl(QStringLiteral("#dxf")));
    // A link made of a fragment only stays in the same document and changes just the fragment.
    EXPECT_EQ(text.source().fragment(), u"dxf");
    auto *zurueck = handbuch.findChild<QPushButton *>(QStringLiteral("Zurueck"));
    ASSERT_NE(zurueck, nullptr);
    // The back button is enabled only after at least one navigation, so this proves that the jump
    // was recorded in the history.
    EXPECT_TRUE(zurueck->isEnabled());

    // F1 again brings the same window forward instead of a second one.
    menue("mHandbuch")->trigger();
    // After a second opening there is still exactly one handbook window under the main window.
    EXPECT_EQ(fenster->findChildren<HandbuchFenster *>().size(), 1);
}

// This test runs without the window fixture and checks the shipped file itself.
TEST(Handbuch, JederVerweisUndJedesBildHatSeinZiel)
{
    const QString text = Handbuchtext();
    ASSERT_FALSE(text.isEmpty()) << VILO_HANDBUCH;
    const QStringList anker = Treffer(text, QStringLiteral(R"re(<a name="([^"]+)")re"));
    // For example, href="#dxf" yields "dxf", which must then occur among the names taken from <a
    // name="…">.
    const QStringList verweise = Treffer(text, QStringLiteral(R"re(href="#([^"]+)")re"));
    // Twelve is the least number of internal links that a table of contents reaching every chapter
    // is expected to have.
    EXPECT_GE(verweise.size(), 12) << "a table of contents with every chapter";
    for (const QString &verweis : verweise) {
        EXPECT_TRUE(anker.contains(verweis)) << verweis.toStdString();
    }
    // Image sources are resolved relative to the folder that holds the handbook, the same way a
    // browser resolves them.
    const QDir ordner = QFileInfo(QStringLiteral(VILO_HANDBUCH)).dir();
    const QStringList bilder = Treffer(text, QStringLiteral(R"re(<img src="([^"]+)")re"));
    EXPECT_FALSE(bilder.isEmpty());
    for (const QString &bild : bilder) {
        EXPECT_TRUE(QFileInfo(ordner.filePath(bild)).isFile()) << bild.toStdString();
    }
    // Nothing is fetched from outside: every link stays in the handbook.
    EXPECT_FALSE(text.contains(u"http://") || text.contains(u"https://"));
}

TEST_F(FensterTest, UeberNenntVersionLizenzUndBibliotheken)
{
    menue("mUeber")->trigger();
    ASSERT_NE(fenster->ueber(), nullptr);
    EXPECT_TRUE(fenster->ueber()->isVisible());
    // The about box does not block the main window.
    EXPECT_FALSE(fenster->ueber()->isModal());
    const QString text = UeberDialog::Text();
    // Each fragment must occur somewhere in the text. The version comes from the build's
    // VILO_VERSION macro.
    for (const QString &teil : {u"Vilo "_qs + QStringLiteral(VILO_VERSION), u"GPL-3.0-or-later"_qs,
                                u"Qt "_qs, u"LGPL-3.0"_qs, u"CGAL"_qs, u"Eigen"_qs, u"MPL-2.0"_qs,
                                u"dxflib"_qs, u"GPL-2.0-or-later"_qs}) {
        EXPECT_TRUE(text.contains(teil)) << teil.toStdString();
    }
    // A screenshot is saved only when VILO_FOTOS names a folder, and the file goes there as
    // ueber.png.
    if (qEnvironmentVariableIsSet("VILO_FOTOS")) {
        fenster->ueber()->grab().save(qEnvironmentVariable("VILO_FOTOS")
                                      + QStringLiteral("/ueber.png"));
    }
}

} // namespace
