// The single-value fields: entry, limits, messages and follow-ups when the user leaves them.
#include "Dateibefehle.h"
#include "Fenster.h"
#include "Grenzwert.h"
#include "Lastgrenzen.h"
#include "ZahlLesen.h"

#include <QFile>
#include <QLabel>
#include <QRadioButton>

namespace {

// One case: typ picks the option (T gives Option1, A gives Option3, any other letter Option2),
// feld is the field's object name, eingabe the typed text, erwartet the value the project must
// hold afterwards, and meldung the single expected message.
struct Fall {
    const char *typ;
    const char *feld;
    const char *eingabe;
    float erwartet;
    const char *meldung; // empty: none
};

} // namespace

// Each case chooses its type, types into the field and tabs away, then checks the stored value,
// the messages the scripted dialog collected and the text left in the field.
TEST_F(FensterTest, FelderNehmenIhreEingabeBeimVerlassen)
{
    // The cases fix the reading rules: "1,5,3" keeps 1.5, "1.000,5" gives 1, "1 000" gives 1000,
    // and an empty corner count falls to its lower limit 3 with a message. Section counts round
    // halves to even (2.5 to 2, 3.5 to 4). Type A's Text13 is stored as a hundredth of the entry
    // (10 gives 0.1).
    const Fall faelle[] = {
        {"P", "Text14", "12,5", 12.5F, ""},
        {"P", "Text14", "1,5,3", 1.5F, ""},
        {"P", "Text14", "1.000,5", 1.0F, ""},
        {"P", "Text14", "1 000", 1000.0F, ""},
        {"P", "Text14", "-500000", -500000.0F, ""},
        {"P", "Text14", "20000000", 1e7F,
         "Der obere Grenzwert Normalkraft= 1E+07 wird überschritten, Eingabe überprüfen!"},
        {"P", "Text15", "-2e7", -1e7F,
         "Der untere Grenzwert Biegemoment My=-1E+07 wird unterschritten, Eingabe überprüfen!"},
        {"P", "Text16", "7", 7.0F, ""},
        {"P", "Text5", "", 3.0F,
         "Der untere Grenzwert Eckpunkte= 3 wird unterschritten, Eingabe überprüfen!"},
        {"T", "Text5", "2.5", 2.0F, ""},
        {"T", "Text5", "3.5", 4.0F, ""},
        {"T", "Text5", "250", 200.0F,
         "Der obere Grenzwert Teilquerschnitte= 200 wird überschritten, Eingabe überprüfen!"},
        {"T", "Text6", "2000", 1000.0F,
         "Der obere Grenzwert Gesamthöhe= 1000 wird überschritten, Eingabe überprüfen!"},
        {"A", "Text6", "0.001", 0.001F, ""},
        {"A", "Text6", "0.0009", 0.001F,
         "Der untere Grenzwert Winkel Ausrundung= 0,001 wird unterschritten, Eingabe überprüfen!"},
        {"A", "Text7", "-400", -360.0F,
         "Der untere Grenzwert Anfangswinkel=-360 wird unterschritten, Eingabe überprüfen!"},
        {"A", "Text13", "10", 0.1F, ""},
        {"A", "Text13", "0,1", 0.001F, ""},
        {"A", "Text13", "-5", -0.05F, ""},
        {"A", "Text5", "7", 7.0F, ""},
    };
    for (const Fall &fall : faelle) {
        // Labels any failure with the case, since every case runs in the same test.
        SCOPED_TRACE(std::string(fall.typ) + " " + fall.feld + " " + fall.eingabe);
        QRadioButton *option = QString::fromLatin1(fall.typ) == u"T"   ? e().Option1
                               : QString::fromLatin1(fall.typ) == u"A" ? e().Option3
                                                                       : e().Option2;
        option->setChecked(true);
        // Cleared after the type is chosen, so messages from switching type are not counted
        // against the case.
        dialog.meldungen.clear();
        auto *feld = e().findChild<QLineEdit *>(QString::fromLatin1(fall.feld));
        eingeben(feld, QString::fromUtf8(fall.eingabe));
        const QString name = QString::fromLatin1(fall.feld);
        // For type A, Text5 and Text6 hold the corner count nE and the angle gamma; for the other
        // types, the section count n and the total height hG.
        const bool ecken = p.Typ == u"A";
        // Any field not named here reads p.Toleranz, which covers Text13.
        const float wert = name == u"Text14"   ? p.N
                           : name == u"Text15" ? p.My
                           : name == u"Text16" ? p.Mz
                           : name == u"Text5"  ? static_cast<float>(ecken ? p.nE : p.n)
                           : name == u"Text6"  ? (ecken ? p.gamma : p.hG)
                           : name == u"Text7"  ? p.beta[0]
                                               : p.Toleranz;
        EXPECT_EQ(wert, fall.erwartet);
        const QStringList erwartet =
            *fall.meldung != 0 ? QStringList{QString::fromUtf8(fall.meldung)} : QStringList{};
        EXPECT_EQ(dialog.meldungen, erwartet);
        // An entry taken stays as typed; a refused one gives way to the value in force.
        if (erwartet.isEmpty()) {
            // Entries taken within their limits keep the typed text, "1 000" included.
            EXPECT_EQ(feld->text(), QString::fromUtf8(fall.eingabe));
        } else {
            // A refused entry is compared by reading the field back, e.g. "20000000" must now read
            // as 1e7.
            EXPECT_EQ(static_cast<float>(ZahlLesen(KommaRegel(feld->text()))), wert);
        }
    }
}

// One physical load limit, 1e7 kN and 1e7 kNcm, in the project's units; 1e7 in units unknown.
TEST(Lastgrenzen, FolgenDenEinheiten)
{
    // kraft_ is the expected force limit, kept apart from the unit name kraft.
    const struct {
        const char *laenge;
        const char *kraft;
        float kraft_;
        float moment;
    } faelle[] = {
        {"cm", "kN", 1e7F, 1e7F}, {"mm", "N", 1e10F, 1e11F}, {"m", "MN", 1e4F, 1e2F},
        {"m", "kN", 1e7F, 1e5F},  {"mm", "kN", 1e7F, 1e8F},  {" cm ", "kN", 1e7F, 1e7F},
        {"cm", "kp", 1e7F, 1e7F}, {"in", "kN", 1e7F, 1e7F},  {"", "", 1e7F, 1e7F},
    };
    for (const auto &fall : faelle) {
        const Lastgrenzen g =
            LastgrenzenIn(QString::fromUtf8(fall.laenge), QString::fromUtf8(fall.kraft));
        EXPECT_EQ(g.kraft, fall.kraft_) << fall.laenge << fall.kraft;
        EXPECT_EQ(g.moment, fall.moment) << fall.laenge << fall.kraft;
    }
}

// The message names the limit in the project's units, within its 13 characters.
TEST_F(FensterTest, LastgrenzeInNewtonUndMillimeter)
{
    eingeben(e().Text1, QStringLiteral("mm"));
    eingeben(e().Text2, QStringLiteral("N"));
    // Within the 1e10 N force limit for N and mm, so taken without a message.
    eingeben(e().Text14, QStringLiteral("-5e9"));
    // Beyond the 1e11 Nmm moment limit, so clamped, and the only message names 1E+11.
    eingeben(e().Text15, QStringLiteral("2e11"));
    EXPECT_EQ(p.N, -5e9F);
    EXPECT_EQ(p.My, 1e11F);
    EXPECT_EQ(dialog.meldungen,
              QStringList{QStringLiteral("Der obere Grenzwert Biegemoment My= 1E+11 wird "
                                         "überschritten, Eingabe überprüfen!")});
    EXPECT_EQ(e().Text15->text(), QStringLiteral("99999997952")); // the single-precision 1e11
}

// Loads a file brought stay as they are, beyond the limits too: entering and leaving the fields
// or running menu commands with the cursor in them neither changes nor marks the project, and
// saving writes the same bytes.
TEST_F(FensterTest, LastenAusDerDateiBleibenUnveraendert)
{
    const QString pfad = ordner.filePath(QStringLiteral("Last.VXP"));
    Projektzustand last;
    last.Typ = QStringLiteral("P");
    last.n = 3;
    // Comma operator: both corner coordinates are set in one statement.
    last.y[2] = 20, last.z[3] = 10;
    last.N = -500000;
    last.My = -5e8F;  // beyond the limit of kN and cm
    last.Mz = 3.5e9F; // as the command line may write it
    ASSERT_EQ(DateiSchreiben(last, pfad), QString());
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray vorher = datei.readAll();
    datei.close();
    // Title captured after the open, so any change from the field visits below would show.
    fenster->dateiOeffnen(pfad);
    const QString titel = fenster->eingaberahmen()->windowTitle();
    for (QLineEdit *feld : {e().Text14, e().Text15, e().Text16}) {
        // Mouse focus and the mBer menu command with the cursor in each load field, then tab away,
        // must not count as an edit.
        feld->setFocus(Qt::MouseFocusReason);
        menue("mBer")->trigger();
        QTest::keyClick(feld, Qt::Key_Tab);
    }
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    EXPECT_EQ(p.N, -500000.0F);
    EXPECT_EQ(p.My, -5e8F);
    EXPECT_EQ(p.Mz, 3.5e9F);
    // The out-of-limit moment is shown whole, -5e8 as -500000000.
    EXPECT_EQ(e().Text15->text(), QStringLiteral("-500000000"));
    EXPECT_EQ(fenster->eingaberahmen()->windowTitle(), titel);
    EXPECT_FALSE(titel.endsWith(QStringLiteral(" *")));
    e().Text14->setFocus(Qt::MouseFocusReason);
    menue("mspeichern")->trigger();
    // Reopened because the file was closed before the window read it; the save must reproduce the
    // bytes written by DateiSchreiben.
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), vorher);
}

// A unit entry renames the load captions at once; the table header changes only when the corner
// count rebuilds the table.
TEST_F(FensterTest, EinheitBenenntDieLastfelderSofortDieTabelleErstBeimNeuaufbau)
{
    eingeben(e().Text1, QStringLiteral("mm"));
    EXPECT_EQ(p.EinheitLaenge, QStringLiteral("mm"));
    EXPECT_EQ(e().Label12->text(), QStringLiteral("Biegemoment My [kNmm]"));
    // Header of the table's column 1, read through the model each time it is called.
    const auto kopf = [&] {
        return e().MSFlexGrid1->model()->headerData(1, Qt::Horizontal).toString();
    };
    EXPECT_FALSE(kopf().contains(QStringLiteral("mm")));
    eingeben(e().Text5, QStringLiteral("4"));
    EXPECT_TRUE(kopf().contains(QStringLiteral("mm")));
    // A longer unit still leaves the caption readable in full beside its field.
    eingeben(e().Text2, QStringLiteral("daN"));
    EXPECT_EQ(e().Label12->text(), QStringLiteral("Biegemoment My [daNmm]"));
    for (const QLabel *label : {e().Label11, e().Label12}) {
        // The caption fits its own width and ends left of Text15, so nothing is clipped or
        // covered.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        EXPECT_LE(label->geometry().right(), e().Text15->x());
    }
}

// Entering a corner count rebuilds the table to 5 rows, while Text13's tooltip still speaks of 3
// lengths.
TEST_F(FensterTest, EckenzahlBautDieTabelleNeuDerTooltipFolgtSpaeter)
{
    e().Option3->setChecked(true);
    EXPECT_TRUE(e().Text13->toolTip().startsWith(QStringLiteral("Die  3 Längen")));
    eingeben(e().Text5, QStringLiteral("5"));
    EXPECT_EQ(e().MSFlexGrid1->model()->rowCount(), 5);
    EXPECT_TRUE(e().Text13->toolTip().startsWith(QStringLiteral("Die  3 Längen")));
}

// Switching to type T keeps the typed project header and the loads, shows Text9 and renames
// captions; switching back to P gives the default section with n = 3 and y[2] = 20 instead of any
// earlier outline.
TEST_F(FensterTest, TypwechselErsetztDenQuerschnittDurchVorgaben)
{
    eingeben(e().Text14, QStringLiteral("5"));
    eingeben(e().Text3, QStringLiteral("Halle"));
    e().Option1->setChecked(true);
    EXPECT_EQ(p.Projekt, QStringLiteral("Halle")); // the header the user typed stays
    EXPECT_EQ(p.N, 5.0F);                          // loads stay
    EXPECT_TRUE(e().Text9->isVisibleTo(&e()));
    EXPECT_EQ(e().Label12->text(), QStringLiteral("Biegemoment M [kNcm]"));
    EXPECT_EQ(e().Label7->text(), QStringLiteral("\nGesamthöhe HG"));
    e().Option2->setChecked(true);
    EXPECT_EQ(p.n, 3);
    EXPECT_EQ(p.y[2], 20.0F);
}
