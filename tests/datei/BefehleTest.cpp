// The save and open commands with their dialog and window steps.
#include "Dateibefehle.h"
#include "Hilfen.h"
#include "SkriptDialog.h"
#include "Vorgaben.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Each test gets a fresh temporary folder, scripted dialog and window spy. A test fills the
// dialog's dateien and antworten before calling a command, then checks what the dialog recorded in
// auswahlen, gefragt and meldungen, and the hooks in anzeige.aufrufe.
class Befehle : public ::testing::Test {
  protected:
    // Every file a test touches lies inside the temporary folder, so no test sees another's files.
    QString Pfad(const QString &name) const { return ordner.filePath(name); }

    // QTemporaryDir removes the folder and everything in it when the fixture is destroyed.
    QTemporaryDir ordner;
    SkriptDialog dialog;
    AnzeigeSpion anzeige;
};

// The exact bytes expected from saving Dreieck(): the version line, four header texts, the count
// with a leading blank, three points and the three zero loads, each followed by CR LF. The blanks
// between y and z must match byte for byte. The same bytes serve as input for the open tests.
const QByteArray Beispiel = Zeilen({"5.11", "Test", "1", "kN", "cm", " 3", " 0             0",
                                    " 20            0", " 10            10", " 0", " 0", " 0"});

} // namespace

// The cases show that an ending of one or three characters is kept, whatever its case. A
// five-character ending counts as part of the name, so "Projekt.daten" still gets ".VXP". A dot in
// a folder name, as in "/x.y/Projekt", does not count as an ending.
TEST(Dateiname, RegelDesSpeicherns)
{
    const struct {
        const char *name, *typ, *ergebnis;
    } faelle[] = {
        {"Test", "P", "Test.VXP"},
        {"Test.dat", "P", "Test.dat"},
        {"a.b", "T", "a.b"},
        {"Projekt.daten", "P", "Projekt.daten.VXP"},
        {"/x.y/Projekt", "A", "/x.y/Projekt.VXA"},
        {"x.vxp", "P", "x.vxp"},
    };
    for (const auto &fall : faelle) {
        EXPECT_EQ(DateinameErgaenzen(QString::fromUtf8(fall.name), QString::fromUtf8(fall.typ)),
                  QString::fromUtf8(fall.ergebnis));
    }
    // These cases fit a type taken from the last character of the name, case-insensitively:
    // "Test.dat" gives 'T'. Only T, P or A are accepted; anything else gives a null QChar, and so
    // does an empty name.
    EXPECT_EQ(TypAusDateiname(QStringLiteral("x.vxp")), u'P');
    EXPECT_EQ(TypAusDateiname(QStringLiteral("Test.dat")), u'T');
    EXPECT_TRUE(TypAusDateiname(QStringLiteral("Test.VXQ")).isNull());
    EXPECT_TRUE(TypAusDateiname(QString()).isNull());
}

// A successful save calls no window hook at all, not even the caption hook.
TEST_F(Befehle, SpeichernMitDialogUndNamensregel)
{
    Projektzustand p = Dreieck();
    dialog.dateien = {Pfad(QStringLiteral("Test"))};
    ASSERT_TRUE(Speichern(p, dialog, anzeige));
    // The joined list of hook calls is printed only when the expectation fails.
    EXPECT_TRUE(anzeige.aufrufe.isEmpty()) << anzeige.aufrufe.join(u'|').toStdString();
    ASSERT_EQ(dialog.auswahlen.size(), 1U);
    const DateiAuswahl &wahl = dialog.auswahlen[0];
    EXPECT_EQ(wahl.titel, QStringLiteral("Speichern"));
    // The filters are "all files" at index 0 and project files at index 1, and vorgewaehlt selects
    // the project filter.
    ASSERT_EQ(wahl.filter.size(), 2U);
    EXPECT_EQ(wahl.filter[0].first, QStringLiteral("Alle Dateien (*.*)"));
    EXPECT_EQ(wahl.filter[0].second, QStringLiteral("*.*"));
    EXPECT_EQ(wahl.filter[1].first, QStringLiteral("Projektdateien (*.VXP)"));
    EXPECT_EQ(wahl.filter[1].second, QStringLiteral("*.VXP"));
    EXPECT_EQ(wahl.vorgewaehlt, 1);
    EXPECT_TRUE(wahl.startverzeichnis.isEmpty());
    EXPECT_EQ(wahl.art, Ordnerart::Projekt);
    EXPECT_FALSE(wahl.ueberschreibenFragen); // asked by the command, for the name with its ending
    EXPECT_TRUE(dialog.gefragt.isEmpty());
    EXPECT_EQ(Lesen(Pfad(QStringLiteral("Test.VXP"))), Beispiel);
    // The stored name is the written one, with its ending and native separators.
    EXPECT_EQ(p.Datei, QDir::toNativeSeparators(Pfad(QStringLiteral("Test.VXP"))));
    EXPECT_TRUE(dialog.meldungen.isEmpty());
}

TEST_F(Befehle, TypAAlsPolygonSpeichernSchreibtDenUmrissDerEcken)
{
    // The default rounded triangle, while y and z still hold the polygon of an earlier type "P"
    // project and nothing was calculated: the file holds the 25 points of the rounded outline.
    Projektzustand p = Dreieck();
    p.Typ = QStringLiteral("A");
    // Vorgaben sets the type "A" defaults, while y and z still hold the triangle with n = 3.
    Vorgaben(p);
    // A load that is not zero makes its line identifiable in the written file.
    p.Mz = 3;
    dialog.dateien = {Pfad(QStringLiteral("Umriss"))};
    ASSERT_TRUE(SpeichernAlsPolygon(p, dialog, anzeige));
    EXPECT_EQ(p.Typ, QStringLiteral("A"));
    EXPECT_EQ(p.n, 3); // the project itself is not recalculated
    EXPECT_EQ(p.Datei, QDir::toNativeSeparators(Pfad(QStringLiteral("Umriss.VXP"))));
    EXPECT_EQ(dialog.auswahlen.at(0).filter.at(1).second, QStringLiteral("*.VXP"));
    const QList<QByteArray> zeilen = Lesen(Pfad(QStringLiteral("Umriss.VXP"))).split('\n');
    // Split on LF, the file gives 6 lines up to and including the count, 25 points, 3 loads, and
    // one empty piece after the last CR LF.
    ASSERT_EQ(zeilen.size(), 6 + 25 + 3 + 1);
    // Splitting on LF leaves the CR at the end of each line.
    EXPECT_EQ(zeilen[5], " 25\r");
    // Index 33 = 6 + 25 + 2 is the third load line, Mz.
    EXPECT_EQ(zeilen[33], " 3\r");

    // An outline that cannot be generated is said so, and nothing is written.
    p.l[1] = 0;
    dialog.dateien = {Pfad(QStringLiteral("Leer"))};
    // With a zero length at the first corner, the outline cannot be generated. The message
    // prefixes the reason with "Der Umriss lässt sich nicht erzeugen: ".
    EXPECT_FALSE(SpeichernAlsPolygon(p, dialog, anzeige));
    EXPECT_EQ(dialog.meldungen,
              QStringList{QStringLiteral("Der Umriss lässt sich nicht erzeugen: "
                                         "Es wurde kein Querschnitt eingegeben!")});
    // On failure no file is written and the project keeps its type "A".
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("Leer.VXP"))));
    EXPECT_EQ(p.Typ, QStringLiteral("A"));
}

// The overwrite question names the file that will be written, after the ending is added. Typing
// "keep" asks about keep.VXP, and "Projekt.daten" asks about Projekt.daten.VXP.
TEST_F(Befehle, SpeichernFragtVorDemErsetzenUnterDemGeschriebenenNamen)
{
    Schreiben(Pfad(QStringLiteral("keep.VXP")), "alt");
    Schreiben(Pfad(QStringLiteral("Projekt.daten.VXP")), "alt");
    const struct {
        const char *getippt, *geschrieben;
        bool ja;
    } faelle[] = {
        {"keep", "keep.VXP", false},
        {"keep.VXP", "keep.VXP", false},
        {"Projekt.daten", "Projekt.daten.VXP", false},
        {"keep", "keep.VXP", true},
    };
    for (const auto &fall : faelle) {
        Projektzustand p = Dreieck();
        // A placeholder name shows that p.Datei changes only when the file was written.
        p.Datei = QStringLiteral("vorher");
        // The fixture's dialog is shared by all loop cases, so its questions are cleared for each
        // one.
        dialog.gefragt.clear();
        dialog.dateien = {Pfad(QString::fromUtf8(fall.getippt))};
        // One answer is queued per case; false declines the replacement.
        dialog.antworten = {fall.ja};
        EXPECT_EQ(Speichern(p, dialog, anzeige), fall.ja) << fall.getippt;
        EXPECT_EQ(dialog.gefragt,
                  QStringList{QStringLiteral("Die Datei „%1“ existiert bereits. Soll sie ersetzt "
                                             "werden?")
                                  .arg(QString::fromUtf8(fall.geschrieben))})
            << fall.getippt;
        // A declined replacement leaves the old contents "alt" in place, and an accepted one
        // writes the example bytes.
        EXPECT_EQ(Lesen(Pfad(QString::fromUtf8(fall.geschrieben))),
                  fall.ja ? Beispiel : QByteArray("alt"));
        EXPECT_EQ(p.Datei, fall.ja
                               ? QDir::toNativeSeparators(Pfad(QString::fromUtf8(fall.geschrieben)))
                               : QStringLiteral("vorher"));
    }
    EXPECT_TRUE(dialog.meldungen.isEmpty());
}

TEST_F(Befehle, AbgebrochenesUndAbgelehntesSpeichernSchreibtNichts)
{
    Projektzustand p = Dreieck();
    p.Datei = QStringLiteral("vorher");
    EXPECT_FALSE(Speichern(p, dialog, anzeige)); // no answer queued: cancelled
    EXPECT_TRUE(anzeige.aufrufe.isEmpty());      // the caption stays as it was
    EXPECT_EQ(p.Datei, QStringLiteral("vorher"));

    Schreiben(Pfad(QStringLiteral("a.VXP")), "alt");
    // A character that Windows-1252 has no byte for makes writing fail.
    p.Projekt = QStringLiteral("Halle ✓");
    dialog.dateien = {Pfad(QStringLiteral("a.VXP"))};
    dialog.antworten = {true}; // replace it
    // Saving fails even though the replacement was allowed.
    EXPECT_FALSE(Speichern(p, dialog, anzeige));
    ASSERT_EQ(dialog.meldungen.size(), 1);
    EXPECT_TRUE(dialog.meldungen[0].contains(QStringLiteral("Die Datei wurde nicht gespeichert.")));
    // The old file keeps its bytes, and the folder holds no other file, so no partial or extra
    // file is left behind.
    EXPECT_EQ(Lesen(Pfad(QStringLiteral("a.VXP"))), QByteArray("alt"));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.VXP")});
}

// The name ends in lowercase ".vxp", yet the project is read as type "P" and its type changes from
// "T".
TEST_F(Befehle, OeffnenLiestUndLaedtNach)
{
    Schreiben(Pfad(QStringLiteral("x.vxp")), Beispiel);
    Projektzustand p;
    p.Typ = QStringLiteral("T");
    p.Pfad = QStringLiteral("/programm");
    p.Ergebnisse = ErgA;
    p.Berechnet = true;
    dialog.dateien = {Pfad(QStringLiteral("x.vxp"))};
    OeffnenMenue(p, dialog, anzeige);
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    // The picture is cleared before NachLaden, which comes only after a successful read.
    EXPECT_EQ(anzeige.aufrufe,
              (QStringList{QStringLiteral("BildLoeschen"), QStringLiteral("NachLaden")}));
    const DateiAuswahl &wahl = dialog.auswahlen.at(0);
    EXPECT_TRUE(wahl.titel.isEmpty());
    // The start folder comes from p.Pfad, whereas the save dialog passed an empty one.
    EXPECT_EQ(wahl.startverzeichnis, QStringLiteral("/programm"));
    EXPECT_EQ(wahl.art, Ordnerart::Projekt); // the windows start in the last project folder
    EXPECT_EQ(wahl.filter.at(1).first, QStringLiteral("Projektdateien (*.VXT *.VXP *.VXA)"));
    EXPECT_EQ(wahl.filter.at(1).second, QStringLiteral("*.VXT;*.VXP;*.VXA"));
    EXPECT_EQ(wahl.vorgewaehlt, 1);
    EXPECT_FALSE(wahl.ueberschreibenFragen);
    EXPECT_EQ(p.Typ, QStringLiteral("P"));
    EXPECT_EQ(p.n, 3);
    EXPECT_EQ(p.Datei, QDir::toNativeSeparators(Pfad(QStringLiteral("x.vxp"))));
    EXPECT_TRUE(p.DateiGeladen);
    EXPECT_FALSE(p.Berechnet);
    // Reading a file drops the previous project's results.
    EXPECT_EQ(p.Ergebnisse, 0U);
}

// No file is queued, so the dialog is cancelled.
TEST_F(Befehle, AbgebrochenesOeffnen)
{
    Projektzustand p = Dreieck();
    p.Datei = QStringLiteral("vorher");
    p.Berechnet = true;
    p.Ergebnisse = ErgA;
    OeffnenMenue(p, dialog, anzeige);
    // The menu command clears the picture, sets DateiGeladen and clears Berechnet even when the
    // dialog is cancelled.
    EXPECT_EQ(anzeige.aufrufe, QStringList{QStringLiteral("BildLoeschen")});
    EXPECT_TRUE(p.DateiGeladen);
    EXPECT_FALSE(p.Berechnet);
    EXPECT_EQ(p.Datei, QStringLiteral("vorher"));
    EXPECT_EQ(p.Ergebnisse, unsigned{ErgA}); // nothing was read
    EXPECT_TRUE(dialog.meldungen.isEmpty());
}

TEST_F(Befehle, FehlerBeimOeffnen)
{
    Schreiben(Pfad(QStringLiteral("kaputt.VXP")), Zeilen({"5.11", "Neu", "2", "kN", "cm", " 500"}));
    Schreiben(Pfad(QStringLiteral("Test.VXQ")), Beispiel);
    Schreiben(Pfad(QStringLiteral("alt.VXP")), Zeilen({"4.0", "Alt", "2", "kNm", " 3"}));
    // The folder in native form with a trailing separator, so each expected message can append a
    // bare file name.
    const QString name = QDir::toNativeSeparators(ordner.path() + QLatin1Char('/'));
    const struct {
        const char *name;
        QString meldung; // the message starts with it
        const char *typ;
    } faelle[] = {
        {"kaputt.VXP",
         QStringLiteral("Lesefehler in Zeile 6 der Datei „%1kaputt.VXP“ (Anzahl 500 außerhalb von "
                        "0 bis 200) aufgetreten!")
             .arg(name),
         "P"},
        {"fehlt.VXP",
         QStringLiteral("Fehler beim Öffnen von „%1fehlt.VXP“ (Datei nicht gefunden) aufgetreten!")
             .arg(name),
         "P"},
        // A file of the format before 5.0 is not read as a current one; the message says how.
        {"alt.VXP",
         QStringLiteral("Die Datei „%1alt.VXP“ hat das Format vor Version 5.0 (erste Zeile „4.0“) "
                        "und wurde nicht gelesen. Sie lässt sich mit „Öffnen (V<5.0)“ öffnen.")
             .arg(name),
         "P"},
        {"Test.VXQ", QStringLiteral("Die Datei „%1Test.VXQ“ wurde nicht geöffnet").arg(name), "T"},
    };
    for (const auto &fall : faelle) {
        Projektzustand p;
        p.Typ = QStringLiteral("T");
        p.n = 7;
        // The dialog and the spy are shared across cases, so their records are reset for each one.
        dialog.meldungen.clear();
        anzeige.aufrufe.clear();
        dialog.dateien = {Pfad(QString::fromUtf8(fall.name))};
        EXPECT_FALSE(Oeffnen(p, dialog, anzeige));
        ASSERT_EQ(dialog.meldungen.size(), 1) << fall.name;
        EXPECT_TRUE(dialog.meldungen[0].startsWith(fall.meldung))
            << dialog.meldungen[0].toStdString();
        // Even when reading fails, a valid ending sets the type; the ".VXQ" case keeps "T". The
        // count stays 7, because a count of 500 is rejected before it is stored.
        EXPECT_EQ(p.Typ, QString::fromUtf8(fall.typ)) << fall.name;
        EXPECT_EQ(p.n, 7) << fall.name;
        // A failed open never calls NachLaden.
        EXPECT_FALSE(anzeige.aufrufe.contains(QStringLiteral("NachLaden")));
    }
    // After the loop the list holds only the ".VXQ" message, whose tail names the allowed endings.
    EXPECT_TRUE(
        dialog.meldungen[0].endsWith(QStringLiteral("muss T, P oder A sein (.VXT, .VXP, .VXA).")));
    // The fields read before the damage keep their new values.
    Projektzustand p;
    dialog.dateien = {Pfad(QStringLiteral("kaputt.VXP"))};
    // The result is ignored; only the fields read before the damaged count line are checked.
    Oeffnen(p, dialog, anzeige);
    EXPECT_EQ(p.Projekt, QStringLiteral("Neu"));
}

TEST_F(Befehle, AltesFormatOhneMeldungBeiSchaden)
{
    Schreiben(Pfad(QStringLiteral("alt.VXP")), Zeilen({"4.0", "Alt", "2", "kNm", " 3", " 0 0",
                                                       " 20 0", " 10 10", " 1", " 2", " 3"}));
    Schreiben(Pfad(QStringLiteral("kaputt.VXP")),
              Zeilen({"4.0", "Kaputt", "2", "kNm", " 3", " x"}));
    Projektzustand p;
    // The two queued names serve the two calls in order.
    dialog.dateien = {Pfad(QStringLiteral("alt.VXP")), Pfad(QStringLiteral("kaputt.VXP"))};
    EXPECT_TRUE(OeffnenAlt(p, dialog, anzeige));
    // "kNm" is split into the force unit "kN" and the length unit "m".
    EXPECT_EQ(p.EinheitKraft, QStringLiteral("kN"));
    EXPECT_EQ(p.EinheitLaenge, QStringLiteral("m"));
    EXPECT_EQ(p.Mz, 3.0F);
    EXPECT_EQ(p.Datei, QDir::toNativeSeparators(Pfad(QStringLiteral("alt.VXP"))));
    // OeffnenAlt reports a damaged file only through its result, without a message. The fields
    // read before the damage stay in the project.
    EXPECT_FALSE(OeffnenAlt(p, dialog, anzeige));
    EXPECT_TRUE(dialog.meldungen.isEmpty());
    EXPECT_EQ(p.Projekt, QStringLiteral("Kaputt"));
    EXPECT_EQ(p.n, 3);
    // The picture is cleared before each read, while NachLaden follows only the successful one.
    EXPECT_EQ(anzeige.aufrufe,
              (QStringList{QStringLiteral("BildLoeschen"), QStringLiteral("NachLaden"),
                           QStringLiteral("BildLoeschen")}));
}

TEST_F(Befehle, AltesFormatImMenueLaesstDasProjektBisZumGelesenenFile)
{
    Projektzustand p;
    Programmstart(p, QStringLiteral("/programm"));
    p.N = 4;
    p.Berechnet = true;
    // The copy holds every value and flag that the failed opens must leave untouched.
    const Projektzustand vorher = p;
    // Cancelled, refused, damaged: the project stays as it was; the damage gets its message.
    Schreiben(Pfad(QStringLiteral("kaputt.VXP")),
              Zeilen({"4.0", "Kaputt", "2", "kNm", " 3", " x"}));
    // An empty name makes the dialog report a cancel; the second name is the damaged file.
    dialog.dateien = {QString(), Pfad(QStringLiteral("kaputt.VXP"))};
    for (int i = 0; i < 2; ++i) {
        OeffnenAltMenue(p, dialog, anzeige);
        EXPECT_EQ(p.n, 3);
        EXPECT_EQ(p.y[2], 20.0F);
        EXPECT_EQ(p.N, 4.0F);
        EXPECT_EQ(p.Projekt, vorher.Projekt);
        EXPECT_EQ(p.Datei, vorher.Datei);
        EXPECT_FALSE(p.DateiGeladen);
        EXPECT_TRUE(p.Berechnet);
        // Unlike OeffnenAlt, the menu command leaves the project and the window untouched when the
        // dialog is cancelled or the file is damaged.
        EXPECT_TRUE(anzeige.aufrufe.isEmpty()) << anzeige.aufrufe.join(u'|').toStdString();
    }
    // Only the damaged file gives a message; the cancel is silent.
    ASSERT_EQ(dialog.meldungen.size(), 1);
    EXPECT_TRUE(dialog.meldungen[0].startsWith(QStringLiteral("Lesefehler in Zeile 6 der Datei „")))
        << dialog.meldungen[0].toStdString();
    EXPECT_TRUE(dialog.meldungen[0].endsWith(QStringLiteral(") aufgetreten!")));

    // An old type "T" file: the loads are 0 after the open, whatever follows the rows.
    Schreiben(Pfad(QStringLiteral("alt.VXT")),
              Zeilen({"4.0", "Alt", "2", "kNm", " 1", " 24", " 1 12 24 12", " 7", " 8"}));
    p.Typ = QStringLiteral("T");
    p.N = 4;
    p.My = 5;
    dialog.dateien = {Pfad(QStringLiteral("alt.VXT"))};
    OeffnenAltMenue(p, dialog, anzeige);
    EXPECT_EQ(p.n, 1);
    EXPECT_EQ(p.N, 0.0F);
    EXPECT_EQ(p.My, 0.0F);
    EXPECT_TRUE(p.DateiGeladen);
    EXPECT_EQ(anzeige.aufrufe,
              (QStringList{QStringLiteral("BildLoeschen"), QStringLiteral("NachLaden")}));
}

// Only a regular file is opened: a FIFO would block the open for ever. Each refusal names the
// reason.
TEST_F(Befehle, NurRegulaereDateienWerdenGelesen)
{
    // mkfifo creates a named pipe; opening it for reading would wait for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Pfad(QStringLiteral("rohr.VXP"))).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(Pfad(QStringLiteral("ordner.VXP"))));
    QFile gross(Pfad(QStringLiteral("gross.VXP")));
    // resize extends the file to 17 MiB, which the reader must refuse as too large.
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly) && gross.resize(qint64{17} * 1024 * 1024));
    gross.close();
    const struct {
        const char *name;
        const char *grund;
    } faelle[] = {
        {"rohr.VXP", "keine reguläre Datei, sondern eine benannte Pipe (FIFO)"},
        {"ordner.VXP", "ein Verzeichnis, keine Datei"},
        {"gross.VXP", "zu groß für eine Projektdatei"},
    };
    for (const auto &fall : faelle) {
        Projektzustand p;
        const QString pfad = Pfad(QString::fromUtf8(fall.name));
        // Each kind of path is refused before any reading, whichever value the third argument has,
        // and the message names the path in native form.
        const Leseergebnis ergebnis = DateiLesen(p, pfad, false);
        EXPECT_FALSE(ergebnis.ok);
        EXPECT_EQ(ergebnis.fehler,
                  QStringLiteral("Fehler beim Öffnen von „%1“ (%2) aufgetreten!")
                      .arg(QDir::toNativeSeparators(pfad), QString::fromUtf8(fall.grund)));
        EXPECT_FALSE(DateiLesen(p, pfad, true).ok) << fall.name;
    }
}
