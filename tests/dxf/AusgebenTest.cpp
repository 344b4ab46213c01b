// The export: every outline as an R2000 drawing that the import reads back to the same values,
// with its layers, units and texts; an independent reader audits it.
#include "Ausrunden.h"
#include "DxfEinlesen.h"
#include "DxfLesen.h"
#include "DxfSchreiben.h"
#include "PolygonWerte.h"
#include "Projektzustand.h"
#include "SkriptDialog.h"
#include "Vorgaben.h"
#include "Zeichnung.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

Projektzustand Typ(const char *typ)
{
    Projektzustand p;
    p.Typ = QString::fromLatin1(typ);
    Vorgaben(p);
    p.Projekt = QStringLiteral("Brücke über die Aue");
    p.Position = QStringLiteral("Träger 3");
    p.Hauptachsen = true;
    return p;
}

// The drawing's outline read back into a type "P" project and calculated.
Projektzustand ZurueckGelesen(const QByteArray &daten, const QString &einheit)
{
    QString fehler;
    const DxfZeichnung z = DxfLesen(daten, QStringLiteral("aus.dxf"), fehler);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    DxfOptionen optionen;
    optionen.einheit = einheit;
    optionen.ebene = QStringLiteral("UMRISS");
    const DxfUmriss u = DxfUmrissBilden(z, optionen);
    EXPECT_TRUE(u.ok) << u.fehler.toStdString();
    Projektzustand p;
    p.Hauptachsen = true;
    DxfInsProjekt(p, u, einheit);
    SkriptDialog dialog;
    EXPECT_TRUE(PolygonWerte(p, dialog));
    return p;
}

void GleicheWerte(const Projektzustand &a, const Projektzustand &b)
{
    EXPECT_NEAR(a.A, b.A, 1e-5 * std::abs(b.A));
    EXPECT_NEAR(a.ys, b.ys, 1e-4);
    EXPECT_NEAR(a.zs, b.zs, 1e-4);
    EXPECT_NEAR(a.Iy, b.Iy, 1e-5 * std::abs(b.Iy));
    EXPECT_NEAR(a.Iz, b.Iz, 1e-5 * std::abs(b.Iz));
    EXPECT_NEAR(a.I1, b.I1, 1e-5 * std::abs(b.I1));
    EXPECT_NEAR(a.phi, b.phi, 1e-3);
}

int Anzahl(const QByteArray &daten, const QByteArray &gruppe)
{
    return static_cast<int>(daten.count(gruppe));
}

TEST(DxfAusgeben, TypPUndTypAKommenMitDenselbenWertenZurueck)
{
    // Type "A": the default rounded triangle, its generated outline of 25 points, in either
    // version (R12: the outline as LINEs, for readers without POLYLINE; no OBJECTS).
    Projektzustand a = Typ("A");
    const DxfAusgabe ausA = DxfZeichnen(a);
    ASSERT_TRUE(ausA.fehler.isEmpty()) << ausA.fehler.toStdString();
    const DxfAusgabe r12 = DxfZeichnen(a, DxfVersion::R12);
    ASSERT_TRUE(r12.fehler.isEmpty()) << r12.fehler.toStdString();
    EXPECT_TRUE(r12.daten.contains("$ACADVER\n  1\nAC1009\n"));
    EXPECT_EQ(Anzahl(r12.daten, "\nPOLYLINE\n"), 0);
    EXPECT_EQ(Anzahl(r12.daten, "\nLINE\n"), 25 + 2); // the edges and the two axes
    // Handles on the entries of the tables of line types, layers and text styles.
    EXPECT_TRUE(r12.daten.contains("  0\nLAYER\n  5\n"));
    EXPECT_TRUE(r12.daten.contains("  0\nLTYPE\n  5\n"));
    EXPECT_TRUE(r12.daten.contains("  0\nSTYLE\n  5\n"));
    EXPECT_TRUE(r12.daten.contains("  0\nSTYLE\n  5\n15\n")); // 0x10 to 0x15, one each
    EXPECT_EQ(Anzahl(r12.daten, "\nLWPOLYLINE\n") + Anzahl(r12.daten, "\nOBJECTS\n"), 0);
    SkriptDialog dialog;
    ASSERT_TRUE(Ausrunden(a, dialog));
    GleicheWerte(ZurueckGelesen(ausA.daten, QStringLiteral("cm")), a);
    GleicheWerte(ZurueckGelesen(r12.daten, QStringLiteral("cm")), a);
    // In mm from a cm project: the coordinates times ten and $INSUNITS 4, in either version; read
    // back into cm it is the same section.
    for (const DxfVersion version : {DxfVersion::R12, DxfVersion::R2000}) {
        const DxfAusgabe mm = DxfZeichnen(a, version, QStringLiteral("mm"));
        ASSERT_TRUE(mm.fehler.isEmpty()) << mm.fehler.toStdString();
        QString fehler;
        EXPECT_EQ(DxfLesen(mm.daten, QStringLiteral("mm.dxf"), fehler).einheit, 4);
        GleicheWerte(ZurueckGelesen(mm.daten, QStringLiteral("cm")), a);
        EXPECT_NEAR(ZurueckGelesen(mm.daten, QStringLiteral("mm")).A, 100 * a.A, 1e-3 * a.A);
    }

    // Type "P" with a hole joined by a slit: written as two loops, read back as 76.
    Projektzustand p = Typ("P");
    p.EinheitLaenge = QStringLiteral("mm");
    const DxfUmriss loch = DxfUmrissBilden(
        [] {
            QString fehler;
            return DxfLesen(Zeichnung(4)
                                .Polylinie({{0, 0}, {20, 0}, {20, 20}, {0, 20}})
                                .Polylinie({{1, 1}, {19, 1}, {19, 19}, {1, 19}})
                                .Datei(),
                            QStringLiteral("t.dxf"), fehler);
        }(),
        DxfOptionen{{}, 5, QStringLiteral("mm")});
    DxfInsProjekt(p, loch, QStringLiteral("mm"));
    ASSERT_TRUE(PolygonWerte(p, dialog));
    const DxfAusgabe ausP = DxfZeichnen(p);
    ASSERT_TRUE(ausP.fehler.isEmpty()) << ausP.fehler.toStdString();
    EXPECT_EQ(Anzahl(ausP.daten, "\nLWPOLYLINE\n"), 2); // the loops, not the slit
    const Projektzustand zurueck = ZurueckGelesen(ausP.daten, QStringLiteral("mm"));
    EXPECT_FLOAT_EQ(zurueck.A, 76);
    GleicheWerte(zurueck, p);
}

TEST(DxfAusgeben, EbenenEinheitUndTexte)
{
    Projektzustand p = Typ("P");
    p.A = 12345; // a stale result: the axes are computed afresh
    p.Position = QStringLiteral("Träger 3 – „Süd“ 5 € α");
    const DxfAusgabe aus = DxfZeichnen(p);
    ASSERT_TRUE(aus.fehler.isEmpty()) << aus.fehler.toStdString();
    const QByteArray &d = aus.daten;
    EXPECT_TRUE(d.contains("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n"));
    EXPECT_TRUE(d.contains("$INSUNITS\n 70\n5\n"));
    EXPECT_TRUE(d.contains("$DWGCODEPAGE\n  3\nANSI_1252\n"));
    EXPECT_TRUE(d.endsWith("EOF\n"));
    for (const char *ebene : {"UMRISS", "ACHSEN", "TEXT"}) {
        EXPECT_TRUE(d.contains(QByteArray("LAYER\n  5\n")) && d.contains(ebene)) << ebene;
    }
    // The outline's layer in colour 7, which shows on dark and light backgrounds.
    EXPECT_TRUE(d.contains("  2\nUMRISS\n 70\n0\n 62\n7\n"));
    // Umlauts, dash, quotes and euro sign in the code page's bytes; only what it lacks escaped.
    EXPECT_TRUE(d.contains("Projekt: Br\xfc"
                           "cke \xfc"
                           "ber die Aue"));
    EXPECT_TRUE(d.contains("Position: Tr\xe4ger 3 \x96 \x84S\xfc"
                           "d\x93 5 \x80 \\U+03B1\n"));

    QString fehler;
    const DxfZeichnung z = DxfLesen(d, QStringLiteral("aus.dxf"), fehler);
    ASSERT_TRUE(fehler.isEmpty());
    EXPECT_EQ(z.einheit, 5);
    // The axes are marked as the program's own lines: the import does not take them.
    EXPECT_EQ(z.ebenen, QStringList{u"UMRISS"_qs});
    // The centroid's point and the two texts.
    EXPECT_EQ(z.uebergangen, (QMap<QString, int>{{u"POINT"_qs, 1}, {u"TEXT"_qs, 2}}));
    DxfOptionen alle;
    const DxfUmriss u = DxfUmrissBilden(z, alle);
    EXPECT_TRUE(u.ok) << u.fehler.toStdString();
    EXPECT_EQ(u.hinweise.filter(u"Kette"_qs), QStringList());

    p.EinheitLaenge = QStringLiteral("ft");
    const DxfAusgabe fuss = DxfZeichnen(p);
    EXPECT_TRUE(fuss.daten.contains("$INSUNITS\n 70\n0\n"));
    EXPECT_EQ(fuss.hinweise,
              QStringList{
                  u"Die Längeneinheit „ft“ kennt DXF nicht; die Zeichnung hat keine Einheit."_qs});

    // A project text of 1200 characters: the drawing is made and read back.
    p.EinheitLaenge = QStringLiteral("cm");
    p.Projekt = QString(1200, u'ü');
    const DxfAusgabe lang = DxfZeichnen(p);
    EXPECT_TRUE(lang.fehler.isEmpty()) << lang.fehler.toStdString();
    EXPECT_FALSE(lang.daten.isEmpty());

    const DxfAusgabe t = DxfZeichnen(Typ("T"));
    EXPECT_TRUE(t.daten.isEmpty());
    EXPECT_EQ(t.fehler,
              u"Ein Querschnitt vom Typ T hat keinen Umriss; nur die Typen P und A lassen "
              u"sich als DXF-Zeichnung ausgeben.");
}

// The import leaves out the lines the export marks as its own, and only those: the mark of one
// line does not carry over to the lines after it.
TEST(DxfAusgeben, NurDieMarkiertenLinienFehlenBeimEinlesen)
{
    QString fehler;
    const DxfZeichnung z = DxfLesen(Zeichnung()
                                        .Linie(-5, 5, 15, 5)
                                        .Gruppe(1001, DxfEigeneAnwendung)
                                        .Gruppe(1000, "Hauptachse")
                                        .Linie(0, 0, 10, 0)
                                        .Linie(10, 0, 10, 10)
                                        .Linie(10, 10, 0, 10)
                                        .Linie(0, 10, 0, 0)
                                        .Datei(),
                                    QStringLiteral("t.dxf"), fehler);
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    ASSERT_EQ(z.elemente.size(), 4U);
    EXPECT_EQ(z.elemente[0].scheitel[0].y, 0);
}

TEST(DxfAusgeben, DateiWirdSicherErsetzt)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("umriss.dxf"));
    QFile alt(pfad);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    QStringList hinweise;
    EXPECT_EQ(DxfDateiSchreiben(Typ("T"), pfad, hinweise), DxfZeichnen(Typ("T")).fehler);
    EXPECT_EQ(QFileInfo(pfad).size(), 3); // untouched
    EXPECT_EQ(DxfDateiSchreiben(Typ("P"), pfad, hinweise), QString());
    EXPECT_GT(QFileInfo(pfad).size(), 1000);
    EXPECT_TRUE(DxfDateiSchreiben(Typ("P"), ordner.path(), hinweise).endsWith(u" aufgetreten!"));

    // Only a new file: the earlier one stays, and the caller learns why.
    bool gabEsSchon = false;
    DxfDateiOptionen neu;
    neu.vorhandene = Vorhandene::Behalten;
    const QByteArray vorher = [&] {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_FALSE(DxfDateiSchreiben(Typ("A"), pfad, hinweise, neu, &gabEsSchon).isEmpty());
    EXPECT_TRUE(gabEsSchon);
    QFile nachher(pfad);
    ASSERT_TRUE(nachher.open(QIODevice::ReadOnly));
    EXPECT_EQ(nachher.readAll(), vorher);
}

// An independent reader: Debian's python3-ezdxf audits the drawing without an error or a fix and
// reads the texts with their umlauts, quotes and euro sign, in both versions.
TEST(DxfAusgeben, UnabhaengigerLeserPrueftOhneFehler)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
        GTEST_SKIP() << "python3-ezdxf fehlt";
    }
    QTemporaryDir ordner;
    const struct {
        const char *typ;
        DxfVersion version;
        const char *polylinie;
    } faelle[] = {
        {"P", DxfVersion::R2000, "LWPOLYLINE"},
        {"A", DxfVersion::R2000, "LWPOLYLINE"},
        {"A", DxfVersion::R12, "LINE"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.polylinie);
        const QString pfad = ordner.filePath(QStringLiteral("umriss%1%2.dxf")
                                                 .arg(QLatin1String(f.typ))
                                                 .arg(static_cast<int>(f.version)));
        QStringList hinweise;
        Projektzustand p = Typ(f.typ);
        p.Position = QStringLiteral("„Süd“ – 5 €");
        ASSERT_EQ(DxfDateiSchreiben(p, pfad, hinweise, {f.version, Vorhandene::Ersetzen, {}}),
                  QString());
        // Errors and fixes alike: a drawing that needs repairs is not one a CAD program trusts.
        QProcess pruefung;
        pruefung.start(python, {QStringLiteral("-c"), QStringLiteral(R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
audit = doc.audit()
for e in audit.errors + audit.fixes: print(e.code, e.message)
texte = [t.dxf.text for t in doc.modelspace().query("TEXT")]
print(texte)
assert texte == ["Projekt: Brücke über die Aue", "Position: „Süd“ – 5 €"], texte
assert len(doc.modelspace().query(sys.argv[2] + "[layer=='UMRISS']")) >= 1
assert len(doc.modelspace().query("POLYLINE")) == 0
assert doc.layers.get("UMRISS").color == 7
assert len(doc.modelspace().query("LINE[layer=='ACHSEN']")) == 2
sys.exit(1 if audit.has_errors or audit.has_fixes else 0)
)"),
                                pfad, QString::fromLatin1(f.polylinie)});
        ASSERT_TRUE(pruefung.waitForFinished(60000));
        EXPECT_EQ(pruefung.exitCode(), 0) << pruefung.readAllStandardOutput().toStdString()
                                          << pruefung.readAllStandardError().toStdString();
    }
}

} // namespace
