// The menu "Walzprofil einfügen": a catalogue section into a "T" row or as the whole "A" or "P"
// table, each followed by the calculation; the dialog itself driven once through its keys.
#include "Antwort.h"
#include "Fenster.h"
#include "ProfilDialog.h"
#include "ProfilEinsetzen.h"
#include "Walzprofile.h"

#include <QListWidget>

namespace {

// The scripted answer of the section dialog: always this section with these entries.
std::function<std::optional<Profilwahl>(const QString &, const QString &)>
Waehlen(const char *name, const char *zS = "", const char *gamma = "")
{
    Profilwahl wahl;
    wahl.profil = ProfilSuchen(QString::fromLatin1(name)).profil;
    wahl.zS = QString::fromLatin1(zS);
    wahl.gamma = QString::fromLatin1(gamma);
    return [wahl](const QString &, const QString &) { return wahl; };
}

const QString Ersetzen = QStringLiteral("Die Eingabetabelle wird ersetzt. Fortfahren?");

} // namespace

TEST_F(FensterTest, WalzprofilFuelltDieZeileDesZeileneditors)
{
    e().Option1->setChecked(true);
    fenster->profilWaehlen = Waehlen("HEB 300");
    tippen(e().Text8, QStringLiteral("3"));
    dialog.meldungen.clear();
    menue("mWalzprofil")->trigger();
    EXPECT_EQ(dialog.meldungen,
              QStringList{QStringLiteral("Die Zeile 3 liegt außerhalb von 1 bis 2.")});
    EXPECT_EQ(p.n, 1);

    // Row n + 1 is appended, zS half the depth: the section stands on the base.
    tippen(e().Text8, QStringLiteral("2"));
    dialog.meldungen.clear();
    menue("mWalzprofil")->trigger();
    ASSERT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    EXPECT_EQ(p.n, 2);
    EXPECT_EQ(p.Profil[2], 2.0F);
    EXPECT_FLOAT_EQ(p.b[2], 149.08F);  // cm²
    EXPECT_FLOAT_EQ(p.h[2], 25170.0F); // cm⁴
    EXPECT_FLOAT_EQ(p.zS[2], 15.0F);
    EXPECT_EQ(e().Text5->text(), QStringLiteral(" 2"));
    EXPECT_EQ(e().Text6->text(), QStringLiteral("30"));
    EXPECT_EQ(e().Text8->text(), QStringLiteral("2"));
    EXPECT_EQ(e().Text10->text(), QStringLiteral("149,08"));
    EXPECT_EQ(zelle(e().MSFlexGrid1, 1, 2), QStringLiteral("149,080"));
    EXPECT_TRUE(p.Berechnet);
    EXPECT_FALSE(p.DateiGeladen);
    EXPECT_EQ(zelle(e().MSFlexGrid2, 0, 2), QStringLiteral("437,0800"));

    // Row 1 with a zS of its own; the total height rises to the section's top edge.
    tippen(e().Text8, QStringLiteral("1"));
    fenster->profilWaehlen = Waehlen("IPE 200", "40");
    menue("mWalzprofil")->trigger();
    ASSERT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    EXPECT_EQ(p.n, 2);
    EXPECT_FLOAT_EQ(p.b[1], 28.48F);
    EXPECT_FLOAT_EQ(p.zS[1], 40.0F);
    EXPECT_FLOAT_EQ(p.hG, 50.0F);
    EXPECT_EQ(e().Text12->text(), QStringLiteral("40"));
    EXPECT_TRUE(dialog.gefragt.isEmpty());
}

TEST_F(FensterTest, WalzprofilErsetztDieEckenNachJaUndBehaeltSieNachNein)
{
    e().Option3->setChecked(true);
    // The default triangle is replaced without a question.
    fenster->profilWaehlen = Waehlen("IPE 300");
    menue("mWalzprofil")->trigger();
    ASSERT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    EXPECT_TRUE(dialog.gefragt.isEmpty());
    EXPECT_EQ(p.nE, 12);
    EXPECT_FLOAT_EQ(p.l[1], 15.0F); // b = 150 mm in cm
    EXPECT_EQ(e().Text5->text(), QStringLiteral(" 12"));
    EXPECT_NEAR(p.A, 53.81, 53.81 * 0.003);
    EXPECT_NEAR(p.Iy, 8356, 8356 * 0.003);

    // Now the table holds a section: "no" keeps it, "yes" replaces it.
    const Projektzustand vorher = p;
    fenster->profilWaehlen = Waehlen("HEB 200");
    dialog.antworten = {false};
    menue("mWalzprofil")->trigger();
    EXPECT_EQ(dialog.gefragt, QStringList{Ersetzen});
    EXPECT_EQ(p.nE, 12);
    EXPECT_EQ(p.l, vorher.l);
    EXPECT_EQ(p.r, vorher.r);
    EXPECT_EQ(p.A, vorher.A);

    dialog.antworten = {true};
    menue("mWalzprofil")->trigger();
    EXPECT_EQ(dialog.gefragt.size(), 2);
    EXPECT_FLOAT_EQ(p.l[1], 20.0F);
    EXPECT_NEAR(p.A, 78.08, 78.08 * 0.003);
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
}

TEST_F(FensterTest, WalzprofilAbgelehntAendertNichts)
{
    // A table of the user's own, so that a question would be due: the refusal comes first.
    tippen(e().Text8, QStringLiteral("3"));
    tippen(e().Text11, QStringLiteral("12"));
    struct Fall {
        const char *einheit;
        const char *gamma;
        const char *meldung;
    };
    const Fall faelle[] = {
        {"in", "", "Walzprofile gibt es nur in den Längeneinheiten mm, cm und m, nicht in \"in\"."},
        {"cm", "0", "Der Winkel gamma = 0° liegt außerhalb von 0,001 bis 360."},
        {"cm", "0,1",
         "Der Winkel gamma = 0,1° ergäbe 3608 Umrisspunkte, höchstens 199 sind "
         "möglich: einen größeren Winkel wählen."},
    };
    for (const Fall &fall : faelle) {
        eingeben(e().Text1, QString::fromLatin1(fall.einheit));
        const Projektzustand vorher = p;
        dialog.meldungen.clear();
        fenster->profilWaehlen = Waehlen("HEB 300", "", fall.gamma);
        menue("mWalzprofil")->trigger();
        EXPECT_EQ(dialog.meldungen.join(u'|').toStdString(), fall.meldung);
        EXPECT_TRUE(dialog.gefragt.isEmpty());
        EXPECT_EQ(p.n, vorher.n);
        EXPECT_EQ(p.y, vorher.y);
        EXPECT_EQ(p.z, vorher.z);
        EXPECT_EQ(e().Text5->text(), QStringLiteral(" 3"));
    }
}

TEST_F(FensterTest, WalzprofilDialogSuchtBeimTippenUndFuegtMitReturnEin)
{
    QStringList gesehen;
    QString hoehe;
    Antwort antwort([&](QWidget *offen) {
        auto *auswahl = qobject_cast<ProfilDialog *>(offen);
        if (auswahl == nullptr) {
            return false;
        }
        gesehen << auswahl->windowTitle();
        auto *suche = auswahl->findChild<QLineEdit *>(QStringLiteral("Suche"));
        auto *liste = auswahl->findChild<QListWidget *>(QStringLiteral("Profilliste"));
        QTest::keyClicks(suche, QStringLiteral("HEB 3"));
        for (int i = 0; i < liste->count(); ++i) {
            gesehen << liste->item(i)->text();
        }
        // Down and up again from the search field move in the list.
        QTest::keyClick(suche, Qt::Key_Down);
        gesehen << liste->currentItem()->text();
        QTest::keyClick(suche, Qt::Key_Up);
        hoehe = auswahl->findChild<QLabel *>(QStringLiteral("h"))->text();
        QTest::keyClick(suche, Qt::Key_Return);
        return true;
    });
    menue("mWalzprofil")->trigger();
    EXPECT_FALSE(antwort.abgelaufen);
    EXPECT_EQ(gesehen,
              (QStringList{QStringLiteral("Walzprofil einfügen"), QStringLiteral("HEB 300"),
                           QStringLiteral("HEB 320"), QStringLiteral("HEB 340"),
                           QStringLiteral("HEB 360"), QStringLiteral("HEB 320")}));
    EXPECT_EQ(hoehe, QStringLiteral("300"));
    ASSERT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    EXPECT_EQ(p.n, Umrisspunkte(5));
    EXPECT_NEAR(p.A, 149.08, 149.08 * 0.003);
}
