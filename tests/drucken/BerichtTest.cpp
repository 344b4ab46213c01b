// The report body: the listings of the three types, the loads block and the results.
#include "Bericht.h"
#include "Protokollflaeche.h"

#include <gtest/gtest.h>

namespace {

// Tolerance for positions on the page. These are in millimetres: the margin is at 20 and the sheet
// ends at 297.
constexpr double Genau = 1e-6;
// Mask with the low 14 bits set. It is used as the results flags, so that every result the report
// checks counts as computed.
constexpr unsigned AlleErgebnisse = 0x3FFF;

// The printed lines in order: the texts of each line joined by "|", with the line's place.
struct Zeile {
    // Vertical position of the line's first text; later texts within 0.5 of it join the line.
    double y;
    int seite;
    QString text;
    // Pointers to the line's texts in the order printed, so tests can read each cell's x, size,
    // weight and face.
    std::vector<const Protokollflaeche::Text *> teile;
};

std::vector<Zeile> Zeilen(const Protokollflaeche &f)
{
    std::vector<Zeile> zeilen;
    for (const auto &t : f.texte()) {
        if (zeilen.empty() || std::abs(zeilen.back().y - t.y) > 0.5
            || zeilen.back().seite != t.seite) {
            zeilen.push_back({t.y, t.seite, t.text, {&t}});
        } else {
            zeilen.back().text += QLatin1Char('|') + t.text;
            zeilen.back().teile.push_back(&t);
        }
    }
    return zeilen;
}

// Returns the first line whose joined text starts with the given prefix. When there is none, it
// records a test failure and returns 0, so the caller can go on.
std::size_t Index(const std::vector<Zeile> &zeilen, const QString &anfang)
{
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].text.startsWith(anfang)) {
            return i;
        }
    }
    ADD_FAILURE() << "keine Zeile " << anfang.toStdString();
    return 0;
}

// Joined texts of the lines from von up to but not including bis, cut off at the end of the list.
QStringList Texte(const std::vector<Zeile> &zeilen, std::size_t von, std::size_t bis)
{
    QStringList texte;
    for (std::size_t i = von; i < bis && i < zeilen.size(); ++i) {
        texte << zeilen[i].text;
    }
    return texte;
}

Projektzustand Dreieck()
{
    Projektzustand p;
    p.Typ = QStringLiteral("P");
    p.EinheitLaenge = QStringLiteral("cm");
    p.EinheitKraft = QStringLiteral("kN");
    p.n = 3;
    p.y[1] = 0.0F;
    p.z[1] = 0.0F;
    p.y[2] = 12.5F;
    p.z[2] = 0.0F;
    p.y[3] = 0.0F;
    p.z[3] = -3.25F;
    p.N = 0.5F;
    p.My = 0.5F;
    p.A = 20.3125F;
    p.zs = -1.0833333F;
    p.ys = 4.1666667F;
    p.Iy = 11.9F;
    p.Iz = 176.3F;
    p.phi = -5.5F;
    p.I1 = 180.0F;
    p.I2 = 8.2F;
    p.sig[1] = 0.05F;
    p.sig[2] = -0.25F;
    p.sig[3] = 0.125F;
    p.sigo = 0.125F;
    p.sigu = -0.25F;
    p.Ergebnisse = AlleErgebnisse;
    return p;
}

TEST(Bericht, PolygonMitLastenVollstaendig)
{
    Projektzustand p = Dreieck();
    Protokollflaeche f;
    // The report starts 60 mm down, so the first line's y can be checked against that value.
    f.CurrentY(60.0);
    Bericht(p, f);
    const auto zeilen = Zeilen(f);
    const QStringList erwartet = {
        QStringLiteral("Programm  Vilo.vbp, Version 5.11"),
        QStringLiteral("*** ViloP - Eckpunkte ***"),
        QStringLiteral("Zahl der Eckpunkte  n =  3 "),
        QStringLiteral("Nr.|y [cm]|z [cm]"),
        QStringLiteral("01|0,000|0,000"),
        QStringLiteral("02|12,500|0,000"),
        QStringLiteral("03|0,000|-3,250"),
        QStringLiteral("Normalkraft|N = | 0,5|kN"),
        QStringLiteral("Biegemoment|My = |0,50|kNcm"),
        QStringLiteral("Biegemoment|Mz = |0,00|kNcm"),
        QStringLiteral("*** ViloP - Ergebnisse ***"),
        QStringLiteral("Fläche|A = |20,313|cm²"),
        QStringLiteral("Schwerachse|zs = |-1,083|cm"),
        QStringLiteral("Schwerachse|ys = |4,167|cm"),
        QStringLiteral("Flächenmoment 2. Grades|Iy = |11,9000|cm4"),
        QStringLiteral("Flächenmoment 2. Grades|Iz = |176,3000|cm4"),
        QStringLiteral("Hauptwinkel|phi = |-5,500| °"),
        QStringLiteral("Hauptflächenmoment 2.Gr.|I1 = |180,0000|cm4"),
        QStringLiteral("Hauptflächenmoment 2.Gr.|I2 = |8,2000|cm4"),
        QStringLiteral("Spannung sig | 1|0,0500|kN/cm²"),
        QStringLiteral("Spannung sig | 2|-0,250|kN/cm²"),
        QStringLiteral("Spannung sig | 3|0,125|kN/cm²"),
        QStringLiteral("maximale Spannung|maxs = |0,125|kN/cm²"),
        QStringLiteral("minimale Spannung|mins = |-0,250|kN/cm²"),
    };
    // The whole listing in order: corner numbers with two digits and decimals with a comma. Area
    // and lengths have three places, second moments four.
    EXPECT_EQ(Texte(zeilen, 0, zeilen.size()), erwartet);
    ASSERT_EQ(zeilen.size(), static_cast<std::size_t>(erwartet.size()));

    // Titles 15-point bold, the rest 12-point regular; every line starts at the margin.
    const double z15 = f.Zeilenhoehe(15);
    const double z12 = f.Zeilenhoehe(12);
    // Each 15-point title is followed by an empty line of the same height. The second title
    // therefore sits at 60 + 2 * z15, and the line after it two steps further down.
    EXPECT_DOUBLE_EQ(zeilen[0].y, 60.0);
    EXPECT_NEAR(zeilen[1].y, 60.0 + 2 * z15, Genau);
    EXPECT_NEAR(zeilen[2].y, 60.0 + 4 * z15, Genau);
    EXPECT_TRUE(zeilen[1].teile[0]->fett);
    EXPECT_DOUBLE_EQ(zeilen[1].teile[0]->groesse, 15.0);
    EXPECT_FALSE(zeilen[2].teile[0]->fett);
    for (const Zeile &zeile : zeilen) {
        // Every line starts at the left margin of 20 mm.
        EXPECT_NEAR(zeile.teile[0]->x, 20.0, Genau) << zeile.text.toStdString();
    }
    // The corner table follows its heading directly: no rule for type P.
    EXPECT_NEAR(zeilen[3].y, zeilen[2].y + z12, Genau);
    EXPECT_NEAR(zeilen[4].y, zeilen[3].y + z12, Genau);
    // A type P report draws no rule at all.
    EXPECT_TRUE(f.striche().empty());
    // Cells end at 55 and 80 in the corner table, at 90, 120 and 135 in the loads and results.
    const auto endeBei = [&](const Zeile &zeile, std::vector<double> enden) {
        ASSERT_EQ(zeile.teile.size(), enden.size() + 1) << zeile.text.toStdString();
        for (std::size_t i = 0; i < enden.size(); ++i) {
            const auto *t = zeile.teile[i + 1];
            EXPECT_NEAR(t->x + f.Breite(t->text, 12), enden[i], Genau) << t->text.toStdString();
        }
    };
    endeBei(zeilen[3], {55, 80});
    endeBei(zeilen[6], {55, 80});
    // In a load line the symbol, value and unit end at 90, 120 and 135; for example "N = " ends at
    // 90, " 0,5" at 120 and "kN" at 135.
    endeBei(zeilen[7], {90, 120, 135});
    endeBei(zeilen[12], {90, 120, 135});
    endeBei(zeilen[19], {90, 120, 135});
    // Empty lines: before the loads, before the results heading (15-point), before I1 and the
    // stresses.
    EXPECT_NEAR(zeilen[7].y - zeilen[6].y, 2 * z12, Genau);
    EXPECT_NEAR(zeilen[10].y - zeilen[9].y, 2 * z12, Genau);
    EXPECT_NEAR(zeilen[11].y - zeilen[10].y, 2 * z15, Genau);
    EXPECT_NEAR(zeilen[17].y - zeilen[16].y, 2 * z12, Genau);
    EXPECT_NEAR(zeilen[19].y - zeilen[18].y, 2 * z12, Genau);
    // Bericht leaves in the project a pointer to the surface it printed on, and the end of the
    // last load column in Spalte[3].
    EXPECT_EQ(p.Ausgabe, &f);
    EXPECT_EQ(p.Spalte[3], 135);
}

TEST(Bericht, LastenblockNurMitLast)
{
    struct Fall {
        QString typ;
        float N, My, Mz;
        QStringList lasten; // the load lines, empty: no block
    };
    // Each case gives the load lines of the block. There are none when N, My and Mz are all zero.
    // Type T has two lines (N and My), even when only Mz is set; P and A have three. With length
    // unit m the moment unit is kNm; N is printed without decimals and the moments with two.
    const Fall faelle[] = {
        {QStringLiteral("P"), 0, 0, 0, {}},
        {QStringLiteral("T"), 0, 0, 0, {}},
        {QStringLiteral("T"),
         0,
         0,
         2.5F,
         {QStringLiteral("Normalkraft|N = | 0|kN"), QStringLiteral("Biegemoment|My = |0,00|kNm")}},
        {QStringLiteral("A"),
         -1250,
         0,
         0,
         {QStringLiteral("Normalkraft|N = |-1250|kN"), QStringLiteral("Biegemoment|My = |0,00|kNm"),
          QStringLiteral("Biegemoment|Mz = |0,00|kNm")}},
        {QStringLiteral("P"),
         0,
         -1234.567F,
         12345678.0F,
         {QStringLiteral("Normalkraft|N = | 0|kN"),
          QStringLiteral("Biegemoment|My = |-1234,57|kNm"),
          QStringLiteral("Biegemoment|Mz = |12345678,00|kNm")}},
    };
    for (const Fall &fall : faelle) {
        Projektzustand p = Dreieck();
        p.Typ = fall.typ;
        p.n = 1;
        p.nE = 1;
        p.EinheitLaenge = QStringLiteral("m");
        p.N = fall.N;
        p.My = fall.My;
        p.Mz = fall.Mz;
        Protokollflaeche f;
        Bericht(p, f);
        const auto zeilen = Zeilen(f);
        // The results title follows the loads block, so it marks the end of the range of load
        // lines.
        const std::size_t titel = Index(zeilen, QStringLiteral("*** Vilo") + fall.typ
                                                    + QStringLiteral(" - Ergebnisse ***"));
        // With no block, normal equals titel, so Texte returns an empty list and both gap checks
        // below look at the line before the title.
        const std::size_t normal =
            fall.lasten.isEmpty() ? titel : Index(zeilen, QStringLiteral("Normalkraft"));
        EXPECT_EQ(Texte(zeilen, normal, titel), fall.lasten) << fall.typ.toStdString();
        // One empty line before the block and one after it (or just one when there is none).
        const double z12 = f.Zeilenhoehe(12);
        EXPECT_NEAR(zeilen[normal].y - zeilen[normal - 1].y, 2 * z12, Genau);
        EXPECT_NEAR(zeilen[titel].y - zeilen[titel - 1].y, 2 * z12, Genau);
        // The stresses only with a load.
        const bool mitSpannung = std::any_of(zeilen.begin(), zeilen.end(), [](const Zeile &z) {
            return z.text.contains(QStringLiteral("spannung"), Qt::CaseInsensitive);
        });
        EXPECT_EQ(mitSpannung, !fall.lasten.isEmpty()) << fall.typ.toStdString();
    }
}

TEST(Bericht, VerbundquerschnittMitUndOhneLast)
{
    Projektzustand p;
    p.Typ = QStringLiteral("T");
    p.EinheitLaenge = QStringLiteral("cm");
    p.EinheitKraft = QStringLiteral("kN");
    p.n = 2;
    p.hG = 0.24F;
    p.Profil[1] = 1;
    p.b[1] = 30;
    p.h[1] = 0.24F;
    p.zS[1] = 0.12F;
    p.Profil[2] = 2.5F;
    p.b[2] = 53.8F;
    p.h[2] = 5790;
    p.zS[2] = 20;
    p.A = 83.8F;
    p.zs = 12.9F;
    p.Iy = 5790.5F;
    p.Iz = 99999999.0F; // not computed for type T: it must not change the format
    p.Wo = 448.1F;
    p.Wu = 448.9F;
    p.sigo = -1.5F;
    p.sigu = 2.5F;
    // The Iz bit is missing, so the large Iz plays no part in choosing the moment format.
    p.Ergebnisse = ErgA | Ergzs | ErgIy | ErgWo | ErgWu | Ergsigo | Ergsigu;

    for (const float last : {0.0F, 100.0F}) {
        p.N = last;
        Protokollflaeche f;
        Bericht(p, f);
        const auto zeilen = Zeilen(f);
        // The expected listing starts at the count line. Parts are numbered with two digits;
        // Profil has a sign blank and only the decimals it needs (1, 2,5); the other columns have
        // three places.
        QStringList erwartet = {
            QStringLiteral("Zahl der Teilquerschnitte   n =  2 "),
            QStringLiteral("Gesamthöhe des Querschnitts hG =  0,24 cm"),
            QStringLiteral("Nr.|Profil|b bzw. A|h bzw. I|zS"),
            QStringLiteral("01| 1|30,000|0,240|0,120"),
            QStringLiteral("02| 2,5|53,800|5790,000|20,000"),
            QStringLiteral("Erläuterung: 1 = Rechteck, 2 = Profil"),
        };
        // The load block and the edge stresses appear only when N is not zero.
        if (last != 0.0F) {
            erwartet << QStringLiteral("Normalkraft|N = | 100|kN")
                     << QStringLiteral("Biegemoment|My = |0,00|kNcm");
        }
        erwartet << QStringLiteral("*** ViloT - Ergebnisse ***")
                 << QStringLiteral("Fläche|A = |83,800|cm²")
                 << QStringLiteral("Schwerachse|zs = |12,900|cm")
                 << QStringLiteral("Flächenmoment 2. Grades|Iy = |5790,5000|cm4")
                 << QStringLiteral("Widerstandsmoment oben|Wo = |448,100|cm³")
                 << QStringLiteral("Widerstandsmoment unten|Wu = |448,900|cm³");
        if (last != 0.0F) {
            erwartet << QStringLiteral("Randspannung oben|sigo = |-1,500|kN/cm²")
                     << QStringLiteral("Randspannung unten|sigu = |2,500|kN/cm²");
        }
        const std::size_t start = Index(zeilen, QStringLiteral("Zahl der"));
        EXPECT_EQ(Texte(zeilen, start, zeilen.size()), erwartet);
        EXPECT_EQ(zeilen[1].text, QStringLiteral("*** ViloT - Querschnitt ***"));

        // The rule under the heading, 1 mm below the heading line and 1 mm above the first row.
        ASSERT_EQ(f.striche().size(), 1U);
        const double z12 = f.Zeilenhoehe(12);
        const std::size_t kopf = Index(zeilen, QStringLiteral("Nr."));
        // The rule lies 1 mm below the bottom of the header line and runs from the margin at 20 to
        // the right edge at 180.
        EXPECT_NEAR(f.striche()[0].y1, zeilen[kopf].y + z12 + 1.0, Genau);
        EXPECT_NEAR(f.striche()[0].x1, 20.0, Genau);
        EXPECT_NEAR(f.striche()[0].x2, 180.0, Genau);
        EXPECT_NEAR(zeilen[kopf + 1].y, zeilen[kopf].y + z12 + 2.0, Genau);
        // Right ends of the Profil, b, h and zS cells in the first row.
        const std::vector<double> enden = {55, 80, 95, 110};
        for (std::size_t i = 1; i < zeilen[kopf + 1].teile.size(); ++i) {
            const auto *t = zeilen[kopf + 1].teile[i];
            EXPECT_NEAR(t->x + f.Breite(t->text, 12), enden[i - 1], Genau);
        }
        // The second moment of the profile is wider than its column: it and the cell after it
        // start a blank after the text before them, instead of running into it.
        const auto &breit = zeilen[kopf + 2].teile;
        const double blank = f.Breite(QStringLiteral(" "), 12);
        EXPECT_NEAR(breit[2]->x + f.Breite(breit[2]->text, 12), 80.0, Genau);
        // Right-aligned at 95, h = 5790,000 would start before b's end at 80. It is therefore
        // placed one blank after 80, and zS follows one blank after h ends.
        EXPECT_NEAR(breit[3]->x, 80.0 + blank, Genau);
        EXPECT_NEAR(breit[4]->x, breit[3]->x + f.Breite(breit[3]->text, 12) + blank, Genau);
        if (last != 0.0F) { // the empty line between the section values and the stresses
            const std::size_t oben = Index(zeilen, QStringLiteral("Randspannung oben"));
            EXPECT_NEAR(zeilen[oben].y - zeilen[oben - 1].y, 2 * z12, Genau);
        }
    }
}

TEST(Bericht, Momentformat)
{
    struct Fall {
        float iy, iz;
        unsigned bits;
        const char16_t *muster;
    };
    // The moment format follows the larger of the computed Iy and Iz. Up to 10000 it keeps four
    // decimals (10000 keeps them, 10000.5 drops to two); 1000000 still has two and 2000000 has
    // none. The comparison is signed, so -2000000 keeps four, and Iz counts only when its bit is
    // set.
    const Fall faelle[] = {
        {10000.0F, 0, ErgIy | ErgIz, u"####0.0000"},
        {10000.5F, 0, ErgIy | ErgIz, u"####0.00"},
        {1000000.0F, 0, ErgIy | ErgIz, u"####0.00"},
        {2000000.0F, 0, ErgIy | ErgIz, u"####0"},
        {5.0F, 20000.0F, ErgIy | ErgIz, u"####0.00"},
        {5.0F, 2000000.0F, ErgIy | ErgIz, u"####0"},
        {-2000000.0F, 0, ErgIy | ErgIz, u"####0.0000"},
        {5.0F, 2000000.0F, ErgIy, u"####0.0000"}, // Iz of an earlier calculation
    };
    for (const Fall &fall : faelle) {
        Projektzustand p;
        p.Iy = fall.iy;
        p.Iz = fall.iz;
        p.Ergebnisse = fall.bits;
        EXPECT_EQ(Momentformat(p), QString::fromUtf16(fall.muster)) << fall.iy << ' ' << fall.iz;
    }

    // A large Iz alone changes Iy, I1 and I2 as well.
    Projektzustand p = Dreieck();
    p.Iz = 2000000.0F;
    Protokollflaeche f;
    Bericht(p, f);
    const auto zeilen = Zeilen(f);
    // With no decimals, Iy = 11.9 prints as 12 and I2 = 8.2 prints as 8.
    EXPECT_EQ(zeilen[Index(zeilen, QStringLiteral("Flächenmoment 2. Grades|Iy"))].text,
              QStringLiteral("Flächenmoment 2. Grades|Iy = |12|cm4"));
    EXPECT_EQ(zeilen[Index(zeilen, QStringLiteral("Hauptflächenmoment 2.Gr.|I2"))].text,
              QStringLiteral("Hauptflächenmoment 2.Gr.|I2 = |8|cm4"));
}

TEST(Bericht, NichtBerechneteErgebnisseBleibenLeer)
{
    Projektzustand p = Dreieck();
    p.Ergebnisse = ErgA | Ergzs; // e.g. an earlier calculation that stopped half way
    Protokollflaeche f;
    Bericht(p, f);
    const auto zeilen = Zeilen(f);
    const std::size_t start = Index(zeilen, QStringLiteral("Fläche"));
    // A result whose bit is not set keeps its label and unit but shows no value; this holds for
    // each stress and for the extremes too.
    const QStringList erwartet = {
        QStringLiteral("Fläche|A = |20,313|cm²"),
        QStringLiteral("Schwerachse|zs = |-1,083|cm"),
        QStringLiteral("Schwerachse|ys = |cm"),
        QStringLiteral("Flächenmoment 2. Grades|Iy = |cm4"),
        QStringLiteral("Flächenmoment 2. Grades|Iz = |cm4"),
        QStringLiteral("Hauptwinkel|phi = | °"),
        QStringLiteral("Hauptflächenmoment 2.Gr.|I1 = |cm4"),
        QStringLiteral("Hauptflächenmoment 2.Gr.|I2 = |cm4"),
        QStringLiteral("Spannung sig | 1|kN/cm²"),
        QStringLiteral("Spannung sig | 2|kN/cm²"),
        QStringLiteral("Spannung sig | 3|kN/cm²"),
        QStringLiteral("maximale Spannung|maxs = |kN/cm²"),
        QStringLiteral("minimale Spannung|mins = |kN/cm²"),
    };
    EXPECT_EQ(Texte(zeilen, start, zeilen.size()), erwartet);
}

TEST(Bericht, AusgerundetesPolygonMitUndOhneSonderzeichen)
{
    Projektzustand p;
    p.Typ = QStringLiteral("A");
    p.EinheitLaenge = QStringLiteral("cm");
    p.EinheitKraft = QStringLiteral("kN");
    p.gamma = 10;
    p.nE = 3;
    p.beta[0] = 0;
    // Index 0 is not used. Corners 1 to 3 have radii 1, 0 and 2.5, each with a 120 degree angle
    // and an edge of 10.
    p.r = {0, 1, 0, 2.5F};
    p.alfa = {0, 120, 120, 120};
    p.l = {0, 10, 10, 10};
    p.Ergebnisse = AlleErgebnisse;
    // A non-zero My makes the loads block appear; type A shows no corner stresses even then.
    p.My = 1;
    for (const bool sonder : {false, true}) {
        p.Sonderzeichen = sonder;
        Protokollflaeche f;
        Bericht(p, f);
        const auto zeilen = Zeilen(f);
        const std::size_t start = Index(zeilen, QStringLiteral("Polygonwinkel"));
        const QStringList erwartet = {
            sonder ? QStringLiteral("Polygonwinkel der Ausrundungen |g| = |10,000°")
                   : QStringLiteral("Polygonwinkel der Ausrundungen gamma = |10,000°"),
            QStringLiteral("Zahl der Eckpunkte nE =  3 "),
            QStringLiteral("Anfangswinkel  β(0) = 0,000°"),
            QStringLiteral("Ausrundungsradien und relative Koordinaten"),
            QStringLiteral("Ausrundungsradius|Winkel|Kantenlänge"),
            QStringLiteral("Nr.|r [cm]|alfa [°]|L [cm]"),
            QStringLiteral("01|1,000|120,000|10,000"),
            QStringLiteral("02|0,000|120,000|10,000"),
            QStringLiteral("03|2,500|120,000|10,000"),
            QStringLiteral("Normalkraft|N = | 0|kN"),
        };
        EXPECT_EQ(Texte(zeilen, start, start + erwartet.size()), erwartet);
        EXPECT_EQ(zeilen[1].text, QStringLiteral("*** ViloA - Eckpunkte ***"));
        EXPECT_FALSE(std::any_of(zeilen.begin(), zeilen.end(), [](const Zeile &z) {
            return z.text.startsWith(QStringLiteral("Spannung sig"));
        }));
        // Only the gamma letter is in the symbol face; the text after it starts one cell after
        // the letter's rounded cell.
        for (const auto &t : f.texte()) {
            // Only a text that is exactly "g" may use the Symbol face.
            EXPECT_EQ(t.schrift == QStringLiteral("Symbol"), t.text == QStringLiteral("g"))
                << t.text.toStdString();
        }
        if (sonder) {
            const auto &zeile = zeilen[start];
            // A cell is a twelfth of an inch, 25.4 / 12 ≈ 2.117 mm. A letter at x = 50 lies in
            // cell 23.6, which rounds to 24, so the text after it starts at 25 cells, about 52.92
            // mm.
            const double zelle = 25.4 / 12.0;
            const double buchstabe = zeile.teile[1]->x;
            EXPECT_NEAR(zeile.teile[2]->x, (std::nearbyint(buchstabe / zelle) + 1.0) * zelle,
                        Genau);
        }
        // Empty line after the heading text, then the two headings, the rule with 1 mm each side.
        const double z12 = f.Zeilenhoehe(12);
        EXPECT_NEAR(zeilen[start + 4].y - zeilen[start + 3].y, 2 * z12, Genau);
        ASSERT_EQ(f.striche().size(), 1U);
        EXPECT_NEAR(f.striche()[0].y1, zeilen[start + 5].y + z12 + 1.0, Genau);
        EXPECT_NEAR(zeilen[start + 6].y, zeilen[start + 5].y + z12 + 2.0, Genau);
        const auto &kopf = zeilen[start + 4];
        ASSERT_EQ(kopf.teile.size(), 3U);
        // The last heading cell ends at 105.
        EXPECT_NEAR(kopf.teile[2]->x + f.Breite(kopf.teile[2]->text, 12), 105.0, Genau);
    }
}

} // namespace

namespace {

TEST(Bericht, LangeListeLaeuftAufWeiterenSeitenWeiter)
{
    Projektzustand p = Dreieck();
    p.n = 200;
    // Values grow with i, so every row and stress differs from the others and the last rows have
    // the widest numbers.
    for (std::size_t i = 1; i <= 200; ++i) {
        p.y.at(i) = static_cast<float>(i);
        p.z.at(i) = static_cast<float>(i % 7);
        p.sig.at(i) = static_cast<float>(i) / 100.0F;
    }
    Protokollflaeche f;
    f.CurrentY(60.0);
    Bericht(p, f);
    const auto zeilen = Zeilen(f);

    // Every corner and every stress is printed once, in order, as a whole row (a row split over
    // two pages would show as two lines with fewer cells).
    QStringList nummern;
    QStringList spannungen;
    for (const Zeile &zeile : zeilen) {
        // Corner rows are the only lines with three cells and a decimal comma: the heading row has
        // no comma, and load and result lines have four cells.
        if (zeile.teile.size() == 3 && zeile.text.contains(QLatin1Char(','))) {
            nummern << zeile.teile[0]->text;
        }
        if (zeile.text.startsWith(QStringLiteral("Spannung sig |"))) {
            spannungen << zeile.teile[1]->text;
        }
    }
    ASSERT_EQ(nummern.size(), 200);
    // Numbers keep two digits up to 09 and grow to three from 100 on.
    EXPECT_EQ(nummern[0], QStringLiteral("01"));
    EXPECT_EQ(nummern[8], QStringLiteral("09"));
    EXPECT_EQ(nummern[9], QStringLiteral("10"));
    EXPECT_EQ(nummern[99], QStringLiteral("100"));
    EXPECT_EQ(nummern[199], QStringLiteral("200"));
    ASSERT_EQ(spannungen.size(), 200);
    // The stress label number carries a sign blank, which the corner numbers do not.
    EXPECT_EQ(spannungen[199], QStringLiteral(" 200"));

    // The text runs on over further pages, each continued at 15 mm, never below the sheet.
    const int seiten = zeilen.back().seite;
    EXPECT_GE(seiten, 4);
    EXPECT_EQ(std::count(f.ablauf().begin(), f.ablauf().end(), QStringLiteral("NewPage")),
              seiten - 1);
    const double z12 = f.Zeilenhoehe(12);
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        // The bottom of every line stays within the 297 mm sheet, and the first line of each new
        // page sits at 15 mm.
        EXPECT_LE(zeilen[i].y + z12, 297.0 + Genau) << zeilen[i].text.toStdString();
        if (zeilen[i].seite != zeilen[i - 1].seite) {
            EXPECT_NEAR(zeilen[i].y, 15.0, Genau) << zeilen[i].text.toStdString();
        }
    }
}

} // namespace

namespace {

// No two texts of a line touch: each starts a blank after the one before it ends, unless a blank
// at that boundary already separates them or it continues that text where it ended (a line
// printed in pieces). Nothing passes 180 mm.
void KeineTexteBeruehrenSich(const Protokollflaeche &f, const std::string &name)
{
    for (const Zeile &zeile : Zeilen(f)) {
        std::vector<const Protokollflaeche::Text *> teile = zeile.teile;
        // Sorted by x, so that texts next to each other on the page are compared, whatever order
        // they were printed in.
        std::sort(teile.begin(), teile.end(),
                  [](const auto *a, const auto *b) { return a->x < b->x; });
        for (std::size_t i = 0; i < teile.size(); ++i) {
            const auto &t = *teile[i];
            // Each text's width is measured with its own size and weight.
            const double ende = t.x + f.Breite(t.text, t.groesse, t.fett);
            EXPECT_LE(ende, 180.0 + Genau) << name << ": " << t.text.toStdString();
            if (i + 1 == teile.size()) {
                continue;
            }
            const auto &n = *teile[i + 1];
            const bool getrennt =
                t.text.endsWith(QLatin1Char(' ')) || n.text.startsWith(QLatin1Char(' '));
            const double abstand = n.x - ende;
            // A gap of about zero means the next text continues where this one ended. Any other
            // gap must be at least one blank, or at least zero when a blank at either edge already
            // separates the two texts.
            EXPECT_TRUE(std::abs(abstand) < Genau
                        || abstand >= (getrennt ? 0.0 : f.Breite(QStringLiteral(" "), n.groesse))
                                          - Genau)
                << name << ": " << zeile.text.toStdString();
        }
    }
}

} // namespace

TEST(Bericht, WarnungenStehenUnterDenWertenInnerhalbDesRandes)
{
    // A clockwise bow tie: both warnings, each a paragraph within the right edge of 180 mm.
    Projektzustand p = Dreieck();
    p.n = 4;
    // The corners are (0,0), (0,10), (10,0) and (10,10). Edge 2–3 runs from (0,10) to (10,0) and
    // edge 4–1 from (10,10) to (0,0); they cross at (5,5).
    const float ecken[4][2] = {{0, 0}, {0, 10}, {10, 0}, {10, 10}};
    for (std::size_t i = 0; i < 4; ++i) {
        p.y[i + 1] = ecken[i][0];
        p.z[i + 1] = ecken[i][1];
    }
    // The negative area is what brings the clockwise warning.
    p.A = -25;
    Protokollflaeche f;
    Bericht(p, f);
    const std::vector<Zeile> zeilen = Zeilen(f);
    const std::size_t kreuzung = Index(zeilen, QStringLiteral("Achtung: die Kanten 2–3 und 4–1"));
    const std::size_t umlauf = Index(zeilen, QStringLiteral("Umlaufsinn im Uhrzeigersinn:"));
    // Both warnings come after the principal moments and before the stresses, with the crossing
    // warning first.
    EXPECT_LT(Index(zeilen, QStringLiteral("Hauptflächenmoment")), kreuzung);
    EXPECT_LT(kreuzung, umlauf);
    EXPECT_LT(umlauf, Index(zeilen, QStringLiteral("Spannung sig")));
    QString absatz;
    // Joins the wrapped warning lines back together with single blanks, so the text can be
    // compared as one paragraph.
    for (std::size_t i = kreuzung; i < umlauf; ++i) {
        absatz += (absatz.isEmpty() ? QString() : QStringLiteral(" ")) + zeilen[i].text;
    }
    EXPECT_EQ(absatz, QStringLiteral("Achtung: die Kanten 2–3 und 4–1 kreuzen sich; die Werte "
                                     "gelten nicht für einen einfachen Querschnitt."));
    EXPECT_GT(umlauf - kreuzung, 1U); // too long for one line
    for (std::size_t i = kreuzung; i <= umlauf; ++i) {
        for (const auto *teil : zeilen[i].teile) {
            EXPECT_LE(teil->x + f.Breite(teil->text, teil->groesse, teil->fett), 180.0)
                << teil->text.toStdString();
        }
    }
}

// The widest values every field can hold, in every column of the three listings, the loads and
// the results; with a long unit too, whose lines wrap within the margin.
TEST(Bericht, BreiteWerteBeruehrenKeinenAnderenText)
{
    // Close to the largest float, about 3.4e38, so each value prints with the most digits it can
    // have; it is negative to add the sign.
    const float riesig = 3.1e38F;
    // The second unit is long enough that the lines containing it must wrap.
    const QString einheiten[] = {QStringLiteral("mm"),
                                 QStringLiteral("Millimeter (Werkstattmaß nach Plan 17-B)")};
    for (const QString &typ : {QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("A")}) {
        for (const QString &einheit : einheiten) {
            Projektzustand p;
            p.Typ = typ;
            p.EinheitLaenge = einheit;
            p.EinheitKraft = QStringLiteral("kN");
            p.n = 3;
            p.nE = 3;
            p.hG = -riesig;
            p.gamma = -99999.999F; // angles of the heading lines, not of a column
            p.beta[0] = -99999.999F;
            for (std::size_t i = 1; i <= 3; ++i) {
                p.Profil[i] = -riesig;
                p.b[i] = -riesig;
                p.h[i] = -riesig;
                p.zS[i] = -riesig;
                p.y[i] = -riesig;
                p.z[i] = -riesig;
                p.r[i] = -riesig;
                p.alfa[i] = -riesig;
                p.l[i] = -riesig;
                p.sig[i] = -riesig;
            }
            p.N = -riesig;
            p.My = -riesig;
            p.Mz = -riesig;
            for (float *wert : {&p.A, &p.zs, &p.ys, &p.Iy, &p.Iz, &p.phi, &p.I1, &p.I2, &p.Wo,
                                &p.Wu, &p.sigo, &p.sigu}) {
                *wert = -riesig;
            }
            p.Ergebnisse = AlleErgebnisse;
            Protokollflaeche f;
            Bericht(p, f);
            KeineTexteBeruehrenSich(f, typ.toStdString());
            // More than 30 texts means the report was printed as a whole and not cut short.
            EXPECT_GT(f.texte().size(), 30U);
        }
    }
}
