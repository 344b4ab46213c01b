// The single-value fields: entry, limits, messages and follow-ups when the user leaves them.
#include "Fenster.h"

#include <QLabel>
#include <QRadioButton>

namespace {

struct Fall {
    const char *typ;
    const char *feld;
    const char *eingabe;
    float erwartet;
    const char *meldung; // empty: none
};

} // namespace

TEST_F(FensterTest, FelderNehmenIhreEingabeBeimVerlassen)
{
    const Fall faelle[] = {
        {"P", "Text14", "12,5", 12.5F, ""},
        {"P", "Text14", "1,5,3", 1.5F, ""},
        {"P", "Text14", "1.000,5", 1.0F, ""},
        {"P", "Text14", "1 000", 1000.0F, ""},
        {"P", "Text14", "20000", 10000.0F,
         "Der obere Grenzwert Normalkraft= 10000 wird überschritten, Eingabe überprüfen!"},
        {"P", "Text15", "-20000", -10000.0F,
         "Der untere Grenzwert Biegemoment My=-10000 wird unterschritten, Eingabe überprüfen!"},
        {"P", "Text16", "7", 7.0F, ""},
        {"P", "Text5", "", 3.0F,
         "Der untere Grenzwert Eckpunkte= 3 wird unterschritten, Eingabe überprüfen!"},
        {"T", "Text5", "2.5", 2.0F, ""},
        {"T", "Text5", "3.5", 4.0F, ""},
        {"T", "Text5", "250", 200.0F,
         "Der obere Grenzwert Teilquerschnitte= 200 wird überschritten, Eingabe überprüfen!"},
        {"T", "Text6", "2000", 1000.0F,
         "Der obere Grenzwert Gesamthöhe= 1000 wird überschritten, Eingabe überprüfen!"},
        {"A", "Text6", "0.001", 0.001F, ""},
        {"A", "Text6", "0.0009", 0.001F,
         "Der untere Grenzwert Winkel Ausrundung= 0,001 wird unterschritten, Eingabe überprüfen!"},
        {"A", "Text7", "-400", -360.0F,
         "Der untere Grenzwert Anfangswinkel=-360 wird unterschritten, Eingabe überprüfen!"},
        {"A", "Text13", "10", 0.1F, ""},
        {"A", "Text13", "0,1", 0.001F, ""},
        {"A", "Text13", "-5", -0.05F, ""},
        {"A", "Text5", "7", 7.0F, ""},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.typ) + " " + fall.feld + " " + fall.eingabe);
        QRadioButton *option = QString::fromLatin1(fall.typ) == u"T"   ? e().Option1
                               : QString::fromLatin1(fall.typ) == u"A" ? e().Option3
                                                                       : e().Option2;
        option->setChecked(true);
        dialog.meldungen.clear();
        auto *feld = e().findChild<QLineEdit *>(QString::fromLatin1(fall.feld));
        eingeben(feld, QString::fromUtf8(fall.eingabe));
        const QString name = QString::fromLatin1(fall.feld);
        const bool ecken = p.Typ == u"A";
        const float wert = name == u"Text14"   ? p.N
                           : name == u"Text15" ? p.My
                           : name == u"Text16" ? p.Mz
                           : name == u"Text5"  ? static_cast<float>(ecken ? p.nE : p.n)
                           : name == u"Text6"  ? (ecken ? p.gamma : p.hG)
                           : name == u"Text7"  ? p.beta[0]
                                               : p.Toleranz;
        EXPECT_EQ(wert, fall.erwartet);
        const QStringList erwartet =
            *fall.meldung != 0 ? QStringList{QString::fromUtf8(fall.meldung)} : QStringList{};
        EXPECT_EQ(dialog.meldungen, erwartet);
        // The field is never corrected.
        EXPECT_EQ(feld->text(), QString::fromUtf8(fall.eingabe));
    }
}

TEST_F(FensterTest, EinheitBenenntDieLastfelderSofortDieTabelleErstBeimNeuaufbau)
{
    eingeben(e().Text1, QStringLiteral("mm"));
    EXPECT_EQ(p.EinheitLaenge, QStringLiteral("mm"));
    EXPECT_EQ(e().Label12->text(), QStringLiteral("Biegemoment My [kNmm]"));
    const auto kopf = [&] {
        return e().MSFlexGrid1->model()->headerData(1, Qt::Horizontal).toString();
    };
    EXPECT_FALSE(kopf().contains(QStringLiteral("mm")));
    eingeben(e().Text5, QStringLiteral("4"));
    EXPECT_TRUE(kopf().contains(QStringLiteral("mm")));
    // A longer unit still leaves the caption readable in full beside its field.
    eingeben(e().Text2, QStringLiteral("daN"));
    EXPECT_EQ(e().Label12->text(), QStringLiteral("Biegemoment My [daNmm]"));
    for (const QLabel *label : {e().Label11, e().Label12}) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        EXPECT_LE(label->geometry().right(), e().Text15->x());
    }
}

TEST_F(FensterTest, EckenzahlBautDieTabelleNeuDerTooltipFolgtSpaeter)
{
    e().Option3->setChecked(true);
    EXPECT_TRUE(e().Text13->toolTip().startsWith(QStringLiteral("Die  3 Längen")));
    eingeben(e().Text5, QStringLiteral("5"));
    EXPECT_EQ(e().MSFlexGrid1->model()->rowCount(), 5);
    EXPECT_TRUE(e().Text13->toolTip().startsWith(QStringLiteral("Die  3 Längen")));
}

TEST_F(FensterTest, TypwechselErsetztDenQuerschnittDurchVorgaben)
{
    eingeben(e().Text14, QStringLiteral("5"));
    eingeben(e().Text3, QStringLiteral("Halle"));
    e().Option1->setChecked(true);
    EXPECT_EQ(p.Projekt, QStringLiteral("Halle")); // the header the user typed stays
    EXPECT_EQ(p.N, 5.0F);                          // loads stay
    EXPECT_TRUE(e().Text9->isVisibleTo(&e()));
    EXPECT_EQ(e().Label12->text(), QStringLiteral("Biegemoment M [kNcm]"));
    EXPECT_EQ(e().Label7->text(), QStringLiteral("\nGesamthöhe HG"));
    e().Option2->setChecked(true);
    EXPECT_EQ(p.n, 3);
    EXPECT_EQ(p.y[2], 20.0F);
}
