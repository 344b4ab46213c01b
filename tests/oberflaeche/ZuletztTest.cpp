// The recent projects in the "Datei" menu, kept in the settings, and files dropped on the window.
#include "Fenster.h"

#include <QDir>
#include <QFile>

namespace {

// ASSERT_TRUE here returns only from this helper, not from the calling test, so a failed open is
// reported and the test goes on with the file missing.
void Schreiben(const QString &pfad, const QByteArray &daten)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(daten);
}

// A type "P" triangle in the current format with the given project name.
QByteArray Dreieck(const char *projekt)
{
    return QByteArray("5.1\r\n") + projekt
           + "\r\n1\r\nkN\r\ncm\r\n 3\r\n 0            0\r\n 20            0\r\n 10            "
             "30\r\n 0\r\n 0\r\n 0\r\n";
}

class Zuletzt : public FensterTest {
  protected:
    // Looks at seven slots while the list keeps six, so a seventh entry that should have been
    // pushed out would show up here; slots that are missing or hidden are skipped.
    QStringList eintraege()
    {
        QStringList texte;
        for (int i = 1; i <= 7; ++i) {
            QAction *aktion = menue(QStringLiteral("mZuletzt%1").arg(i).toLatin1().constData());
            if (aktion != nullptr && aktion->isVisible()) {
                texte << aktion->text();
            }
        }
        return texte;
    }
    // Native separators, because the menu texts and the stored paths use them and the tests
    // compare against both.
    QString datei(const QString &name) { return QDir::toNativeSeparators(ordner.filePath(name)); }
};

} // namespace

// Trace: D1 to D7 leave D7 down to D2; A&B pushes out D2; reopening D5 moves it to the top, which
// gives the expected order below.
TEST_F(Zuletzt, SechsZuletztGeoeffneteOderGespeicherteProjekteNeuesteZuerst)
{
    EXPECT_TRUE(eintraege().isEmpty());
    // NOP3 stays hidden while the list is empty and shows once it has entries (see the check
    // further down).
    EXPECT_FALSE(fenster->findChild<QAction *>(QStringLiteral("NOP3"))->isVisible());
    for (int i = 1; i <= 7; ++i) {
        Schreiben(ordner.filePath(QStringLiteral("D%1.VXP").arg(i)), Dreieck("D"));
        fenster->dateiOeffnen(ordner.filePath(QStringLiteral("D%1.VXP").arg(i)));
    }
    // Read in the old format: marked, and opened that way again.
    Schreiben(ordner.filePath(QStringLiteral("A&B.VXT")),
              "4.0\r\nAlt\r\n2\r\nkNm\r\n 1\r\n 24\r\n 1 12 24 12\r\n 7\r\n 8\r\n");
    // Answers the file dialog that mOeffnen_alt opens next.
    dialog.dateien.push_back(ordner.filePath(QStringLiteral("A&B.VXT")));
    menue("mOeffnen_alt")->trigger();
    // Opening again moves a project to the top.
    fenster->dateiOeffnen(ordner.filePath(QStringLiteral("D5.VXP")));
    // A single "&" in a file name is doubled in the menu text so Qt does not take it as a shortcut
    // marker. An entry read in the old format gets " (V<5.0)".
    const QStringList erwartet{QStringLiteral("&1 ") + datei(QStringLiteral("D5.VXP")),
                               QStringLiteral("&2 ") + datei(QStringLiteral("A&&B.VXT"))
                                   + QStringLiteral(" (V<5.0)"),
                               QStringLiteral("&3 ") + datei(QStringLiteral("D7.VXP")),
                               QStringLiteral("&4 ") + datei(QStringLiteral("D6.VXP")),
                               QStringLiteral("&5 ") + datei(QStringLiteral("D4.VXP")),
                               QStringLiteral("&6 ") + datei(QStringLiteral("D3.VXP"))};
    EXPECT_EQ(eintraege(), erwartet);
    EXPECT_TRUE(fenster->findChild<QAction *>(QStringLiteral("NOP3"))->isVisible());

    // Slot 2 is A&B.VXT; its old-format mark makes it open as type "T" in the old format again,
    // with no message.
    menue("mZuletzt2")->trigger();
    EXPECT_EQ(p.Projekt, QStringLiteral("Alt"));
    EXPECT_EQ(p.Typ, QStringLiteral("T"));
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    // Read in the old format, so saving asks for a name.
    eingeben(e().Text14, QStringLiteral("3"));
    menue("mSpeichern")->trigger();
    // Two choices: the file chosen for mOeffnen_alt, then the name asked for on saving.
    EXPECT_EQ(dialog.auswahlen.size(), 2U);

    // The list outlives the window.
    fenster.reset();
    // A new window on the same project and dialog reads the list back from the settings. The
    // stored path keeps a single "&", and the entry still carries the old-format mark.
    Hauptfenster wieder(p, dialog);
    EXPECT_EQ(wieder.zuletzt().eintraege().size(), 6);
    EXPECT_EQ(wieder.zuletzt().eintraege().front().pfad, datei(QStringLiteral("A&B.VXT")));
    EXPECT_TRUE(wieder.zuletzt().eintraege().front().alt);
}

TEST_F(Zuletzt, VerschwundeneDateiWirdMitMeldungEntfernt)
{
    const QString pfad = ordner.filePath(QStringLiteral("Weg.VXP"));
    Schreiben(pfad, Dreieck("Weg"));
    fenster->dateiOeffnen(pfad);
    // The edit comes before the file is removed, so the check on p.N below shows that the vanished
    // file did not replace the open project.
    eingeben(e().Text14, QStringLiteral("25"));
    QFile::remove(pfad);
    menue("mZuletzt1")->trigger();
    EXPECT_EQ(dialog.meldungen,
              QStringList{QStringLiteral("Die Datei „%1“ gibt es nicht mehr. Sie wurde aus der "
                                         "Liste der zuletzt benutzten Dateien entfernt.")
                              .arg(QDir::toNativeSeparators(pfad))});
    // The missing file is dropped from the list before any save question, since there is nothing
    // to open.
    EXPECT_TRUE(dialog.speicherfragen.isEmpty()); // nothing to open, nothing to ask
    EXPECT_TRUE(eintraege().isEmpty());
    EXPECT_EQ(p.N, 25.0F);
}

TEST_F(Zuletzt, AbgelegtWirdNurEineProjektdatei)
{
    const QString projekt = ordner.filePath(QStringLiteral("Abgelegt.vxp"));
    Schreiben(projekt, Dreieck("Abgelegt"));
    const QString text = ordner.filePath(QStringLiteral("Notiz.txt"));
    Schreiben(text, "keine Zahlen\r\n");

    // Three rejected drops: a text file, two files at once (even with a project among them), and a
    // folder. Each gives its own message and changes nothing.
    ablegen(e().Text4, {QUrl::fromLocalFile(text)});
    ablegen(fenster.get(), {QUrl::fromLocalFile(projekt), QUrl::fromLocalFile(text)});
    ablegen(e().MSFlexGrid1, {QUrl::fromLocalFile(ordner.path())});
    EXPECT_EQ(dialog.meldungen,
              (QStringList{QStringLiteral("„%1“ ist weder eine Projektdatei (.VXT, .VXP, .VXA) "
                                          "noch eine DXF-Zeichnung (.dxf) und wurde nicht "
                                          "geöffnet.")
                               .arg(QDir::toNativeSeparators(text)),
                           QStringLiteral("Bitte nur eine Projektdatei ablegen; es wurde nichts "
                                          "geöffnet."),
                           QStringLiteral("„%1“ ist weder eine Projektdatei (.VXT, .VXP, .VXA) "
                                          "noch eine DXF-Zeichnung (.dxf) und wurde nicht "
                                          "geöffnet.")
                               .arg(QDir::toNativeSeparators(ordner.path()))}));
    EXPECT_EQ(p.Projekt, QStringLiteral("Test"));
    EXPECT_EQ(e().Text4->text(), QStringLiteral("1"));

    dialog.meldungen.clear();
    // A drop on a text field opens the project as well, and the lowercase ".vxp" is accepted.
    ablegen(e().Text4, {QUrl::fromLocalFile(projekt)});
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    EXPECT_EQ(p.Projekt, QStringLiteral("Abgelegt"));
    EXPECT_EQ(e().Text3->text(), QStringLiteral("Abgelegt"));
    EXPECT_EQ(e().Text4->text(), QStringLiteral("1"));
    EXPECT_EQ(p.z[3], 30.0F);
    // A dropped project is added to the recent list like one that was opened.
    EXPECT_EQ(eintraege().size(), 1);
}
