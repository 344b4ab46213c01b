// Editing the input table as a whole: row insertion and deletion, pasted blocks, copied text, and
// the description of an undo step.
#include "Tabellenbearbeitung.h"
#include "Eingabestand.h"
#include "Fenster.h"
#include "Projektzustand.h"
#include "SkriptDialog.h"
#include "Vorgaben.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The default polygon: (0,0), (20,0), (10,10).
Projektzustand Dreieck()
{
    // Vorgaben fills the defaults for the type set before it, here the polygon type "P".
    Projektzustand p;
    p.Typ = QStringLiteral("P");
    Vorgaben(p);
    return p;
}

// A fixed German locale makes the decimal comma in copied text independent of the system's locale.
const QLocale Deutsch(QLocale::German, QLocale::Germany);

} // namespace

// Inserting at row 2 adds a zero row there and shifts the old rows 2 and 3 down, raising n from 3
// to 4; deleting rows shifts them back up.
TEST(Tabellenbearbeitung, ZeileEinfuegenUndLoeschenVerschiebenDieZeilen)
{
    Projektzustand p = Dreieck();
    SkriptDialog dialog;
    ASSERT_TRUE(ZeileEinfuegen(p, 2, dialog));
    EXPECT_EQ(p.n, 4);
    EXPECT_EQ(ZeilenText(p, {}, Deutsch), QStringLiteral("0\t0\n0\t0\n20\t0\n10\t10\n"));
    // With n at 4, row 5 is appended; deleting row 2 and then row 4 removes the two added rows,
    // leaving the triangle again.
    ASSERT_TRUE(ZeileEinfuegen(p, 5, dialog)); // one past the last appends
    ASSERT_TRUE(ZeileLoeschen(p, 2, dialog));
    ASSERT_TRUE(ZeileLoeschen(p, 4, dialog));
    EXPECT_EQ(ZeilenText(p, {}, Deutsch), QStringLiteral("0\t0\n20\t0\n10\t10\n"));
    EXPECT_TRUE(dialog.meldungen.isEmpty());
    // A composite section's new row is an empty rectangle.
    Projektzustand t;
    t.Typ = QStringLiteral("T");
    Vorgaben(t);
    ASSERT_TRUE(ZeileEinfuegen(t, 1, dialog));
    // For type "T" the new row 1 reads "1\t0\t0\t0": four columns, the first 1 and the others 0.
    EXPECT_EQ(ZeilenText(t, {1}, Deutsch), QStringLiteral("1\t0\t0\t0\n"));
}

// Each case sets a count at its limit, tries one edit, and must be refused with exactly one
// message and no difference in the input state.
TEST(Tabellenbearbeitung, GrenzenDerAnzahlUndDerZeile)
{
    struct Fall {
        const char *typ;
        int n;
        bool einfuegen;
        int zeile;
        const char *meldung;
    };
    const Fall faelle[] = {
        {"P", 3, false, 1,
         "Der untere Grenzwert Eckpunkte= 3 wird unterschritten, Eingabe überprüfen!"},
        {"T", 1, false, 1,
         "Der untere Grenzwert Teilquerschnitte= 1 wird unterschritten, Eingabe überprüfen!"},
        {"A", 200, true, 1,
         "Der obere Grenzwert Eckpunkte= 200 wird überschritten, Eingabe überprüfen!"},
        {"P", 3, true, 5, "Eingabe > n nicht zulässig!"},
        {"A", 4, false, 5, "Eingabe > nE nicht zulässig!"},
    };
    for (const Fall &fall : faelle) {
        Projektzustand p;
        p.Typ = QString::fromLatin1(fall.typ);
        (p.Typ == u"A" ? p.nE : p.n) = static_cast<qint16>(fall.n);
        // Non-zero values in row 1 mean a row removed or shifted by mistake would show as a
        // difference.
        p.y[1] = p.r[1] = p.b[1] = 7;
        const Eingabestand vorher = StandVon(p);
        SkriptDialog dialog;
        const bool getan = fall.einfuegen ? ZeileEinfuegen(p, fall.zeile, dialog)
                                          : ZeileLoeschen(p, fall.zeile, dialog);
        EXPECT_FALSE(getan) << fall.meldung;
        EXPECT_EQ(dialog.meldungen, QStringList{QString::fromUtf8(fall.meldung)});
        EXPECT_EQ(Unterschied(vorher, StandVon(p)).anzahl, 0) << fall.meldung;
    }
}

// Pasting from row 2: "1,5\t-2" fills row 2; "  3.25 ;  4e1 " fills row 3 with 3.25 and 40; the
// blank line is skipped; "7" fills row 4's y only; "-.5   ,25" fills row 5 with -0.5 and 0.25, the
// blanks separating the fields and the comma serving as a decimal point.
TEST(Tabellenbearbeitung, BlockEinfuegenMitKommaPunktUndTrennern)
{
    Projektzustand p = Dreieck();
    SkriptDialog dialog;
    // Tabs, semicolons and runs of blanks; comma and point; a line feed with carriage return;
    // a blank line; a line of one field fills the first column only.
    ASSERT_TRUE(BlockEinfuegen(p, QStringLiteral("1,5\t-2\r\n  3.25 ;  4e1 \n\n7\n-.5   ,25\n"), 2,
                               dialog));
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    EXPECT_EQ(p.n, 5); // the count grows to the last row written
    EXPECT_EQ(p.y[2], 1.5F);
    EXPECT_EQ(p.z[2], -2.0F);
    EXPECT_EQ(p.y[3], 3.25F);
    EXPECT_EQ(p.z[3], 40.0F);
    EXPECT_EQ(p.y[4], 7.0F);
    EXPECT_EQ(p.z[4], 0.0F); // kept
    EXPECT_EQ(p.y[5], -0.5F);
    EXPECT_EQ(p.z[5], 0.25F);
    // Row 1 stays untouched because the block starts at row 2.
    EXPECT_EQ(p.y[1], 0.0F);
}

// Each wrong block is refused as a whole with one message naming row and column, even when earlier
// rows were valid, as with "1\t2" before "abc".
TEST(Tabellenbearbeitung, FalscherBlockAendertNichts)
{
    struct Fall {
        const char *text;
        const char *meldung;
    };
    const Fall faelle[] = {
        {"1\t2\n3\tabc\n", "Zeile 2, Spalte 2: „abc“ ist keine Zahl."},
        {"1.234,5\t0\n", "Zeile 1, Spalte 1: „1.234,5“ ist keine Zahl."},
        {"1\t\t2\n", "Zeile 1, Spalte 2: „“ ist keine Zahl."},
        {"1\t2\t3\n", "Zeile 1: 3 Werte, die Tabelle hat nur 2 Spalten."},
        {"5\t0\n20000\t0\n",
         "Zeile 2, Spalte 1: „20000“ liegt nicht zwischen -10000 und 10000 (y-Wert)."},
        {"\n \n", "Die Zwischenablage enthält keine Zahlen zum Einfügen."},
    };
    for (const Fall &fall : faelle) {
        Projektzustand p = Dreieck();
        const Eingabestand vorher = StandVon(p);
        SkriptDialog dialog;
        EXPECT_FALSE(BlockEinfuegen(p, QString::fromUtf8(fall.text), 2, dialog)) << fall.text;
        EXPECT_EQ(dialog.meldungen, QStringList{QString::fromUtf8(fall.meldung)});
        EXPECT_EQ(Unterschied(vorher, StandVon(p)).anzahl, 0) << fall.text;
    }
    // Past row 200 the count's limit refuses the whole block.
    Projektzustand p = Dreieck();
    SkriptDialog dialog;
    // Two rows starting at row 200 would need a count of 201, above the limit of 200, so nothing
    // is written and n stays 3.
    EXPECT_FALSE(BlockEinfuegen(p, QStringLiteral("1\n2\n"), 200, dialog));
    EXPECT_EQ(dialog.meldungen,
              QStringList{QStringLiteral(
                  "Der obere Grenzwert Eckpunkte= 200 wird überschritten, Eingabe überprüfen!")});
    EXPECT_EQ(p.n, 3);
}

// Copied text uses the shortest digits that read back to the same float, and pasting it back
// yields a state equal bit for bit.
TEST(Tabellenbearbeitung, KopierterTextLiestSichBitgleichZurueck)
{
    Projektzustand p = Dreieck();
    p.y[2] = 12.3456F;
    p.z[3] = -1.0e-5F;
    p.y[3] = 1234567.0F / 1000.0F;
    p.z[2] = 1.9F;
    // The shortest digits that read back: 1,9, not 1,89999998.
    const QString text = ZeilenText(p, {2, 3}, Deutsch);
    // -1.0e-5 is written as "-0,00001" without an exponent, and 1234567/1000 as "1234,567".
    EXPECT_EQ(text, QStringLiteral("12,3456\t1,9\n1234,567\t-0,00001\n"));
    // The C locale writes the same rows with decimal points.
    EXPECT_EQ(ZeilenText(p, {2}, QLocale::c()), QStringLiteral("12.3456\t1.9\n"));
    Projektzustand zurueck = Dreieck();
    SkriptDialog dialog;
    ASSERT_TRUE(BlockEinfuegen(zurueck, text, 2, dialog));
    EXPECT_EQ(Unterschied(StandVon(p), StandVon(zurueck)).anzahl, 0);
}

// A change to a single field is described by name and row; two changes give an empty text but a
// count of at least 1; a row beyond the count, or results only, count as no change.
TEST(Eingabestand, BeschreibtDieEineAenderung)
{
    const Projektzustand p = Dreieck();
    const Eingabestand vorher = StandVon(p);
    struct Fall {
        void (*aendern)(Projektzustand &);
        const char *text;
    };
    const Fall faelle[] = {
        {[](Projektzustand &q) { q.y[3] = 4; }, "y-Wert in Zeile 3"},
        {[](Projektzustand &q) { q.z[1] = -0.0F; }, "z-Wert in Zeile 1"}, // bit for bit
        {[](Projektzustand &q) { q.n = 4; }, "Anzahl der Eckpunkte"},
        {[](Projektzustand &q) { q.N = 1; }, "Normalkraft N"},
        {[](Projektzustand &q) { q.Projekt = QStringLiteral("Halle"); }, "Projekt"},
        {[](Projektzustand &q) { q.Typ = QStringLiteral("T"); }, "Typwechsel"},
        {[](Projektzustand &q) { q.y[2] = 1, q.N = 2; }, ""},
        {[](Projektzustand &q) { q.y[4] = 1; }, nullptr}, // beyond the count: no change
        {[](Projektzustand &q) { q.Berechnet = true, q.A = 5; }, nullptr}, // results
    };
    for (const Fall &fall : faelle) {
        Projektzustand q = p;
        fall.aendern(q);
        const Aenderung a = Unterschied(vorher, StandVon(q));
        if (fall.text == nullptr) {
            EXPECT_EQ(a.anzahl, 0);
        } else {
            EXPECT_GE(a.anzahl, 1) << fall.text;
            EXPECT_EQ(a.text, QString::fromUtf8(fall.text));
        }
    }
}

// For type "A", restoring a stand resets the changed input r[2] but keeps the outline rows and
// count that a calculation generated.
TEST(Eingabestand, AusrundungBehaeltDenErzeugtenUmriss)
{
    Projektzustand p;
    p.Typ = QStringLiteral("A");
    Vorgaben(p);
    const Eingabestand stand = StandVon(p);
    p.y[5] = 3; // as a calculation generates the outline
    p.n = 9;
    p.r[2] = 4;
    EXPECT_EQ(Unterschied(stand, StandVon(p)).text, QStringLiteral("Ausrundungsradius in Zeile 2"));
    StandSetzen(stand, p);
    EXPECT_EQ(p.r[2], stand.r[2]);
    EXPECT_EQ(p.y[5], 3.0F);
    EXPECT_EQ(p.n, 9);
}

// Restoring a stand of another type brings back type "P" and clears the results, so nothing
// computed for "T" remains valid.
TEST(Eingabestand, TypwechselMachtDieErgebnisseUngueltig)
{
    Projektzustand p = Dreieck();
    const Eingabestand polygon = StandVon(p);
    p.Typ = QStringLiteral("T");
    Vorgaben(p);
    p.Berechnet = true;
    p.Ergebnisse = ErgA | ErgIy;
    StandSetzen(polygon, p);
    EXPECT_EQ(p.Typ, QStringLiteral("P"));
    EXPECT_FALSE(p.Berechnet);
    EXPECT_EQ(p.Ergebnisse, 0U);
    EXPECT_EQ(Unterschied(polygon, StandVon(p)).anzahl, 0);
}
