// The page header: its lines, their places, the page label and the file text.
#include "Seitenkopf.h"
#include "Protokollflaeche.h"

#include <QLocale>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Tolerance in millimetres for positions: loose enough for sums of floating-point line heights,
// far tighter than any gap the header uses.
constexpr double Genau = 1e-6;

// Every printed field gets its own distinct value, so each text can be found by its content; Seite
// 1 with Anhangbezeichnung "A" makes the label "- A 1 -", and page one also carries the file text.
Projektzustand Kopfdaten()
{
    Projektzustand p;
    p.Typ = QStringLiteral("T");
    p.Seite = 1;
    p.Anhangbezeichnung = QStringLiteral("A");
    p.Projekt = QStringLiteral("Halle 3");
    p.Position = QStringLiteral("Pos. 12");
    p.Datei = QStringLiteral("/home/ing/Halle3.VXT");
    p.EinheitLaenge = QStringLiteral("cm");
    p.EinheitKraft = QStringLiteral("kN");
    return p;
}

// Returns the first text whose content equals the string, or nullptr; a position check is only
// meaningful for a string that occurs once on the surface.
const Protokollflaeche::Text *Suche(const Protokollflaeche &f, const QString &text)
{
    for (const auto &t : f.texte()) {
        if (t.text == text) {
            return &t;
        }
    }
    return nullptr;
}

TEST(Seitenkopf, ZeilenStehenAnIhrenPlaetzen)
{
    Projektzustand p = Kopfdaten();
    Protokollflaeche f;
    const QDate datum(2026, 3, 9);
    Seitenkopf(p, f, datum);
    // All expected y values are built from the surface's own 10-point line height, so the test
    // does not depend on font metrics.
    const double z = f.Zeilenhoehe(10);

    // Three title lines (two, 2 mm, the program line, the third), each text at the margin with a
    // partner ending at 180 mm.
    ASSERT_GE(f.texte().size(), 7U);
    // Title lines: the first at the 15 mm top, the second one line lower, the third after the
    // program line plus a 2 mm gap; with z = 4.5 the third stands at 15 + 13.5 + 2 = 30.5.
    const double titel[] = {15.0, 15.0 + z, 15.0 + 3 * z + 2.0};
    // The first two title lines are checked by index, so they must be the first four texts
    // written, each left text followed by its right partner.
    for (std::size_t zeile = 0; zeile < 2; ++zeile) {
        const auto &links = f.texte()[2 * zeile];
        const auto &rechts = f.texte()[2 * zeile + 1];
        EXPECT_NEAR(links.x, 20.0, Genau);
        EXPECT_NEAR(links.y, titel[zeile], Genau);
        // A right-aligned text is checked by its end, x plus its measured width, against the 180
        // mm right edge.
        EXPECT_NEAR(rechts.x + f.Breite(rechts.text, 10), 180.0, Genau);
        EXPECT_NEAR(rechts.y, titel[zeile], Genau);
    }
    // The program line stands 2 mm below the place a third plain line would take, which pushes the
    // third title line down by the same 2 mm.
    const auto *programm = Suche(f, QStringLiteral("Programm ViloT, Version 5.11"));
    ASSERT_NE(programm, nullptr);
    EXPECT_NEAR(programm->y, 15.0 + 2 * z + 2.0, Genau);
    // Indices 5 and 6 hold only if the program line is the fifth text written, with the third
    // title pair right after it.
    EXPECT_NEAR(f.texte()[5].y, titel[2], Genau);
    EXPECT_NEAR(f.texte()[6].x + f.Breite(f.texte()[6].text, 10), 180.0, Genau);

    // Exactly one stroke, the horizontal rule under the titles, 3 mm below the fourth line
    // position and running from the margin to the right edge.
    ASSERT_EQ(f.striche().size(), 1U);
    EXPECT_NEAR(f.striche()[0].x1, 20.0, Genau);
    EXPECT_NEAR(f.striche()[0].x2, 180.0, Genau);
    EXPECT_NEAR(f.striche()[0].y1, 15.0 + 4 * z + 3.0, Genau);
    EXPECT_NEAR(f.striche()[0].y2, f.striche()[0].y1, Genau);

    // The data block starts 1 mm below the rule.
    const double unter = 15.0 + 4 * z + 4.0;
    struct Erwartet {
        QString text;
        double x; // < 0: ends at 180
        double y;
    };
    // Labels stand at 20 mm and values at 40 mm; the file text shares the project line and the
    // units text shares the position line, both right-aligned.
    const Erwartet zeilen[] = {
        {QStringLiteral("Flächenwerte für zusammengesetzte, polygonal berandete und ausgerundete "
                        "Querschnitte"),
         20.0, unter},
        {QStringLiteral("- A 1 -"), -1, unter},
        {QStringLiteral("Datum:"), 20.0, unter + z},
        {QLocale(QLocale::German, QLocale::Germany).toString(datum, QLocale::ShortFormat), 40.0,
         unter + z},
        {QStringLiteral("Projekt:"), 20.0, unter + 2 * z},
        {QStringLiteral("Halle 3"), 40.0, unter + 2 * z},
        {QStringLiteral("Datei: /home/ing/Halle3.VXT"), -1, unter + 2 * z},
        {QStringLiteral("Position:"), 20.0, unter + 3 * z},
        {QStringLiteral("Pos. 12"), 40.0, unter + 3 * z},
        {QStringLiteral("Einheiten: kN; cm"), -1, unter + 3 * z},
    };
    for (const Erwartet &e : zeilen) {
        const auto *t = Suche(f, e.text);
        ASSERT_NE(t, nullptr) << e.text.toStdString();
        EXPECT_NEAR(t->y, e.y, Genau) << e.text.toStdString();
        // For a negative x the text's right end is compared with 180 mm, otherwise its left x is
        // compared with the given column.
        EXPECT_NEAR(e.x < 0 ? t->x + f.Breite(t->text, 10) : t->x, e.x < 0 ? 180.0 : e.x, Genau)
            << e.text.toStdString();
        EXPECT_EQ(t->schrift, QStringLiteral("arial"));
        EXPECT_DOUBLE_EQ(t->groesse, 10.0);
        EXPECT_FALSE(t->fett);
    }
    // Pins the German short form, two-digit year included, so the date expectation above cannot
    // drift with the locale data.
    EXPECT_EQ(QLocale(QLocale::German, QLocale::Germany).toString(datum, QLocale::ShortFormat),
              QStringLiteral("09.03.26"));

    // The body starts after one empty line, in millimetres.
    EXPECT_NEAR(f.CurrentY(), unter + 5 * z, Genau);
    // The cursor is back at x 0, and the first recorded step is the scale-mode command.
    EXPECT_DOUBLE_EQ(f.CurrentX(), 0.0);
    EXPECT_EQ(f.ablauf().front(), QStringLiteral("ScaleMode 6"));
    // The header writes the margin and the output surface back into the project state.
    EXPECT_EQ(p.Rand, 20);
    EXPECT_EQ(p.Ausgabe, &f);
}

TEST(Seitenkopf, DateitextNurAufSeiteEinsUndAufFuenfundvierzigZeichenGekuerzt)
{
    // 7 + 43 = 50 characters; cut to 45, the text keeps its end, so mid(5) drops "Datei" and the
    // result starts with ": ", as the last line checks.
    const QString fuenfzig = QStringLiteral("Datei: ") + QString(43, QLatin1Char('x')); // 50
    struct Fall {
        qint16 seite;
        QString datei;
        QString erwartet; // empty: no file text
    };
    // Cases: 50 characters cut to 45; 7 + 38 = 45 kept whole; an empty file name gives no file
    // text; on pages 2 and 5 there is no file text at all.
    const Fall faelle[] = {
        {1, QString(43, QLatin1Char('x')), fuenfzig.mid(5)},
        {1, QString(38, QLatin1Char('y')),
         QStringLiteral("Datei: ") + QString(38, QLatin1Char('y'))},
        {1, QString(), QString()},
        {2, QStringLiteral("a.VXP"), QString()},
        {5, QStringLiteral("a.VXP"), QString()},
    };
    for (const Fall &fall : faelle) {
        Projektzustand p = Kopfdaten();
        p.Seite = fall.seite;
        p.Datei = fall.datei;
        Protokollflaeche f;
        Seitenkopf(p, f);
        const auto *projekt = Suche(f, QStringLiteral("Halle 3"));
        const auto *position = Suche(f, QStringLiteral("Position:"));
        ASSERT_NE(projekt, nullptr);
        ASSERT_NE(position, nullptr);
        // Whatever the page, the position line follows the project line directly.
        EXPECT_NEAR(position->y - projekt->y, f.Zeilenhoehe(10), Genau) << fall.seite;
        std::vector<QString> aufDerZeile;
        for (const auto &t : f.texte()) {
            // The project value itself stands at exactly 40 mm, so x > 40 collects only the texts
            // to its right on that line.
            if (t.y == projekt->y && t.x > 40.0) {
                aufDerZeile.push_back(t.text);
            }
        }
        if (fall.erwartet.isEmpty()) {
            EXPECT_TRUE(aufDerZeile.empty()) << fall.seite;
        } else {
            ASSERT_EQ(aufDerZeile.size(), 1U);
            EXPECT_EQ(aufDerZeile[0], fall.erwartet);
            // Checks the 45-character limit independently of the expected string.
            EXPECT_EQ(aufDerZeile[0].size(), std::min<qsizetype>(45, fall.erwartet.size()));
        }
    }
    EXPECT_TRUE(fuenfzig.mid(5).startsWith(QStringLiteral(": ")));
}

// Long header texts wrap at the right edge; a right-aligned text that would touch them stands on
// a line of its own. The date is in the German form whatever the locale.
TEST(Seitenkopf, LangeTexteBleibenInnerhalbDerRaender)
{
    // With the C locale as default, finding "09.03.26" shows that the date is formatted German
    // regardless; afterwards the default goes back to German, the setting main uses for all tests.
    QLocale::setDefault(QLocale::c());
    Projektzustand p = Kopfdaten();
    p.Projekt = QStringLiteral("Erweiterung der Lagerhalle Nord mit Kranbahn, Vordach und "
                               "Anbau für die Werkstatt, zweiter Bauabschnitt");
    // An 84-character word with no break point must be split by characters, so its pieces joined
    // without spaces give it back.
    p.Position = QStringLiteral("Pos.") + QString(80, QLatin1Char('7')); // one long word
    p.EinheitKraft = QStringLiteral("Kilonewton");
    Protokollflaeche f;
    Seitenkopf(p, f, QDate(2026, 3, 9));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    const auto *datum = Suche(f, QStringLiteral("09.03.26"));
    const auto *positionslabel = Suche(f, QStringLiteral("Position:"));
    ASSERT_NE(datum, nullptr);
    ASSERT_NE(positionslabel, nullptr);
    QString projekt;
    QString position;
    const Protokollflaeche::Text *datei = nullptr;
    double projektEnde = 0;
    for (const auto &t : f.texte()) {
        EXPECT_GE(t.x, 20.0 - Genau) << t.text.toStdString();
        EXPECT_LE(t.x + f.Breite(t.text, 10), 180.0 + Genau) << t.text.toStdString();
        if (t.text.startsWith(u"Datei: ")) {
            datei = &t;
        } else if (t.x >= 40.0 - Genau && t.y > datum->y && t.y < positionslabel->y) {
            projekt += t.text + QLatin1Char(' ');
            projektEnde = std::max(projektEnde, t.y);
        } else if (t.x >= 40.0 - Genau && t.y >= positionslabel->y
                   && !t.text.startsWith(u"Einheiten")) {
            position += t.text;
        }
    }
    EXPECT_EQ(projekt.trimmed(), p.Projekt);
    EXPECT_EQ(position, p.Position);
    ASSERT_NE(datei, nullptr);
    // The file text does not fit beside the last project line, so it must move to the line
    // directly below it.
    EXPECT_NEAR(datei->y, projektEnde + f.Zeilenhoehe(10), Genau); // a line of its own
    EXPECT_LT(datei->y, positionslabel->y);
}

TEST(Seitenkopf, Seitenbezeichnung)
{
    struct Fall {
        QString anhang;
        qint16 seite;
        QString text;
    };
    // The expectations show the number with a leading space when it is not negative and a minus
    // sign in that place otherwise, so an empty appendix leaves two spaces and -3 follows the A
    // directly.
    const Fall faelle[] = {{QStringLiteral("A"), 1, QStringLiteral("- A 1 -")},
                           {QString(), 1, QStringLiteral("-  1 -")},
                           {QStringLiteral("B"), 12, QStringLiteral("- B 12 -")},
                           {QStringLiteral("A"), 0, QStringLiteral("- A 0 -")},
                           {QStringLiteral("A"), -3, QStringLiteral("- A-3 -")}};
    for (const Fall &fall : faelle) {
        Projektzustand p;
        p.Anhangbezeichnung = fall.anhang;
        p.Seite = fall.seite;
        EXPECT_EQ(Seitenbezeichnung(p), fall.text);
    }
}

} // namespace
