// The import: drawings of rectangles, holes, arcs, circles, chains, units and layers become
// type "P" outlines whose values are those of the drawn region; every refusal names what and where.
#include "Einlesen.h"
#include "DxfEinlesen.h"
#include "DxfLesen.h"
#include "PolygonWerte.h"
#include "Projektzustand.h"
#include "Schlitze.h"
#include "SkriptDialog.h"
#include "Umrissgeometrie.h"
#include "Zeichnung.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The project the outline gives, calculated.
Projektzustand Projekt(const DxfUmriss &u, const QString &einheit = QStringLiteral("cm"))
{
    // Builds a project with fixed name, position, type and force unit, lets DxfInsProjekt fill it
    // from the outline in the given length unit, then calculates it with PolygonWerte. A failed
    // calculation is reported with the dialog's messages joined by line breaks, but the project is
    // still returned, so every caller goes on to check the values itself.
    Projektzustand p;
    p.Projekt = QStringLiteral("Halle");
    p.Position = QStringLiteral("7");
    p.Typ = QStringLiteral("T");
    p.EinheitKraft = QStringLiteral("kN");
    p.Hauptachsen = true;
    DxfInsProjekt(p, u, einheit);
    SkriptDialog dialog;
    EXPECT_TRUE(PolygonWerte(p, dialog)) << dialog.meldungen.join(u'\n').toStdString();
    return p;
}

// Corners run anticlockwise from the lower left (x, y) with width b and height h; for example
// Rechteck(1, 1, 18, 18) gives (1, 1), (19, 1), (19, 19), (1, 19).
std::vector<Ecke> Rechteck(double x, double y, double b, double h)
{
    return {{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}};
}

// The expected areas below use this value inside sin(step · Pi / 180) for the angle step of
// polygonised arcs.
const double Pi = 3.14159265358979;

TEST(DxfEinlesen, RechteckMitLochGibtDieFlaecheDesGezeichnetenBereichs)
{
    // The hole drawn anticlockwise too: the import turns it.
    const DxfUmriss u = Einlesen(
        Zeichnung(5).Polylinie(Rechteck(0, 0, 20, 20)).Polylinie(Rechteck(1, 1, 18, 18)).Datei());
    ASSERT_TRUE(u.ok) << u.fehler.toStdString();
    EXPECT_EQ(u.punkte.size(), 10U); // 4 + 4 + the slit's two points
    const Projektzustand p = Projekt(u);
    EXPECT_EQ(p.Typ, u"P");
    EXPECT_EQ(p.Projekt, u"Halle");
    EXPECT_EQ(p.Position, u"7");
    // 20 · 20 − 18 · 18 = 400 − 324 = 76, and both squares share the centre (10, 10), so the
    // centroid stays there.
    EXPECT_FLOAT_EQ(p.A, 76);
    EXPECT_FLOAT_EQ(p.ys, 10);
    EXPECT_FLOAT_EQ(p.zs, 10);
    // (160000 − 104976) / 12 = 4585.33 for the hollow square about its centroid axis.
    EXPECT_NEAR(p.Iy, (std::pow(20, 4) - std::pow(18, 4)) / 12, 0.05);
    // The slit joins the hole along the shortest bridge: from a corner to the nearest corner.
    const std::vector<DxfSchleife> schleifen = SchlitzeLoesen(u.punkte);
    // Resolving the slit splits the joined points back into the outer square and the hole.
    ASSERT_EQ(schleifen.size(), 2U);
}

// Outlines of arcs: bulges (the closing segment's too), the older POLYLINE, a circle, a chain of
// lines and arcs drawn in mixed directions, an arc seen from below (extrusion 0, 0, -1).
TEST(DxfEinlesen, BoegenWerdenZuPunktenImWinkelschritt)
{
    // A slot 10 long and 10 wide with two half circles: each half circle has 36 steps of 5°.
    const std::vector<Ecke> schlitz{{0, 0}, {10, 0, 1}, {10, 10}, {0, 10, 1}};
    // The 10 by 10 square plus two half circles of radius 5. Each half has 36 triangles of 0.5 ·
    // 25 · sin 5°, so both halves give 72 · 12.5 · sin 5° = 25 · 36 · sin 5° ≈ 78.44, about 178.44
    // in all. Each half circle has 37 points, and 2 · 37 = 74.
    const double schlitzFlaeche = 100 + 25 * 36 * std::sin(5 * Pi / 180);
    // One case: the name shown on failure, the drawing bytes, the expected number of outline
    // points and the expected area. The circle gives 72 points and 0.5 · 100 · 72 · sin 5° ≈
    // 313.8. The arc from below gives 37 points and half that of a radius-5 circle.
    const struct {
        const char *name;
        QByteArray datei;
        std::size_t punkte;
        double A;
    } faelle[] = {
        {"Polylinie mit Bulges", Zeichnung().Polylinie(schlitz).Datei(), 74, schlitzFlaeche},
        {"alte Polylinie", Zeichnung().AltePolylinie(schlitz).Datei(), 74, schlitzFlaeche},
        {"Kreis", Zeichnung().Kreis(50, 50, 10).Datei(), 72,
         0.5 * 100 * 72 * std::sin(5 * Pi / 180)},
        {"Linien und Bögen",
         Zeichnung()
             .Linie(10, 0, 0, 0)
             .Bogen(10, 5, 5, -90, 90)
             .Linie(10, 10, 0, 10)
             .Bogen(0, 5, 5, 90, 270)
             .Datei(),
         74, schlitzFlaeche},
        // In its own plane the arc lies around (5, 0); seen from above around (-5, 0), where the
        // line closes it.
        {"Bogen von unten gesehen",
         Zeichnung().Bogen(5, 0, 5, 0, 180, "0", -1).Linie(-10, 0, 0, 0).Datei(), 37,
         0.5 * 25 * 36 * std::sin(5 * Pi / 180)},
    };
    // SCOPED_TRACE names the failing case; the area must match to within 1e-3.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const DxfUmriss u = Einlesen(f.datei);
        ASSERT_TRUE(u.ok) << u.fehler.toStdString();
        EXPECT_EQ(u.punkte.size(), f.punkte);
        EXPECT_NEAR(Projekt(u).A, f.A, 1e-3);
    }
}

// The closed polyline has bulge 1 from (0, 0) to (10, 0), which makes a half disc of radius 5.
// Extrusion −1 mirrors x, so every point must end up at x ≤ 0 and y ≤ 0 within 1e-9.
TEST(DxfEinlesen, GespiegeltePolylinieLiegtLinksVomNullpunkt)
{
    // In its plane the half disc hangs below (0, 0)-(10, 0); seen from above it lies left of the
    // origin and below the axis.
    const DxfUmriss u =
        Einlesen(Zeichnung().Polylinie({{0, 0, 1}, {10, 0}}, true, "0", -1).Datei());
    ASSERT_TRUE(u.ok) << u.fehler.toStdString();
    for (const DxfPunkt &p : u.punkte) {
        EXPECT_LE(p.x, 1e-9);
        EXPECT_LE(p.y, 1e-9);
    }
    // The exact half disc has 12.5 · Pi ≈ 39.27, and its 36 steps of 5° give ≈ 39.22, so a bound
    // of 39 shows that the whole half disc was read.
    EXPECT_GT(Projekt(u).A, 39);
}

TEST(DxfEinlesen, EinheitenWerdenUmgerechnet)
{
    // A square of side 1 in the drawing's unit; its area in the project's unit, and the note.
    const struct {
        // The drawing's unit code, passed to Zeichnung; the messages show 4 as mm, 5 as cm and 6
        // as m. Area values are in the project unit squared, so inches in cm give 2.54² = 6.4516.
        // Codes 0 and −1 carry no unit, and Einlesen then assumes the project's unit, so the area
        // stays 1.
        int insunits;
        const char *einheit;
        double A;
        const char *hinweis; // empty: none
    } faelle[] = {
        {4, "mm", 1, ""},
        {4, "cm", 0.01, "Die Zeichnung ist in mm angelegt; umgerechnet in cm."},
        {5, "mm", 100, "Die Zeichnung ist in cm angelegt; umgerechnet in mm."},
        {6, "cm", 10000, "Die Zeichnung ist in m angelegt; umgerechnet in cm."},
        {1, "cm", 6.4516, "Die Zeichnung ist in Zoll angelegt; umgerechnet in cm."},
        {2, "m", 0.09290304, "Die Zeichnung ist in Fuß angelegt; umgerechnet in m."},
        {10, "m", 0.83612736, "Die Zeichnung ist in Yard angelegt; umgerechnet in m."},
        {14, "cm", 100, "Die Zeichnung ist in dm angelegt; umgerechnet in cm."},
        {7, "m", 1e6, "Die Zeichnung ist in km angelegt; umgerechnet in m."},
        {21, "mm", 304.8006096 * 304.8006096,
         "Die Zeichnung ist in US-Vermessungsfuß angelegt; umgerechnet in mm."},
        {0, "m", 1, "Die Zeichnung nennt keine Einheit; ihre Maße gelten als m."},
        {-1, "mm", 1, "Die Zeichnung nennt keine Einheit; ihre Maße gelten als mm."},
        {99, "cm", 1,
         "Die Einheit der Zeichnung ($INSUNITS 99) ist nicht umrechenbar; ihre Maße "
         "gelten als cm."},
    };
    // Every case uses a unit square and a project unit, and checks the converted area, the unit
    // the project takes and the single note, or no note at all.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.insunits);
        SCOPED_TRACE(f.einheit);
        DxfOptionen optionen;
        optionen.einheit = QString::fromLatin1(f.einheit);
        const DxfUmriss u =
            Einlesen(Zeichnung(f.insunits).Polylinie(Rechteck(0, 0, 1, 1)).Datei(), optionen);
        ASSERT_TRUE(u.ok) << u.fehler.toStdString();
        const Projektzustand p = Projekt(u, optionen.einheit);
        EXPECT_EQ(p.EinheitLaenge, optionen.einheit);
        // The tolerance is relative (1e-6 of the expected area) because the cases span from 0.01
        // up to 1e6.
        EXPECT_NEAR(p.A, f.A, f.A * 1e-6);
        EXPECT_EQ(u.hinweise,
                  *f.hinweis == 0 ? QStringList() : QStringList(QString::fromUtf8(f.hinweis)));
    }
}

TEST(DxfEinlesen, WeitEntfernteZeichnungWirdVerschoben)
{
    // In cm (code 5), the rectangle's corner lies 350000 and 120000 away from the origin. The
    // import shifts it to the origin, so the 30 by 60 rectangle gives A = 1800 and the centroid
    // (15, 30).
    const DxfUmriss u = Einlesen(Zeichnung(5).Polylinie(Rechteck(350000, 120000, 30, 60)).Datei());
    ASSERT_TRUE(u.ok) << u.fehler.toStdString();
    EXPECT_TRUE(u.hinweise.join(u'\n').contains(u"um (-350000; -120000) cm verschoben"))
        << u.hinweise.join(u'\n').toStdString();
    const Projektzustand p = Projekt(u);
    EXPECT_FLOAT_EQ(p.A, 1800);
    EXPECT_FLOAT_EQ(p.ys, 15);
    EXPECT_FLOAT_EQ(p.zs, 30);
}

TEST(DxfEinlesen, EbenenUndGetrennteTeile)
{
    // Two closed rectangles on two layers and one open line on a third, used to read all layers,
    // one chosen layer and an unknown layer.
    const QByteArray datei = Zeichnung()
                                 .Polylinie(Rechteck(0, 0, 10, 10), true, "Stahl")
                                 .Polylinie(Rechteck(20, 0, 10, 5), true, "Beton")
                                 .Linie(-5, 5, 40, 5, "Achsen")
                                 .Datei();
    // Without a layer the two parts are joined by a slit and the axis is listed as ignored.
    const DxfUmriss alle = Einlesen(datei);
    ASSERT_TRUE(alle.ok) << alle.fehler.toStdString();
    // 10 · 10 on Stahl plus 10 · 5 on Beton gives 150. The open line from (−5, 5) to (40, 5)
    // leaves a gap of 45 cm between its ends.
    EXPECT_FLOAT_EQ(Projekt(alle).A, 150);
    EXPECT_TRUE(alle.hinweise.join(u'\n').contains(
        u"Nicht eingelesen: Die Kette aus 1 Linie ist bei (40; 5) offen, Lücke 45 cm."))
        << alle.hinweise.join(u'\n').toStdString();

    DxfOptionen beton;
    // "BETON" still picks the layer "Beton", so only its 50 remains.
    beton.ebene = QStringLiteral("BETON"); // layer names without regard to case
    EXPECT_FLOAT_EQ(Projekt(Einlesen(datei, beton)).A, 50);

    QString fehler;
    const DxfZeichnung z = DxfLesen(datei, QStringLiteral("t.dxf"), fehler);
    // Only the two layers holding a closed outline are listed, in drawing order; Achsen, with its
    // open line, is expected to be absent.
    const std::vector<DxfEbene> ebenen = DxfEbenenMitUmriss(z, {});
    ASSERT_EQ(ebenen.size(), 2U);
    EXPECT_EQ(ebenen[0].name, u"Stahl");
    EXPECT_EQ(ebenen[1].name, u"Beton");
    EXPECT_EQ(ebenen[1].schleifen.size(), 1U);

    // A layer that does not exist is refused, and the message lists every layer that has lines.
    DxfOptionen fehlt;
    fehlt.ebene = QStringLiteral("Holz");
    EXPECT_EQ(
        Einlesen(datei, fehlt).fehler,
        u"Die Zeichnung hat keine Linien, Bögen, Kreise oder Polylinien auf der Ebene „Holz“; "
        u"sie liegen auf den Ebenen „Stahl“, „Beton“ und „Achsen“.");
}

TEST(DxfEinlesen, InselImLochUndAndereElemente)
{
    // A square 30 with a hole 20 holding an island 10, beside a text: 900 - 400 + 100.
    const DxfUmriss u = Einlesen(Zeichnung()
                                     .Polylinie(Rechteck(5, 5, 10, 10))
                                     .Polylinie(Rechteck(0, 0, 20, 20))
                                     .Polylinie(Rechteck(-5, -5, 30, 30))
                                     .Text(0, 40, "Schnitt A-A")
                                     .Datei());
    // Square 30 → 900, hole 20 → −400, island 10 → +100, which gives 600.
    ASSERT_TRUE(u.ok) << u.fehler.toStdString();
    EXPECT_FLOAT_EQ(Projekt(u).A, 600);
    EXPECT_TRUE(u.hinweise.contains(u"Nicht eingelesen: Texte (1 TEXT)."_qs))
        << u.hinweise.join(u'\n').toStdString();
    // Three loops come back after resolving the slits: the outer square, the hole and the island.
    const std::vector<DxfSchleife> schleifen = SchlitzeLoesen(u.punkte);
    ASSERT_EQ(schleifen.size(), 3U);
}

// A plate with 16 holes: every slit runs through material, so no two edges of the joined outline
// cross, and the area is the plate's less the holes'.
TEST(DxfEinlesen, SchlitzeKreuzenKeinenUmriss)
{
    // A 400 by 400 plate with circles of radius 20 centred at 50, 150, 250 and 350 in both
    // directions.
    Zeichnung z;
    z.Polylinie(Rechteck(0, 0, 400, 400));
    for (int i = 0; i < 16; ++i) {
        z.Kreis(50 + 100 * (i % 4), 50 + 100 * (i / 4), 20);
    }
    // The second field of DxfOptionen is the angle step. At 36° each circle becomes 10 points, so
    // 4 + 16 · 10 points, plus 2 slit points per hole.
    const DxfUmriss u = Einlesen(z.Datei(), DxfOptionen{{}, 36, QStringLiteral("cm")});
    ASSERT_TRUE(u.ok) << u.fehler.toStdString();
    ASSERT_EQ(u.punkte.size(), 4U + 16 * 10 + 2 * 16);
    const std::size_t n = u.punkte.size();
    // Each pair of edges that are not neighbours in index order is tested, and the modulo closes
    // the last edge back to point 0. Only a real crossing (Treffen::Kreuzen) within 1e-9 fails.
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            DxfPunkt ort;
            EXPECT_NE(SegmenteTreffen(u.punkte[i], u.punkte[(i + 1) % n], u.punkte[j],
                                      u.punkte[(j + 1) % n], 1e-9, ort),
                      Treffen::Kreuzen)
                << i << ' ' << j;
        }
    }
    // Each hole is a decagon: 0.5 · 400 · 10 · sin 36° ≈ 1175.6, so the expected area is 160000 −
    // 16 · 1175.6 ≈ 141190.
    const double loch = 0.5 * 400 * 10 * std::sin(36 * Pi / 180);
    EXPECT_NEAR(Projekt(u).A, 400 * 400 - 16 * loch, 0.05);
}

// Every refusal: what and where, and no outline.
TEST(DxfEinlesen, Ablehnungen)
{
    // The messages give their numbers in the user's locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The drawing's last eight bytes are chopped so that, as the expected message says, the EOF
    // end marker is missing.
    QByteArray abgeschnitten = Zeichnung().Polylinie(Rechteck(0, 0, 1, 1)).Datei();
    abgeschnitten.chop(8);
    // Each case holds the drawing, a part of the expected message and the options. In "zu groß"
    // the drawing is in m (code 6), so 1e5 m is 1e7 cm. In "offen" the drawing is in mm, and the
    // chain stops at (30; 5) while it restarts at (30; 5.8), a gap of 0,8 mm. The numbers use a
    // decimal comma from the locale set above.
    const struct {
        const char *name;
        QByteArray datei;
        const char *meldung; // part of the message
        DxfOptionen optionen;
    } faelle[] = {
        {"binär",
         QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22) + QByteArray(100, '\1'),
         "ist eine binäre DXF-Zeichnung",
         {}},
        {"Text", "Querschnitt\nBreite 20\n", "„t.dxf“ ist keine DXF-Zeichnung.", {}},
        {"leer", "", "„t.dxf“ ist keine DXF-Zeichnung.", {}},
        {"abgeschnitten", abgeschnitten, "unvollständig: die Endmarke EOF fehlt", {}},
        {"keine Zahl",
         Zeichnung().Gruppe(0, "LINE").Gruppe(10, "nan").Datei(),
         "Zeile 8 beschädigt: keine Zahl",
         {}},
        {"zu viele Ecken",
         Zeichnung().Gruppe(0, "LWPOLYLINE").Gruppe(90, "2000000000").Datei(),
         "die Anzahl 2000000000 ist nicht möglich",
         {}},
        {"negative Anzahl",
         Zeichnung().Gruppe(0, "LWPOLYLINE").Gruppe(90, "-3").Datei(),
         "die Anzahl -3 ist nicht möglich",
         {}},
        {"nur Texte und eine 3D-Polylinie",
         Zeichnung()
             .Text(0, 0, "leer")
             .Text(0, 5, "auch leer")
             .Gruppe(0, "POLYLINE")
             .Gruppe(8, "0")
             .Gruppe(66, "1")
             .Gruppe(70, "8")
             .Gruppe(0, "VERTEX")
             .Gruppe(8, "0")
             .Zahl(10, 0)
             .Zahl(20, 0)
             .Zahl(30, 0)
             .Gruppe(0, "VERTEX")
             .Gruppe(8, "0")
             .Zahl(10, 1)
             .Zahl(20, 0)
             .Zahl(30, 1)
             .Gruppe(0, "SEQEND")
             .Gruppe(0, "XLINE")
             .Gruppe(8, "0")
             .Gruppe(0, "LINE")
             .Gruppe(8, "0")
             .Gruppe(67, "1")
             .Datei(),
         "Die Zeichnung enthält keine Linien, Bögen, Kreise oder Polylinien im Modellbereich, nur "
         "Texte (2 TEXT), andere (1 XLINE); im Papierbereich liegen 1 Element(e).\nNicht "
         "eingelesen: 1 POLYLINE (3D)",
         {}},
        {"Punkte ohne Ausdehnung",
         Zeichnung().Polylinie(Rechteck(0, 0, 1e-150, 1e-150)).Datei(),
         "Der Umriss ist mit 1e-150 cm zu klein für einen Querschnitt.",
         {}},
        {"zu groß für die Zahlen",
         Zeichnung().Polylinie(Rechteck(-1e307, -1e307, 1e307, 1e307)).Datei(),
         "zu groß für einen Querschnitt",
         {}},
        {"zu weit vom Nullpunkt",
         Zeichnung().Polylinie(Rechteck(1e307, 1e307, 10, 10)).Datei(),
         "Der Umriss liegt mit 1E+307 cm zu weit vom Nullpunkt entfernt",
         {}},
        {"weit vom Nullpunkt, im Verhältnis zu klein",
         Zeichnung(4).Polylinie(Rechteck(1e11, 1e11, 2, 1)).Datei(),
         "Der Umriss liegt mit 1E+10 cm zu weit vom Nullpunkt entfernt für seine Größe von 0,2 cm",
         {}},
        {"negativer Radius",
         Zeichnung().Kreis(3, 4, -5).Datei(),
         "„t.dxf“ enthält einen Kreis mit dem negativen Radius -5 um (3; 4).",
         {}},
        {"Ablehnung nennt das Übergangene",
         Zeichnung().Linie(0, 0, 1, 0).Text(0, 0, "A").Datei(),
         "keinen geschlossenen Umriss.\nDie Kette aus 1 Linie ist bei (1; 0) offen, Lücke 1 cm.\n"
         "Nicht eingelesen: Texte (1 TEXT).",
         {}},
        {"offen",
         Zeichnung(4)
             .Linie(30, 5.8, 30, 10)
             .Linie(30, 10, 0, 10)
             .Linie(0, 10, 0, 0)
             .Linie(0, 0, 30, 0)
             .Linie(30, 0, 30, 5)
             .Datei(),
         "Die Zeichnung enthält keinen geschlossenen Umriss.\nDie Kette aus 5 Linien ist bei "
         "(30; 5) offen, Lücke 0,8 mm.",
         {}},
        {"mehrdeutig",
         Zeichnung().Linie(0, 0, 10, 0).Linie(10, 0, 5, 5).Linie(10, 0, 10, 10).Datei(),
         "Bei (10; 0) treffen sich 3 Linienenden",
         {}},
        {"kreuzend",
         Zeichnung().Polylinie(Rechteck(0, 0, 10, 10)).Polylinie(Rechteck(5, 5, 10, 10)).Datei(),
         "Zwei Umrisse kreuzen sich bei (",
         {}},
        {"gemeinsame Kante",
         Zeichnung().Polylinie(Rechteck(0, 0, 10, 10)).Polylinie(Rechteck(10, 0, 10, 10)).Datei(),
         "Zwei Umrisse berühren sich bei (",
         {}},
        {"zu viele Punkte", Zeichnung().Kreis(0, 0, 1).Datei(),
         "Der Umriss hätte 360 Punkte; höchstens 199 sind möglich. Mit dem Winkelschritt 1,9° "
         "(--gamma) passt er.",
         DxfOptionen{{}, 1, QStringLiteral("cm")}},
        {"zu groß",
         Zeichnung(6).Polylinie(Rechteck(0, 0, 1e5, 1)).Datei(),
         "Der Umriss ist mit 10000000 cm zu groß für einen Querschnitt.",
         {}},
        {"winziger Winkelschritt",
         [] {
             // Twelve gently bowed edges: each arc would need 100000 points.
             std::vector<Ecke> ecken;
             for (int k = 0; k < 12; ++k) {
                 ecken.push_back({std::cos(k * Pi / 6), std::sin(k * Pi / 6), 0.1});
             }
             return Zeichnung().Polylinie(ecken).Datei();
         }(),
         "Der Umriss hätte mehr als 1000000 Punkte; höchstens 199 sind möglich. Mit dem "
         "Winkelschritt",
         DxfOptionen{{}, 0.001, QStringLiteral("cm")}},
    };
    // A refusal must leave ok false and no points, and its message must contain the expected text.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const DxfUmriss u = Einlesen(f.datei, f.optionen);
        EXPECT_FALSE(u.ok);
        EXPECT_TRUE(u.punkte.empty());
        EXPECT_TRUE(u.fehler.contains(QString::fromUtf8(f.meldung))) << u.fehler.toStdString();
    }
    // The C locale is restored so that tests running later format numbers as before.
    QLocale::setDefault(QLocale::c());
}

// Lines of no length (as some programs write them at corners) and straight runs of many short
// lines or vertices neither break the chains nor count against the point limit.
TEST(DxfEinlesen, LinienOhneLaengeUndGeradeLaeufe)
{
    // In mm, the rectangle 150 by 100 is 15 by 10 cm, that is 150 cm². The three lines that start
    // and end at the same point are expected in one note and must not break the chain.
    Zeichnung nullinien(4);
    nullinien.Linie(0, 0, 150, 0).Linie(150, 0, 150, 100).Linie(150, 100, 150, 100);
    nullinien.Linie(150, 100, 150, 100).Linie(150, 100, 0, 100).Linie(0, 100, 0, 0);
    nullinien.Linie(0, 0, 0, 0);
    // Collinear unit lines merge, so 800 lines leave 4 corners. 200 mm is 20 cm a side, which
    // gives 400 cm².
    Zeichnung viele(4); // a square of 800 lines, 200 a side
    for (int i = 0; i < 200; ++i) {
        viele.Linie(i, 0, i + 1, 0).Linie(200, i, 200, i + 1);
        viele.Linie(200 - i, 200, 199 - i, 200).Linie(0, 200 - i, 0, 199 - i);
    }
    // 297 vertices on the legs of a right triangle with sides of 99 mm reduce to its 3 corners:
    // 0.5 · 99 · 99 mm² = 49.005 cm².
    std::vector<Ecke> ecken; // a closed polyline with 99 vertices on each side of a triangle
    for (int i = 0; i < 99; ++i) {
        ecken.push_back({i * 1.0, 0});
    }
    for (int i = 0; i < 99; ++i) {
        ecken.push_back({99.0 - i, i * 1.0});
    }
    for (int i = 0; i < 99; ++i) {
        ecken.push_back({0, 99.0 - i});
    }
    // In "fast gerade" the corner at (50, 0.01) dents the 100 mm square inward by 0.5 · 100 · 0.01
    // mm² = 0.005 cm², and all 5 points stay.
    const struct {
        const char *name;
        QByteArray datei;
        std::size_t punkte;
        double A; // cm²
        const char *hinweis;
    } faelle[] = {
        {"Linien ohne Länge", nullinien.Datei(), 4, 150,
         "Nicht eingelesen: 3 Element(e) ohne Länge."},
        {"800 Linien eines Quadrats", viele.Datei(), 4, 400, ""},
        {"Polylinie mit Punkten auf ihren Seiten", Zeichnung(4).Polylinie(ecken).Datei(), 3,
         0.5 * 99 * 99 / 100, ""},
        // A bend of 1e-4 of the size is more than the tolerance: the corner stays.
        {"fast gerade",
         Zeichnung(4).Polylinie({{0, 0}, {50, 0.01}, {100, 0}, {100, 100}, {0, 100}}).Datei(), 5,
         100 - 0.5 * 100 * 0.01 / 100, ""},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const DxfUmriss u = Einlesen(f.datei);
        ASSERT_TRUE(u.ok) << u.fehler.toStdString();
        EXPECT_EQ(u.punkte.size(), f.punkte);
        // The tolerance is relative, 1e-6 of the expected area.
        EXPECT_NEAR(Projekt(u).A, f.A, 1e-6 * f.A);
        EXPECT_TRUE(u.hinweise.join(u'\n').contains(QString::fromUtf8(f.hinweis)));
        // A note about elements without length must appear exactly in the cases that expect a
        // note, which here is only the first.
        EXPECT_EQ(u.hinweise.join(u'\n').contains(u"ohne Länge"), *f.hinweis != 0);
    }
}

TEST(DxfEinlesen, DateiOhneZeichnungOderVerzeichnis)
{
    // A path that does not exist is refused with a message that names it. A directory such as /tmp
    // gets a message that mentions "Verzeichnis".
    DxfOptionen optionen;
    EXPECT_EQ(DxfDateiEinlesen(QStringLiteral("/gibt/es/nicht.dxf"), optionen).fehler,
              u"Die Zeichnung „/gibt/es/nicht.dxf“ gibt es nicht.");
    EXPECT_TRUE(DxfDateiEinlesen(QStringLiteral("/tmp"), optionen).fehler.contains(u"Verzeichnis"));
}

} // namespace
