// What the entry fields show: every value whole and with every digit, in the locale's form.
#include "Dateibefehle.h"
#include "Fenster.h"

#include <QImage>

namespace {

// The field shows the whole text: its picture is the same with the cursor at the start and at
// the end, so nothing had to scroll. The field must not have the focus (no cursor is drawn).
bool GanzSichtbar(QLineEdit *feld, const QString &text)
{
    feld->setText(text);
    feld->setCursorPosition(0);
    const QImage anfang = feld->grab().toImage();
    feld->setCursorPosition(static_cast<int>(text.size()));
    return feld->grab().toImage() == anfang;
}

} // namespace

// Each field is wide enough for the largest values its checks allow.
TEST_F(FensterTest, FelderFassenIhreGroesstenWerte)
{
    const struct {
        QRadioButton *Eingabefenster::*typ;
        QLineEdit *Eingabefenster::*feld;
        const char *texte;
    } faelle[] = {
        {&Eingabefenster::Option2, &Eingabefenster::Text5, "200"},
        {&Eingabefenster::Option2, &Eingabefenster::Text8, "200"},
        {&Eingabefenster::Option2, &Eingabefenster::Text10, "-10000"},
        {&Eingabefenster::Option2, &Eingabefenster::Text11, "-10000"},
        {&Eingabefenster::Option2, &Eingabefenster::Text14, "-10000000"},
        {&Eingabefenster::Option2, &Eingabefenster::Text15, "-10000000"},
        {&Eingabefenster::Option2, &Eingabefenster::Text16, "-10000000"},
        {&Eingabefenster::Option1, &Eingabefenster::Text6, "1000"},
        {&Eingabefenster::Option1, &Eingabefenster::Text9, "2"},
        {&Eingabefenster::Option1, &Eingabefenster::Text10, "-10000"},
        {&Eingabefenster::Option1, &Eingabefenster::Text11, "-1000000"},
        {&Eingabefenster::Option1, &Eingabefenster::Text12, "-10000"},
        {&Eingabefenster::Option3, &Eingabefenster::Text6, "0,001 360"},
        {&Eingabefenster::Option3, &Eingabefenster::Text7, "-360"},
        {&Eingabefenster::Option3, &Eingabefenster::Text10, "10000"},
        {&Eingabefenster::Option3, &Eingabefenster::Text11, "-360"},
        {&Eingabefenster::Option3, &Eingabefenster::Text12, "10000"},
    };
    for (const auto &fall : faelle) {
        (e().*fall.typ)->setChecked(true);
        e().Command1->setFocus(Qt::OtherFocusReason);
        QLineEdit *feld = e().*fall.feld;
        for (const QString &text : QString::fromUtf8(fall.texte).split(u' ')) {
            EXPECT_TRUE(GanzSichtbar(feld, text))
                << feld->objectName().toStdString() << " " << text.toStdString();
        }
    }
}

// After an open the fields show the file's values with every digit, read back as they are stored,
// and a field too narrow for its value shows the value's start.
TEST_F(FensterTest, FelderZeigenJedeStelleUndDenAnfang)
{
    const QString pfad = ordner.filePath(QStringLiteral("Last.VXT"));
    Projektzustand last;
    last.Typ = QStringLiteral("T");
    last.n = 1;
    last.hG = 0.24F;
    last.Profil[1] = 1;
    last.b[1] = 12;
    last.h[1] = 1.9F;
    last.zS[1] = 0.12F;
    last.N = -9876.543F;
    last.My = 5000;
    ASSERT_EQ(DateiSchreiben(last, pfad), QString());
    fenster->dateiOeffnen(pfad);
    ASSERT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    EXPECT_EQ(e().Text6->text(), QStringLiteral("0,24"));
    EXPECT_EQ(e().Text11->text(), QStringLiteral("1,9"));
    EXPECT_EQ(e().Text15->text(), QStringLiteral("5000"));
    EXPECT_TRUE(GanzSichtbar(e().Text15, e().Text15->text()));
    EXPECT_EQ(e().Text14->text(), QStringLiteral("-9876,543"));
    EXPECT_EQ(e().Text14->cursorPosition(), 0);

    // A long entry typed and left shows its start again.
    eingeben(e().Text15, QStringLiteral("-9876,54321"));
    EXPECT_EQ(e().Text15->cursorPosition(), 0);

    // Choosing another type and back shows the type's default total height.
    QTest::mouseClick(e().Option2, Qt::LeftButton);
    QTest::mouseClick(e().Option1, Qt::LeftButton);
    ASSERT_EQ(p.Typ, QStringLiteral("T"));
    EXPECT_EQ(e().Text6->text(), QStringLiteral("0,24"));
}
