// Unsaved changes: the mark in the caption, "&Speichern", and the question before each command
// that would replace or end the project.
#include "Fenster.h"

#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <algorithm>
#include <tuple>

namespace {

QByteArray Inhalt(const QString &pfad)
{
    QFile datei(pfad);
    // A file that cannot be opened reads as empty, so the contains() checks on it simply fail.
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// A small type "T" project on disk, "Ziel", to be opened by the commands.
QString ZielSchreiben(const QString &ordner)
{
    const QString pfad = ordner + QStringLiteral("/Ziel.VXT");
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly)) {
        datei.write("5.1\r\nZiel\r\n1\r\nkN\r\ncm\r\n 1\r\n 24\r\n 1            12            "
                    "24            12\r\n 0\r\n 0\r\n");
    }
    // The commands recognise a successful open by the project name "Ziel" that this file carries.
    return pfad;
}

} // namespace

TEST_F(FensterTest, SternImTitelFolgtDenBytesDerDatei)
{
    const QString titel = fenster->eingaberahmen()->windowTitle();
    EXPECT_FALSE(titel.endsWith(u'*'));
    eingeben(e().Text14, QStringLiteral("25"));
    // The caption is updated only by aenderungAnzeigen after eingeben, which is why the test calls
    // it each time.
    fenster->aenderungAnzeigen();
    EXPECT_EQ(fenster->eingaberahmen()->windowTitle(), titel + QStringLiteral(" *"));
    // The maximised input window's caption stands in the main window's title.
    EXPECT_EQ(fenster->windowTitle(),
              QStringLiteral("Querschnittswerte - [") + titel + QStringLiteral(" *]"));
    // Back to the value the file would hold: unchanged again.
    eingeben(e().Text14, QStringLiteral("0"));
    // The mark compares the input with what the file would hold. Typing back the original value
    // clears it, with no save needed.
    fenster->aenderungAnzeigen();
    EXPECT_EQ(fenster->eingaberahmen()->windowTitle(), titel);
    // Results are not part of the file: a calculation changes nothing.
    menue("mBer")->trigger();
    e().Command1->click();
    fenster->aenderungAnzeigen();
    EXPECT_FALSE(fenster->geaendert());
    // The mark follows user input by itself.
    tippen(e().Text3, QStringLiteral("Brücke"));
    // Leaving the field with Tab and processing events updates the mark without an explicit
    // aenderungAnzeigen.
    QTest::keyClick(e().Text3, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(fenster->eingaberahmen()->windowTitle().endsWith(QStringLiteral(" *")));
}

TEST_F(FensterTest, SpeichernSchreibtOhneDialogInDieBekannteDatei)
{
    eingeben(e().Text14, QStringLiteral("25"));
    // Without a file it is "Speichern unter"; cancelling writes nothing and keeps the mark.
    menue("mSpeichern")->trigger();
    // No file name is queued, so the dialog is cancelled.
    ASSERT_EQ(dialog.auswahlen.size(), 1U);
    EXPECT_EQ(dialog.auswahlen.back().titel, QStringLiteral("Speichern"));
    EXPECT_TRUE(fenster->geaendert());

    const QString pfad = ordner.filePath(QStringLiteral("Erst"));
    dialog.dateien.push_back(pfad);
    menue("mSpeichern")->trigger();
    // The name was given without an extension. A type P project is written as Erst.VXP, which the
    // status panel shows.
    EXPECT_EQ(dialog.auswahlen.size(), 2U);
    EXPECT_FALSE(fenster->geaendert());
    EXPECT_FALSE(fenster->eingaberahmen()->windowTitle().endsWith(u'*'));
    EXPECT_EQ(fenster->findChild<QLabel *>(QStringLiteral("Panel4"))->toolTip(),
              QDir::toNativeSeparators(pfad + QStringLiteral(".VXP")));

    eingeben(e().Text14, QStringLiteral("30"));
    EXPECT_TRUE(fenster->geaendert());
    menue("mSpeichern")->trigger();
    EXPECT_EQ(dialog.auswahlen.size(), 2U); // no dialog
    // Once a file is known, Speichern writes the changed 30 straight into it.
    EXPECT_TRUE(Inhalt(pfad + QStringLiteral(".VXP")).contains("\r\n 30\r\n"));
    EXPECT_FALSE(fenster->geaendert());
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();

    // "&Neu" forgets the file: saving asks for a name again.
    menue("mNeu")->trigger();
    // The project was saved, so Neu asks nothing. Saving afterwards opens the dialog again, and
    // with no name queued it writes nothing, so the old file keeps its 30.
    menue("mSpeichern")->trigger();
    EXPECT_EQ(dialog.auswahlen.size(), 3U);
    EXPECT_TRUE(Inhalt(pfad + QStringLiteral(".VXP")).contains("\r\n 30\r\n"));
}

TEST_F(FensterTest, SpeichernFragtNachDemNamenWennDieEndungNichtZumTypPasst)
{
    // A polygon saved under a name of type "T" is not saved over without a question.
    dialog.dateien.push_back(ordner.filePath(QStringLiteral("Quer.VXT")));
    // mspeichern is "Speichern unter" (Ctrl+Shift+S). A .VXT name does not fit the polygon type,
    // so the following Speichern opens a dialog again.
    menue("mspeichern")->trigger();
    eingeben(e().Text14, QStringLiteral("5"));
    menue("mSpeichern")->trigger();
    EXPECT_EQ(dialog.auswahlen.size(), 2U);
}

TEST_F(FensterTest, MisslungenesSpeichernLaesstDieAenderungenUngesichert)
{
    // The folder of the known file is gone: the save fails with its message.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("weg")));
    dialog.dateien.push_back(ordner.filePath(QStringLiteral("weg/Projekt")));
    menue("mspeichern")->trigger();
    // The folder is removed after the first save, so saving to the known file must fail.
    ASSERT_TRUE(QDir(ordner.filePath(QStringLiteral("weg"))).removeRecursively());
    eingeben(e().Text14, QStringLiteral("25"));
    menue("mSpeichern")->trigger();
    ASSERT_EQ(dialog.meldungen.size(), 1);
    EXPECT_TRUE(dialog.meldungen.front().endsWith(QStringLiteral(" aufgetreten!")));
    EXPECT_TRUE(fenster->geaendert());
    // Answered "Speichern", a failed save keeps the project, as "Abbrechen" does.
    dialog.speicherwahlen.push_back(Speicherwahl::Speichern);
    menue("mNeu")->trigger();
    EXPECT_EQ(dialog.speicherfragen,
              QStringList{QStringLiteral("Sollen die Änderungen an „Projekt.VXP“ gespeichert "
                                         "werden?")});
    EXPECT_EQ(dialog.meldungen.size(), 2);
    // N keeps the typed 25, so Neu did not replace the project after the failed save.
    EXPECT_EQ(p.N, 25.0F);
}

TEST_F(FensterTest, DateimenueMitKuerzelnUndEindeutigenBuchstaben)
{
    QStringList texte;
    QString buchstaben;
    for (QAction *aktion :
         fenster->menuBar()->findChild<QMenu *>(QStringLiteral("mDatei"))->actions()) {
        // Hidden actions count neither in the texts nor for the letter check.
        if (!aktion->isVisible()) {
            continue;
        }
        texte << (aktion->isSeparator() ? QStringLiteral("-") : aktion->text());
        const qsizetype stelle = aktion->text().indexOf(u'&');
        // The letter after & is lower-cased, so accelerators must differ regardless of case. An &
        // at the very end is ignored.
        if (stelle >= 0 && stelle + 1 < aktion->text().size()) {
            const QChar buchstabe = aktion->text().at(stelle + 1).toLower();
            EXPECT_FALSE(buchstaben.contains(buchstabe)) << aktion->text().toStdString();
            buchstaben += buchstabe;
        }
    }
    EXPECT_EQ(texte.mid(0, 9),
              (QStringList{QStringLiteral("&Neu"), QStringLiteral("&Öffnen"),
                           QStringLiteral("&Speichern"), QStringLiteral("Speichern &unter"),
                           QStringLiteral("-"), QStringLiteral("Öffnen (V<5.0)"),
                           QStringLiteral("DXF e&inlesen …"), QStringLiteral("DXF &ausgeben …"),
                           QStringLiteral("-")}));
    EXPECT_EQ(texte.back(), QStringLiteral("&Ende"));
    EXPECT_EQ(menue("mSpeichern")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(menue("mspeichern")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
}

// The commands that replace or end the project, each with every way the question can go.
enum class Befehl { Neu, Oeffnen, OeffnenAlt, Typwechsel, Ende, Schliessen, Ablegen, Zuletzt };
// Unveraendert means nothing was typed. In each of the other cases N is changed to 25 before the
// command, and the case tells how the save question is answered.
enum class Fall { Unveraendert, Speichern, SpeichernAbgebrochen, Verwerfen, Abbrechen };

class Aenderungsfrage : public FensterTest,
                        public ::testing::WithParamInterface<std::tuple<Befehl, Fall>> {
  protected:
    void SetUp() override
    {
        // The target is written and put into the recent-file list before the base SetUp runs, so
        // that mZuletzt1 can open it.
        ziel = ZielSchreiben(ordner.path());
        zuletztVorher << ziel;
        FensterTest::SetUp();
    }

    // Runs the command; true when it went ahead.
    bool ausfuehren(Befehl befehl)
    {
        switch (befehl) {
        case Befehl::Neu:
            menue("mNeu")->trigger();
            return p.y[2] == 0.0F; // the default polygon's second corner lies at y = 20
        case Befehl::Oeffnen:
            // The open dialog is answered with the target file, and success shows in the loaded
            // project name.
            dialog.dateien.push_back(ziel);
            menue("moeffnen")->trigger();
            return p.Projekt == u"Ziel";
        case Befehl::OeffnenAlt:
            menue("mOeffnen_alt")->trigger(); // its dialog is cancelled
            // No file is queued, so the command went ahead exactly when the open dialog appeared.
            // Its second filter entry covers every project type.
            return std::any_of(
                dialog.auswahlen.begin(), dialog.auswahlen.end(), [](const DateiAuswahl &wahl) {
                    // the open dialog: projects of every type
                    return wahl.filter.size() > 1 && wahl.filter[1].second == u"*.VX*";
                });
        case Befehl::Typwechsel:
            e().Option1->click();
            // The option must follow the project type, so a refused change leaves it unchecked.
            EXPECT_EQ(e().Option1->isChecked(), p.Typ == u"T");
            return p.Typ == u"T";
        case Befehl::Ende: {
            bool beendet = false;
            // The quit hook is replaced, so Ende only sets the flag.
            fenster->beenden = [&beendet] { beendet = true; };
            menue("mEnde")->trigger();
            return beendet;
        }
        case Befehl::Schliessen:
            return fenster->close();
        case Befehl::Ablegen:
            ablegen(e().Text4, {QUrl::fromLocalFile(ziel)});
            // Dropping a file URL onto a field opens the project instead of inserting the path as
            // text.
            EXPECT_FALSE(e().Text4->text().contains(u'/')); // not taken as text
            return p.Projekt == u"Ziel";
        case Befehl::Zuletzt:
            menue("mZuletzt1")->trigger();
            return p.Projekt == u"Ziel";
        }
        return false;
    }

    QString ziel;
};

TEST_P(Aenderungsfrage, NurDieAntwortLaesstDenBefehlWeiterlaufen)
{
    const auto [befehl, fall] = GetParam();
    // The input differs from the file only when 25 is typed, so only then is a question expected.
    if (fall != Fall::Unveraendert) {
        eingeben(e().Text14, QStringLiteral("25"));
    }
    const QString gesichert = ordner.filePath(QStringLiteral("Gesichert"));
    switch (fall) {
    case Fall::Speichern:
        dialog.speicherwahlen.push_back(Speicherwahl::Speichern);
        dialog.dateien.push_back(gesichert);
        break;
    case Fall::SpeichernAbgebrochen:
        dialog.speicherwahlen.push_back(Speicherwahl::Speichern);
        // An empty name cancels the save dialog that the "Speichern" answer opens.
        dialog.dateien.push_back(QString());
        break;
    case Fall::Verwerfen:
        dialog.speicherwahlen.push_back(Speicherwahl::Verwerfen);
        break;
    case Fall::Abbrechen:
    case Fall::Unveraendert:
        // Abbrechen is queued even when nothing changed. Had a question been asked, the command
        // would stop, and both the weiter and the speicherfragen checks would fail.
        dialog.speicherwahlen.push_back(Speicherwahl::Abbrechen);
        break;
    }
    const bool weiter = ausfuehren(befehl);

    const bool gefragt = fall != Fall::Unveraendert;
    // With no file yet, the question names "Unbenannt".
    EXPECT_EQ(dialog.speicherfragen,
              gefragt ? QStringList{QStringLiteral(
                  "Sollen die Änderungen an „Unbenannt“ gespeichert werden?")}
                      : QStringList());
    const bool sollWeiter =
        fall == Fall::Unveraendert || fall == Fall::Speichern || fall == Fall::Verwerfen;
    EXPECT_EQ(weiter, sollWeiter);
    // A command that was stopped leaves the changed value, the polygon type and the mark
    // untouched.
    if (!sollWeiter) {
        EXPECT_EQ(p.N, 25.0F);
        EXPECT_EQ(p.Typ, QStringLiteral("P"));
        EXPECT_TRUE(fenster->geaendert());
    }
    // Only the Speichern case leaves a file, and it holds the typed 25.
    EXPECT_EQ(QFile::exists(gesichert + QStringLiteral(".VXP")), fall == Fall::Speichern);
    if (fall == Fall::Speichern) {
        EXPECT_TRUE(Inhalt(gesichert + QStringLiteral(".VXP")).contains("\r\n 25\r\n"));
    }
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
}

// Runs every command with every answer: 8 × 5 = 40 cases.
INSTANTIATE_TEST_SUITE_P(
    JederBefehl, Aenderungsfrage,
    ::testing::Combine(::testing::Values(Befehl::Neu, Befehl::Oeffnen, Befehl::OeffnenAlt,
                                         Befehl::Typwechsel, Befehl::Ende, Befehl::Schliessen,
                                         Befehl::Ablegen, Befehl::Zuletzt),
                       ::testing::Values(Fall::Unveraendert, Fall::Speichern,
                                         Fall::SpeichernAbgebrochen, Fall::Verwerfen,
                                         Fall::Abbrechen)));
