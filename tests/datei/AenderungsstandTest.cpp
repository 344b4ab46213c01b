// Unsaved changes are judged on the bytes the file would hold, nothing else.
#include "Aenderungsstand.h"
#include "Projektzustand.h"
#include "Vorgaben.h"

#include <gtest/gtest.h>

TEST(Aenderungsstand, NurWasDieDateiHaeltZaehlt)
{
    Projektzustand p;
    Programmstart(p, QStringLiteral("/programm"));
    Aenderungsstand stand;
    EXPECT_TRUE(stand.geaendert(p)); // nothing held yet
    stand.festhalten(p);
    EXPECT_FALSE(stand.geaendert(p));

    // Results, flags and the file name are not in the file.
    p.A = 12;
    p.Berechnet = true;
    p.Datei = QStringLiteral("/anderswo/X.VXP");
    EXPECT_FALSE(stand.geaendert(p));

    // A value changed and changed back, to the last bit the file shows.
    p.y[2] = 20.0001F;
    EXPECT_TRUE(stand.geaendert(p));
    p.y[2] = 20;
    EXPECT_FALSE(stand.geaendert(p));
    // A row beyond the count is not in the file either.
    p.y[p.n + 1] = 5;
    EXPECT_FALSE(stand.geaendert(p));

    // A text the file cannot hold: saving would fail, so it is a change that is not saved.
    p.Projekt = QStringLiteral("Brücke Łódź");
    EXPECT_TRUE(stand.geaendert(p));
    stand.festhalten(p);
    EXPECT_TRUE(stand.geaendert(p));
}
