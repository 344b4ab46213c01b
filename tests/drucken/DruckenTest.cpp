// The print command: prompts, printer choice, page numbering, cancel and failures.
#include "Drucken.h"
#include "ErweiterteBeispiele.h"
#include "Protokollflaeche.h"
#include "SkriptDialog.h"

#include <QPrinter>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <numbers>

namespace {

const QString Fehlertext = QStringLiteral("Die Ausgabe konnte nicht gedruckt werden. ");

Projektzustand Projekt(const QString &typ)
{
    Projektzustand p;
    p.Typ = typ;
    p.Projekt = QStringLiteral("Test");
    p.Position = QStringLiteral("1");
    p.Datei = QStringLiteral("/tmp/Test.VX") + typ;
    p.EinheitLaenge = QStringLiteral("cm");
    p.EinheitKraft = QStringLiteral("kN");
    p.n = 3;
    p.y = {0, 0, 10, 0, 0};
    p.z = {0, 0, 0, 10, 0};
    p.A = 50;
    p.sig = {0, 1, -1, 0.5F, 1};
    p.sigMax = 1;
    p.Ergebnisse = ErgA;
    p.Ausgabeziel = -1;
    return p;
}

// The dialog confirms the printer choice.
void Bestaetigen(SkriptDialog &d)
{
    d.drucker = [](Druckauftrag &) { return true; };
}

// The page labels in the order printed, one per page, and the documents finished.
QStringList Seitenlabel(const Protokollflaeche &f)
{
    QStringList label;
    for (const auto &t : f.texte()) {
        if (t.text.startsWith(QStringLiteral("- ")) && t.text.endsWith(QStringLiteral(" -"))) {
            label << t.text + QStringLiteral(" @") + QString::number(t.seite);
        }
    }
    return label;
}

bool AufSeite(const Protokollflaeche &f, int seite, const QString &anfang)
{
    return std::any_of(f.texte().begin(), f.texte().end(), [&](const auto &t) {
        return t.seite == seite && t.text.startsWith(anfang);
    });
}

TEST(Drucken, SeitenUndNummernJeVariante)
{
    struct Fall {
        QString typ;
        int variante;
        qint16 seitenzahl;
        QStringList label; // "label @document"
    };
    const Fall faelle[] = {
        {QStringLiteral("P"), 1, 1, {QStringLiteral("- A 5 - @1")}},
        {QStringLiteral("P"), 2, 2, {QStringLiteral("- A 5 - @1"), QStringLiteral("- A 6 - @2")}},
        {QStringLiteral("P"), 3, 1, {QStringLiteral("- A 5 - @1")}},
        {QStringLiteral("T"), 2, 2, {QStringLiteral("- A 5 - @1"), QStringLiteral("- A 6 - @2")}},
        {QStringLiteral("T"), 3, 1, {QStringLiteral("- A 5 - @1")}},
    };
    for (const Fall &fall : faelle) {
        Projektzustand p = Projekt(fall.typ);
        p.Seitenzahl = fall.seitenzahl;
        SkriptDialog d;
        Bestaetigen(d);
        d.eingaben = {QStringLiteral("5"), QStringLiteral("A")};
        Protokollflaeche f;
        Drucken(p, fall.variante, d, &f);
        const std::string fallname = fall.typ.toStdString() + std::to_string(fall.variante);

        EXPECT_EQ(d.fragen, QStringList({QStringLiteral("Anfangsseite [1]"),
                                         QStringLiteral("Anhangbezeichnung [A]")}));
        ASSERT_EQ(d.druckauftraege.size(), 1U);
        const Druckauftrag &a = d.druckauftraege[0];
        EXPECT_EQ(a.titel, QStringLiteral("Druckerauswahl"));
        EXPECT_EQ(a.kopien, 1);
        EXPECT_EQ(a.minSeite, 5);
        EXPECT_EQ(a.maxSeite, 4 + fall.seitenzahl);
        EXPECT_EQ(a.vonSeite, 5);
        EXPECT_EQ(a.bisSeite, 4 + fall.seitenzahl);
        EXPECT_TRUE(a.seitenbereich);
        EXPECT_NE(a.drucker, nullptr);

        EXPECT_EQ(Seitenlabel(f), fall.label) << fallname;
        // Every page is a document of its own.
        EXPECT_EQ(std::count(f.ablauf().begin(), f.ablauf().end(), QStringLiteral("EndDoc")),
                  fall.label.size())
            << fallname;
        EXPECT_EQ(f.ablauf().back(), QStringLiteral("EndDoc"));
        // The report is on the first page of variants 1 and 2 only; the file is named on no page
        // of a job that starts at 5.
        EXPECT_EQ(AufSeite(f, 1, QStringLiteral("Programm  Vilo.vbp")), fall.variante < 3)
            << fallname;
        EXPECT_FALSE(AufSeite(f, 1, QStringLiteral("Datei:")));
        EXPECT_TRUE(d.meldungen.isEmpty());
        EXPECT_EQ(p.Ausgabeziel, 1);
        EXPECT_EQ(p.Seite, 4 + fall.seitenzahl);
        EXPECT_EQ(p.Anfangsseite, 5);
        EXPECT_EQ(p.Ausgabe, nullptr);
    }
}

TEST(Drucken, ZeichnungsseiteTraegtDieZeichnungDateiNurAufSeiteEins)
{
    Projektzustand p = Projekt(QStringLiteral("P"));
    p.Seitenzahl = 2;
    SkriptDialog d;
    Bestaetigen(d);
    Protokollflaeche f;
    Drucken(p, 2, d, &f);
    EXPECT_EQ(Seitenlabel(f),
              QStringList({QStringLiteral("- A 1 - @1"), QStringLiteral("- A 2 - @2")}));
    EXPECT_TRUE(AufSeite(f, 1, QStringLiteral("Datei: /tmp/Test.VXP")));
    EXPECT_FALSE(AufSeite(f, 2, QStringLiteral("Datei:")));
    // The outline of the polygon is drawn below the header of page 2.
    const auto auf2 = std::count_if(f.striche().begin(), f.striche().end(),
                                    [](const auto &s) { return s.seite == 2; });
    EXPECT_GE(auf2, 4); // the header rule and the three edges
}

// The longest outline the tables hold, loaded so that every corner's stress is listed.
Projektzustand LangerUmriss(const QString &typ)
{
    Projektzustand p = Projekt(typ);
    p.n = MaxZeilen;
    p.nE = MaxZeilen;
    for (std::size_t i = 1; i <= MaxZeilen; ++i) {
        const double winkel = 2 * std::numbers::pi * static_cast<double>(i) / MaxZeilen;
        p.y.at(i) = static_cast<float>(10 * std::cos(winkel));
        p.z.at(i) = static_cast<float>(10 * std::sin(winkel));
        p.sig.at(i) = p.z.at(i);
        p.b.at(i) = 1;
        p.h.at(i) = 1;
        p.l.at(i) = 1;
        p.alfa.at(i) = 1.8F;
    }
    p.N = 10;
    p.My = 100;
    return p;
}

// A report longer than a sheet runs on to further sheets, each with the page header and the next
// number, and the pages after it are numbered on: for every page kind, with the report first and
// with the added pages alone.
TEST(Drucken, JedesBlattHatKopfUndDieNaechsteNummer)
{
    struct Fall {
        QString typ;
        int variante;
        bool angehaengt; // extended values and resistance pages after the variant's
    };
    const Fall faelle[] = {
        {QStringLiteral("P"), 1, false}, {QStringLiteral("P"), 2, true},
        {QStringLiteral("P"), 3, true},  {QStringLiteral("P"), 4, true},
        {QStringLiteral("T"), 2, true},  {QStringLiteral("A"), 2, true},
    };
    const ErweiterteWerte w = RechteckWerte(20, 10);
    const Tragfaehigkeitsbericht b =
        TragfaehigkeitsberichtBerechnen(LangerUmriss(QStringLiteral("P")), 23.5, QString());
    for (const Fall &fall : faelle) {
        Projektzustand p = LangerUmriss(fall.typ);
        p.Seitenzahl = Seitenanzahl(fall.variante, fall.angehaengt, fall.angehaengt);
        SkriptDialog d;
        Bestaetigen(d);
        d.eingaben = {QStringLiteral("3"), QStringLiteral("A")};
        Protokollflaeche f;
        Drucken(p, fall.variante, d, &f, fall.angehaengt ? &w : nullptr, nullptr,
                fall.angehaengt ? &b : nullptr);
        const std::string name = fall.typ.toStdString() + std::to_string(fall.variante);
        EXPECT_TRUE(d.meldungen.isEmpty()) << name << d.meldungen.join(u'|').toStdString();

        // One label per sheet, numbered on from 3 without a gap.
        const QStringList label = Seitenlabel(f);
        const int blaetter = f.texte().back().seite;
        ASSERT_EQ(label.size(), blaetter) << name << ::testing::PrintToString(label);
        for (int i = 0; i < blaetter; ++i) {
            EXPECT_EQ(label[i], QStringLiteral("- A %1 - @%2").arg(3 + i).arg(i + 1)) << name;
        }
        EXPECT_EQ(p.Seite, 2 + blaetter) << name;
        if (fall.variante < 3) {
            EXPECT_GT(blaetter, p.Seitenzahl) << name; // the report did run on
        }
        // The printer dialog's range counts the sheets the report runs on to.
        ASSERT_EQ(d.druckauftraege.size(), 1U);
        EXPECT_EQ(d.druckauftraege[0].maxSeite, 2 + blaetter) << name;
        // Every text of a sheet below its header lies below the header's last line, and the
        // listing goes on in its own 12-point font.
        std::map<int, double> kopfende;
        for (const auto &t : f.texte()) {
            if (t.text == QStringLiteral("Position:")) {
                kopfende[t.seite] = t.y;
            }
        }
        ASSERT_EQ(static_cast<int>(kopfende.size()), blaetter) << name;
        bool kopf = true;
        int seite = 0;
        for (const auto &t : f.texte()) {
            if (t.seite != seite) {
                seite = t.seite;
                kopf = true;
            }
            if (kopf) {
                kopf = !t.text.startsWith(QStringLiteral("Einheiten:"));
                continue;
            }
            EXPECT_GT(t.y, kopfende[t.seite]) << name << " " << t.text.toStdString();
            EXPECT_LT(t.y, 297.0 - 15.0) << name << " " << t.text.toStdString();
            if (t.text.startsWith(QStringLiteral("Spannung sig"))) {
                EXPECT_EQ(t.groesse, 12.0) << name;
            }
        }
    }
}

TEST(Drucken, AntwortenAufDieFragen)
{
    struct Fall {
        std::optional<QString> seite;
        std::optional<QString> anhang;
        qint16 erwartet;
        QString label;
    };
    const Fall faelle[] = {
        {QStringLiteral("3.7"), QStringLiteral("B"), 4, QStringLiteral("- B 4 -")},
        {QStringLiteral("2.5"), QStringLiteral("A"), 2, QStringLiteral("- A 2 -")},
        {QStringLiteral("abc"), QStringLiteral("A"), 0, QStringLiteral("- A 0 -")},
        {QStringLiteral(" -7"), QStringLiteral("Anl."), -7, QStringLiteral("- Anl.-7 -")},
        {QString(), QString(), 0, QStringLiteral("-  0 -")}, // both prompts emptied
    };
    for (const Fall &fall : faelle) {
        Projektzustand p = Projekt(QStringLiteral("P"));
        p.Seitenzahl = 1;
        SkriptDialog d;
        Bestaetigen(d);
        d.eingaben = {fall.seite, fall.anhang};
        Protokollflaeche f;
        Drucken(p, 1, d, &f);
        EXPECT_EQ(p.Anfangsseite, fall.erwartet);
        EXPECT_EQ(Seitenlabel(f), QStringList(fall.label + QStringLiteral(" @1")));
        EXPECT_TRUE(d.meldungen.isEmpty());
    }
}

TEST(Drucken, AbbruchDerDruckerauswahlDrucktNichtsUndMeldetNichts)
{
    Projektzustand p = Projekt(QStringLiteral("P"));
    p.Seitenzahl = 2;
    SkriptDialog d; // cancels the printer dialog
    d.eingaben = {QStringLiteral("7"), QStringLiteral("C")};
    Protokollflaeche f;
    Drucken(p, 2, d, &f);
    EXPECT_TRUE(f.texte().empty());
    EXPECT_TRUE(f.ablauf().empty());
    EXPECT_TRUE(d.meldungen.isEmpty());
    EXPECT_EQ(p.Ausgabeziel, -1);
    EXPECT_EQ(p.Anfangsseite, 7);
    EXPECT_EQ(p.Anhangbezeichnung, QStringLiteral("C"));
}

TEST(Drucken, AbbruchEinerFrageBeendetDenBefehlVorDerDruckerauswahl)
{
    // Cancelling the first-page or the appendix prompt: no printer dialog, no page, nothing
    // stored, for every variant.
    const std::deque<std::optional<QString>> antworten[] = {
        {std::nullopt},
        {QStringLiteral("5"), std::nullopt},
    };
    for (int variante = 1; variante <= 4; ++variante) {
        for (const auto &eingaben : antworten) {
            Projektzustand p = Projekt(QStringLiteral("P"));
            p.Seitenzahl = variante == 2 ? 3 : 2;
            p.Anfangsseite = 3;
            p.Anhangbezeichnung = QStringLiteral("B");
            SkriptDialog d;
            Bestaetigen(d);
            d.eingaben = eingaben;
            Protokollflaeche f;
            const ErweiterteWerte keine;
            Drucken(p, variante, d, &f, &keine);
            EXPECT_TRUE(d.druckauftraege.empty()) << variante;
            EXPECT_TRUE(f.texte().empty()) << variante;
            EXPECT_TRUE(f.ablauf().empty()) << variante;
            EXPECT_TRUE(d.meldungen.isEmpty()) << variante;
            EXPECT_EQ(p.Anfangsseite, 3);
            EXPECT_EQ(p.Anhangbezeichnung, QStringLiteral("B"));
            EXPECT_EQ(p.Ausgabeziel, -1);
        }
    }
}

TEST(Drucken, FehlerBeendenDenBefehlMitMeldung)
{
    // The highest page number of the range must fit in 16 bits.
    {
        Projektzustand p = Projekt(QStringLiteral("P"));
        p.Seitenzahl = 2;
        SkriptDialog d;
        Bestaetigen(d);
        d.eingaben = {QStringLiteral("32767"), QStringLiteral("A")};
        Protokollflaeche f;
        Drucken(p, 2, d, &f);
        ASSERT_EQ(d.meldungen.size(), 1);
        EXPECT_TRUE(d.meldungen[0].startsWith(Fehlertext + QStringLiteral("Überlauf")));
        EXPECT_TRUE(f.texte().empty());
        EXPECT_EQ(p.Ausgabeziel, 0);
    }
    // With one page 32767 is a page number like any other.
    {
        Projektzustand p = Projekt(QStringLiteral("P"));
        p.Seitenzahl = 1;
        SkriptDialog d;
        Bestaetigen(d);
        d.eingaben = {QStringLiteral("32767"), QStringLiteral("A")};
        Protokollflaeche f;
        Drucken(p, 3, d, &f);
        EXPECT_TRUE(d.meldungen.isEmpty());
        EXPECT_EQ(Seitenlabel(f), QStringList(QStringLiteral("- A 32767 - @1")));
    }
    // A first page outside 16 bits is refused before the printer is chosen.
    {
        Projektzustand p = Projekt(QStringLiteral("P"));
        p.Seitenzahl = 1;
        SkriptDialog d;
        Bestaetigen(d);
        d.eingaben = {QStringLiteral("40000"), QStringLiteral("A")};
        Protokollflaeche f;
        Drucken(p, 1, d, &f);
        ASSERT_EQ(d.meldungen.size(), 1);
        EXPECT_TRUE(d.meldungen[0].startsWith(Fehlertext));
        EXPECT_TRUE(d.druckauftraege.empty());
        EXPECT_EQ(p.Anfangsseite, 1);
        EXPECT_EQ(p.Ausgabeziel, -1);
    }
    // A failure of the surface ends the report at once; later pages are not begun.
    {
        Projektzustand p = Projekt(QStringLiteral("P"));
        p.Seitenzahl = 2;
        SkriptDialog d;
        Bestaetigen(d);
        Protokollflaeche f;
        f.fehlerNachTexten = 20;
        Drucken(p, 2, d, &f);
        EXPECT_EQ(d.meldungen, QStringList(Fehlertext + QStringLiteral("Papierstau")));
        EXPECT_EQ(f.texte().size(), 20U);
        EXPECT_TRUE(f.ablauf().empty() || f.ablauf().back() != QStringLiteral("EndDoc"));
        EXPECT_EQ(p.Ausgabeziel, 0);
        EXPECT_EQ(p.Ausgabe, nullptr);
    }
}

} // namespace
