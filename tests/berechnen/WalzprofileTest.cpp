// The catalogue of rolled sections: its figures, the name forms of the lookup, its messages.
#include "Walzprofile.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Converts to std::string so gtest messages and comparisons with char literals print readable
// text.
std::string Text(const QString &text)
{
    return text.toStdString();
}

TEST(Walzprofile, NamensformenDerSuche)
{
    const struct {
        const char *eingabe;
        const char *profil;
    } faelle[] = {
        {"IPE 300", "IPE 300"},  {"IPE300", "IPE 300"},   {"ipe 300", "IPE 300"},
        {" IPE  80 ", "IPE 80"}, {"HEA 200", "HEA 200"},  {"HE 200 A", "HEA 200"},
        {"HE200A", "HEA 200"},   {"he-200-a", "HEA 200"}, {"HE 1000 M", "HEM 1000"},
        {"IPBl 200", "HEA 200"}, {"IPB 200", "HEB 200"},  {"IPBv 200", "HEM 200"},
        {"ipbl200", "HEA 200"},  {"HE 300 B", "HEB 300"}, {"HEM 100", "HEM 100"},
    };
    // Each spelling must find its entry with no message: missing or extra spaces, lower case,
    // hyphens, the order HE 200 A, and the names IPBl, IPB and IPBv, which map to HEA, HEB and
    // HEM.
    for (const auto &fall : faelle) {
        const Profilsuche suche = ProfilSuchen(QString::fromUtf8(fall.eingabe));
        ASSERT_NE(suche.profil, nullptr) << fall.eingabe << ": " << Text(suche.meldung);
        EXPECT_EQ(suche.profil->Name(), QString::fromUtf8(fall.profil)) << fall.eingabe;
        EXPECT_TRUE(suche.meldung.isEmpty()) << fall.eingabe;
    }
}

// A known series with an unknown size names the neighbours on both sides, or only the end of the
// series when the size lies outside it. A size without a known series lists the series that have
// that size; no size lists the whole catalogue; blank input has its own message.
TEST(Walzprofile, UnbekannteNamenNennenDieNaechsten)
{
    const struct {
        const char *eingabe;
        const char *meldung;
    } faelle[] = {
        {"IPE 310", "\"IPE 310\" ist nicht im Profilkatalog. Nächstliegend in der Reihe IPE: "
                    "IPE 300, IPE 330."},
        {"ipe 700", "\"ipe 700\" ist nicht im Profilkatalog. Nächstliegend in der Reihe IPE: "
                    "IPE 600."},
        {"HE 50 A", "\"HE 50 A\" ist nicht im Profilkatalog. Nächstliegend in der Reihe HEA: "
                    "HEA 100."},
        {"IPBv 99999999999", "\"IPBv 99999999999\" ist nicht im Profilkatalog. Nächstliegend in "
                             "der Reihe HEM: HEM 1000."},
        {"HE 300", "\"HE 300\" ist nicht im Profilkatalog. Gemeint ist vielleicht: HEA 300, "
                   "HEB 300, HEM 300."},
        {"HE 300 X", "\"HE 300 X\" ist nicht im Profilkatalog. Gemeint ist vielleicht: HEA 300, "
                     "HEB 300, HEM 300."},
        {"UPN 300", "\"UPN 300\" ist nicht im Profilkatalog. Gemeint ist vielleicht: IPE 300, "
                    "HEA 300, HEB 300, HEM 300."},
        {"UPN", "\"UPN\" ist nicht im Profilkatalog. Bekannt sind IPE 80 bis 600 sowie HEA, HEB "
                "und HEM 100 bis 1000 (auch als HE 200 A, IPBl 200, IPB 200, IPBv 200)."},
        {"  ", "Kein Profilname angegeben."},
    };
    for (const auto &fall : faelle) {
        const Profilsuche suche = ProfilSuchen(QString::fromUtf8(fall.eingabe));
        // A failed lookup gives a null profile together with the message.
        EXPECT_EQ(suche.profil, nullptr) << fall.eingabe;
        EXPECT_EQ(Text(suche.meldung), fall.meldung);
    }
}

TEST(Walzprofile, FilterFuerDasSuchfeld)
{
    const auto namen = [](const QString &suchtext) {
        QStringList liste;
        for (const Walzprofil *profil : ProfileFiltern(suchtext)) {
            liste << profil->Name();
        }
        return liste;
    };
    // Empty search text returns the whole catalogue of 90 sections.
    EXPECT_EQ(namen(QString()).size(), 90);
    EXPECT_EQ(namen(QStringLiteral("ipe 3")),
              (QStringList{QStringLiteral("IPE 300"), QStringLiteral("IPE 330"),
                           QStringLiteral("IPE 360")}));
    EXPECT_EQ(namen(QStringLiteral("HE 2")).size(), 15); // HEA, HEB, HEM 200 to 280
    // The alias IPBv matches all 24 HEM sections, so the old names work in the filter as well.
    EXPECT_EQ(namen(QStringLiteral("IPBv")).size(), 24);
    // A full name with the series letter after the size narrows the list to one section.
    EXPECT_EQ(namen(QStringLiteral("HE 1000 M")), QStringList{QStringLiteral("HEM 1000")});
    EXPECT_TRUE(namen(QStringLiteral("UPN")).isEmpty());
}

// The built-in figures are those of the shared table, row for row.
TEST(Walzprofile, TabelleStimmtMitDenGemeinsamenZahlen)
{
#ifndef VILO_WALZPROFILE
    // The build defines VILO_WALZPROFILE only when the shared table exists; without it the test is
    // skipped, not failed.
    GTEST_SKIP() << "the shared table walzprofile.csv was not found beside the sources";
#else
    QFile datei(QStringLiteral(VILO_WALZPROFILE));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly | QIODevice::Text));
    int zeilen = 0;
    while (!datei.atEnd()) {
        const QString zeile = QString::fromUtf8(datei.readLine()).trimmed();
        // Skips blank lines, lines starting with # and the header line beginning "name;".
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#'))
            || zeile.startsWith(QStringLiteral("name;"))) {
            continue;
        }
        const QStringList felder = zeile.split(QLatin1Char(';'));
        // Nine fields: the name, then h, b, tw, tf, r, A, Iy and Iz in the order werte lists them.
        ASSERT_EQ(felder.size(), 9) << Text(zeile);
        const Profilsuche suche = ProfilSuchen(felder[0]);
        ASSERT_NE(suche.profil, nullptr) << Text(zeile);
        const Walzprofil &w = *suche.profil;
        const float werte[] = {w.h, w.b, w.tw, w.tf, w.r, w.A, w.Iy, w.Iz};
        for (std::size_t i = 0; i < std::size(werte); ++i) {
            // Exact equality: each built-in float must be the same value toFloat reads from the
            // table's text.
            EXPECT_EQ(werte[i], felder[static_cast<qsizetype>(i) + 1].toFloat())
                << Text(zeile) << " field " << i + 1;
        }
        ++zeilen;
    }
    // Every row was found by name and both counts are 90, so the table and the catalogue have the
    // same size.
    EXPECT_EQ(zeilen, 90);
    EXPECT_EQ(Walzprofile().size(), 90U);
#endif
}

} // namespace
