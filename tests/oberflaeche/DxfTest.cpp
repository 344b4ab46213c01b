// The menu commands "DXF einlesen" and "DXF ausgeben" in the real windows: a drawing replaces the
// table as type "P" keeping the header, a layer is chosen, refusals change nothing.
#include "DxfEbenenDialog.h"
#include "Fenster.h"
#include "Zeichnung.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <cmath>

namespace {

// Writes the bytes to a file of that name in the temporary folder and returns its full path; the
// result of `open` is not checked.
QString Ablegen(const QTemporaryDir &ordner, const char *name, const QByteArray &daten)
{
    const QString pfad = ordner.filePath(QString::fromLatin1(name));
    QFile datei(pfad);
    datei.open(QIODevice::WriteOnly);
    datei.write(daten);
    return pfad;
}

// Square with its lower-left corner at (x, x) and side `seite`, corners counter-clockwise;
// `Quadrat(0.1, 1.8)` lies inside `Quadrat(0, 2)`, leaving a hole.
std::vector<Ecke> Quadrat(double x, double seite)
{
    return {{x, x}, {x + seite, x}, {x + seite, x + seite}, {x, x + seite}};
}

// Import into a type "T" project in mm: the project becomes type "P" and the radio button follows,
// while the header text and the length unit stay.
TEST_F(FensterTest, DxfEinlesenErsetztDieTabelleUndBehaeltDenKopf)
{
    // Type "T" with a header of the user's and a length unit of mm.
    e().Option1->setChecked(true);
    eingeben(e().Text1, QStringLiteral("mm"));
    eingeben(e().Text3, QStringLiteral("Halle Süd"));
    const QString zeichnung =
        Ablegen(ordner, "loch.dxf",
                Zeichnung(5).Polylinie(Quadrat(0, 2)).Polylinie(Quadrat(0.1, 1.8)).Datei());
    // Queued path that answers the import's file dialog.
    dialog.dateien.push_back(zeichnung);
    dialog.meldungen.clear();
    menue("mDxfEinlesen")->trigger();

    EXPECT_EQ(dialog.auswahlen.back().filter.front().first, u"DXF-Zeichnungen (*.dxf)");
    EXPECT_EQ(dialog.auswahlen.back().art, Ordnerart::Dxf);
    EXPECT_EQ(dialog.meldungen,
              QStringList{u"Die Zeichnung ist in cm angelegt; umgerechnet in mm."_qs});
    EXPECT_EQ(p.Typ, u"P");
    EXPECT_TRUE(e().Option2->isChecked());
    EXPECT_EQ(p.Projekt, u"Halle Süd");
    EXPECT_EQ(p.EinheitLaenge, u"mm");
    EXPECT_EQ(p.n, 10);
    // The outer square's 4 minus the hole's 1,8² = 3,24 gives 0,76 cm², which is 76 in the
    // project's mm².
    EXPECT_FLOAT_EQ(p.A, 76);
    EXPECT_TRUE(p.Berechnet);
    EXPECT_FALSE(p.DateiGeladen);
    EXPECT_EQ(e().Text5->text(), QStringLiteral(" 10"));
    EXPECT_EQ(e().Text3->text(), QStringLiteral("Halle Süd"));
    // A screenshot is saved only when `VILO_FOTOS` names a folder.
    if (qEnvironmentVariableIsSet("VILO_FOTOS")) {
        fenster->grab().save(qEnvironmentVariable("VILO_FOTOS") + QStringLiteral("/dxfloch.png"));
    }

    // The imported project has no file and counts as changed: the next import asks first, and
    // "Abbrechen" leaves everything as it is.
    dialog.speicherfragen.clear();
    // Answers the save question with "Abbrechen", so the import must stop before its file dialog.
    dialog.speicherwahlen.push_back(Speicherwahl::Abbrechen);
    // The number of file dialogs so far, to show that no further one was opened.
    const int auswahlen = static_cast<int>(dialog.auswahlen.size());
    menue("mDxfEinlesen")->trigger();
    EXPECT_EQ(dialog.speicherfragen,
              QStringList{u"Sollen die Änderungen an „Unbenannt“ gespeichert werden?"_qs});
    EXPECT_EQ(static_cast<int>(dialog.auswahlen.size()), auswahlen);
    EXPECT_EQ(p.n, 10);

    // A length unit that is no mm, cm or m gives cm; the drawing has no unit: the window asks
    // (mm first), and the answer is offered the next time.
    eingeben(e().Text1, QStringLiteral("ft"));
    dialog.dateien.push_back(Ablegen(ordner, "ohne.dxf", Zeichnung().Kreis(0, 0, 5).Datei()));
    dialog.meldungen.clear();
    dialog.fragen.clear();
    // The first answer is not a unit and is refused with a message, so the question is asked
    // twice, both times offering mm; the second answer, cm, is taken.
    dialog.eingaben = {QStringLiteral("Fuß"), QStringLiteral("cm")};
    menue("mDxfEinlesen")->trigger();
    const QString frage = u"Die Zeichnung nennt keine Einheit. In welcher Einheit ist sie "
                          u"gezeichnet (mm, cm, m oder Zoll)?"_qs;
    EXPECT_EQ(dialog.fragen, (QStringList{frage + u" [mm]"_qs, frage + u" [mm]"_qs}));
    EXPECT_EQ(p.EinheitLaenge, u"cm");
    // 72 corners: the circle becomes a polygon with 72 corners, as in the thin-wall test.
    EXPECT_EQ(p.n, 72);
    EXPECT_EQ(dialog.meldungen,
              (QStringList{u"Bitte mm, cm, m oder Zoll angeben."_qs,
                           u"Die Zeichnung nennt keine Einheit; ihre Maße gelten als cm."_qs}));
    dialog.fragen.clear();
    // The unit prompt is cancelled; "Verwerfen" answers the save question first, so the import
    // gets as far as that prompt.
    dialog.eingaben = {std::nullopt}; // cancelled: nothing changes
    dialog.speicherwahlen.push_back(Speicherwahl::Verwerfen);
    dialog.dateien.push_back(Ablegen(ordner, "ohne2.dxf", Zeichnung().Kreis(0, 0, 1).Datei()));
    menue("mDxfEinlesen")->trigger();
    // The question now offers cm, the answer given last time.
    EXPECT_EQ(dialog.fragen, QStringList{frage + u" [cm]"_qs});
    EXPECT_EQ(p.n, 72);
}

TEST_F(FensterTest, DxfEinlesenLaesstDieEbeneWaehlen)
{
    // One square per layer, so the chosen layer decides the area.
    const QString zeichnung = Ablegen(ordner, "ebenen.dxf",
                                      Zeichnung(4)
                                          .Polylinie(Quadrat(0, 10), true, "Stahl")
                                          .Polylinie(Quadrat(20, 5), true, "Beton")
                                          .Datei());
    std::vector<QString> angeboten;
    QString ohneAlle = QStringLiteral("?");
    // Replaces the layer dialog: it records the layer names offered and the reason given for
    // leaving out all layers, then picks "Beton".
    fenster->ebeneWaehlen = [&](const std::vector<DxfEbene> &ebenen, const QString &grund,
                                DxfOptionen &) -> std::optional<QString> {
        angeboten.clear();
        for (const DxfEbene &e : ebenen) {
            angeboten.push_back(e.name);
        }
        ohneAlle = grund;
        return QStringLiteral("Beton");
    };
    dialog.dateien.push_back(zeichnung);
    menue("mDxfEinlesen")->trigger();
    // The empty name comes first and stands for all layers; an empty reason means that choice was
    // not left out.
    EXPECT_EQ(angeboten, (std::vector<QString>{QString(), u"Stahl"_qs, u"Beton"_qs}));
    EXPECT_EQ(ohneAlle, QString());
    // The "Beton" square is 5 × 5 = 25 mm², which is 0,25 cm².
    EXPECT_FLOAT_EQ(p.A, 0.25F); // 5 mm square in cm

    // Cancelled: the project stays.
    fenster->ebeneWaehlen = [](const std::vector<DxfEbene> &, const QString &, DxfOptionen &) {
        return std::nullopt;
    };
    dialog.dateien.push_back(zeichnung);
    menue("mDxfEinlesen")->trigger();
    EXPECT_FLOAT_EQ(p.A, 0.25F);
    // The 4 corners of the "Beton" square from the first import remain.
    EXPECT_EQ(p.n, 4);
}

TEST_F(FensterTest, OhneAlleEbenenWirdDerGrundGenannt)
{
    // Two squares on two layers that share an edge: each layer is an outline, both together not.
    const QString zeichnung =
        Ablegen(ordner, "beruehren.dxf",
                Zeichnung(4)
                    .Polylinie(Quadrat(0, 10), true, "Stahl")
                    .Polylinie({{10, 0}, {20, 0}, {20, 10}, {10, 10}}, true, "Beton")
                    .Datei());
    std::vector<QString> angeboten;
    QString ohneAlle;
    fenster->ebeneWaehlen = [&](const std::vector<DxfEbene> &ebenen, const QString &grund,
                                DxfOptionen &) -> std::optional<QString> {
        for (const DxfEbene &e : ebenen) {
            angeboten.push_back(e.name);
        }
        ohneAlle = grund;
        return std::nullopt;
    };
    dialog.dateien.push_back(zeichnung);
    menue("mDxfEinlesen")->trigger();
    // No empty name is offered: "all layers" is left out, and the reason says the outlines touch.
    EXPECT_EQ(angeboten, (std::vector<QString>{u"Stahl"_qs, u"Beton"_qs}));
    EXPECT_TRUE(ohneAlle.contains(u"berühren sich")) << ohneAlle.toStdString();

    // Builds the dialog directly with one layer and the reason found above, to check how the
    // reason is shown.
    DxfEbenenDialog wahl({{QStringLiteral("Stahl"), {{{0, 0}, {10, 0}, {10, 10}}}}}, ohneAlle);
    wahl.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wahl));
    auto *grund = wahl.findChild<QLabel *>(QStringLiteral("OhneAlleEbenen"));
    ASSERT_NE(grund, nullptr);
    EXPECT_TRUE(grund->isVisible());
    // The label wraps the reason between a fixed opening and a fixed closing sentence.
    EXPECT_EQ(grund->text(), u"„Alle Ebenen“ wird nicht angeboten: "_qs + ohneAlle
                                 + u" Zusammen ergeben die Ebenen keinen Querschnitt."_qs);
    if (qEnvironmentVariableIsSet("VILO_FOTOS")) {
        wahl.grab().save(qEnvironmentVariable("VILO_FOTOS") + QStringLiteral("/dxfohnealle.png"));
    }
}

// Dropping a file on the window imports it like the menu command; the ".DXF" ending in capitals is
// accepted.
TEST_F(FensterTest, AbgelegteZeichnungWirdEingelesen)
{
    const QString zeichnung =
        Ablegen(ordner, "Loch.DXF",
                Zeichnung(5).Polylinie(Quadrat(0, 2)).Polylinie(Quadrat(0.1, 1.8)).Datei());
    dialog.meldungen.clear();
    // Simulates a drop of the file's URL onto the table.
    ablegen(e().MSFlexGrid1, {QUrl::fromLocalFile(zeichnung)});
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    EXPECT_EQ(p.Typ, u"P");
    EXPECT_EQ(p.n, 10);
    // The same 4 − 3,24 = 0,76 as in the first import, here in the project's unit.
    EXPECT_NEAR(p.A, 0.76, 1e-6); // the drawing's mm in the project's cm

    // Unsaved changes are asked about first, as for the menu command; "Abbrechen" keeps them.
    dialog.speicherwahlen.push_back(Speicherwahl::Abbrechen);
    // A drop on a text field also starts the import; with the project now changed, the save
    // question comes first.
    ablegen(e().Text4, {QUrl::fromLocalFile(zeichnung)});
    EXPECT_EQ(dialog.speicherfragen.size(), 1);
}

TEST_F(FensterTest, DxfEinlesenAbgelehntAendertNichts)
{
    const Projektzustand vorher = p;
    // Two refusals: text that is no DXF, and a single line that encloses no area; each gives
    // exactly one message and leaves the table as it was.
    for (const QByteArray &daten :
         {QByteArray("kein DXF"), Zeichnung().Linie(0, 0, 10, 0).Datei()}) {
        dialog.dateien.push_back(Ablegen(ordner, "schlecht.dxf", daten));
        dialog.meldungen.clear();
        menue("mDxfEinlesen")->trigger();
        EXPECT_EQ(dialog.meldungen.size(), 1);
        EXPECT_EQ(p.n, vorher.n);
        EXPECT_EQ(p.Typ, vorher.Typ);
        EXPECT_EQ(p.y, vorher.y);
    }
}

// A tube 508 × 6,3 mm looks like a drawn line: the window offers the outer contour, then both
// contours as a thin wall; no to both refuses and changes nothing.
TEST_F(FensterTest, DuenneWandWirdAufNachfrageEingelesen)
{
    const Projektzustand vorher = p;
    // Two circles, radii 254 and 247,7: diameter 508 and a wall of 6,3.
    const QString rohr =
        Ablegen(ordner, "rohr.dxf", Zeichnung(4).Kreis(0, 0, 254).Kreis(0, 0, 247.7).Datei());
    const QString wand = u"Beide Umrisse als dünne Wand einlesen?"_qs;
    dialog.dateien.push_back(rohr);
    dialog.meldungen.clear();
    menue("mDxfEinlesen")->trigger();
    // With no answers queued, both questions are asked, the import is refused with one message,
    // and the project keeps its size and type.
    ASSERT_EQ(dialog.gefragt.size(), 2);
    EXPECT_TRUE(dialog.gefragt[0].endsWith(u"\n\nNur die äußere Kontur einlesen?"));
    EXPECT_EQ(dialog.gefragt[1], wand);
    ASSERT_EQ(dialog.meldungen.size(), 1);
    EXPECT_TRUE(dialog.meldungen[0].startsWith(u"Die Zeichnung zeigt die Umrisslinie"));
    EXPECT_EQ(p.n, vorher.n);
    EXPECT_EQ(p.Typ, vorher.Typ);

    dialog.gefragt.clear();
    // No to the outer contour, yes to the thin wall.
    dialog.antworten = {false, true};
    dialog.dateien.push_back(rohr);
    menue("mDxfEinlesen")->trigger();
    EXPECT_EQ(dialog.gefragt.size(), 2);
    EXPECT_EQ(p.Typ, u"P");
    // A polygon with 72 corners and radius r has area 36 · sin(π/36) · r²; the wall is the outer
    // polygon minus the inner one, and dividing by 100 turns mm² into cm².
    EXPECT_NEAR(p.A, 36 * std::sin(M_PI / 36) * (254 * 254 - 247.7 * 247.7) / 100, 1e-3);

    // Yes to the outer contour asks nothing more: the solid section.
    dialog.gefragt.clear();
    // Yes to the outer contour ends the questions after the first one.
    dialog.antworten = {true};
    dialog.dateien.push_back(rohr);
    menue("mDxfEinlesen")->trigger();
    EXPECT_EQ(dialog.gefragt.size(), 1);
    // The solid polygon of radius 254, checked with the looser tolerance its larger area needs.
    EXPECT_NEAR(p.A, 36 * std::sin(M_PI / 36) * 254 * 254 / 100, 1e-2);
}

TEST_F(FensterTest, DxfAusgebenSchreibtDenUmriss)
{
    // A name without an ending; the file is written as "dreieck.dxf", which the size check below
    // reads.
    dialog.dateien.push_back(ordner.filePath(QStringLiteral("dreieck")));
    dialog.meldungen.clear();
    menue("mDxfAusgeben")->trigger();
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    // The save dialog was asked to warn before overwriting.
    EXPECT_TRUE(dialog.auswahlen.back().ueberschreibenFragen);
    EXPECT_GT(QFileInfo(ordner.filePath(QStringLiteral("dreieck.dxf"))).size(), 1000);
    // The drawing's unit: asked, the project's offered; mm writes $INSUNITS 4.
    EXPECT_TRUE(dialog.fragen.last().endsWith(u"(mm, cm oder m)? [cm]"))
        << dialog.fragen.last().toStdString();
    dialog.dateien.push_back(ordner.filePath(QStringLiteral("dreieck-mm.dxf")));
    // Answers the unit question with mm.
    dialog.eingaben = {QStringLiteral("mm")};
    menue("mDxfAusgeben")->trigger();
    QFile mm(ordner.filePath(QStringLiteral("dreieck-mm.dxf")));
    ASSERT_TRUE(mm.open(QIODevice::ReadOnly));
    // The header variable `$INSUNITS` with group code 70 and value 4 for mm.
    EXPECT_TRUE(mm.readAll().contains("$INSUNITS\n 70\n4\n"));

    // Type "T" has no outline, so the command stops with a message before any file dialog.
    e().Option1->setChecked(true);
    const int auswahlen = static_cast<int>(dialog.auswahlen.size());
    menue("mDxfAusgeben")->trigger();
    EXPECT_EQ(static_cast<int>(dialog.auswahlen.size()), auswahlen); // no file dialog
    EXPECT_TRUE(dialog.meldungen.last().contains(u"Typ T hat keinen Umriss"));
}

TEST_F(FensterTest, DxfEbenenDialogZeigtJedeEbeneMitBild)
{
    // The first entry has an empty name and holds the shapes of both layers, shown as "Alle
    // Ebenen".
    std::vector<DxfEbene> ebenen{
        {QString(), {{{0, 0}, {10, 0}, {10, 10}}, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}}},
        {QStringLiteral("A"), {{{0, 0}, {10, 0}, {10, 10}}}},
        {QStringLiteral("B"), {{{20, 0}, {30, 0}, {30, 10}, {20, 10}}}}};
    DxfEbenenDialog wahl(ebenen);
    auto *liste = wahl.findChild<QListWidget *>(QStringLiteral("Ebenenliste"));
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->count(), 3);
    EXPECT_EQ(liste->item(0)->text(), u"Alle Ebenen");
    EXPECT_FALSE(liste->item(2)->icon().isNull());
    // Row 0 is selected at first and gives the empty name; row 2 gives "B".
    EXPECT_EQ(wahl.gewaehlt(), QString());
    liste->setCurrentRow(2);
    EXPECT_EQ(wahl.gewaehlt(), u"B");
    // The arc step and the outer contour start from the options given.
    DxfOptionen optionen;
    // A preset arc step that the dialog must show and return unchanged.
    optionen.gamma = 2.5;
    DxfEbenenDialog mitSchritt(ebenen, {}, optionen);
    EXPECT_DOUBLE_EQ(
        mitSchritt.findChild<QDoubleSpinBox *>(QStringLiteral("Winkelschritt"))->value(), 2.5);
    mitSchritt.findChild<QCheckBox *>(QStringLiteral("NurAussen"))->setChecked(true);
    EXPECT_DOUBLE_EQ(mitSchritt.gamma(), 2.5);
    EXPECT_TRUE(mitSchritt.aussen());
    const QImage bild = wahl.findChild<QLabel *>(QStringLiteral("Ebenenbild"))->pixmap().toImage();
    // Pixel (120, 120) of the preview of the selected first entry is not white.
    EXPECT_NE(bild.pixelColor(120, 120), QColor(Qt::white)); // the square fills the middle
    if (qEnvironmentVariableIsSet("VILO_FOTOS")) {
        wahl.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wahl));
        wahl.grab().save(qEnvironmentVariable("VILO_FOTOS") + QStringLiteral("/dxfebenen.png"));
    }
}

} // namespace
