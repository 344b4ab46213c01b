// The underlined letters of the menus: each opens or chooses one thing only.
#include "Fenster.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// The letter after the single "&" of a caption, in lower case; none without one.
QChar Buchstabe(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                return text[i + 1].toLower();
            }
            ++i; // "&&" is a plain ampersand
        }
    }
    return {};
}

// The captions of the entries whose letter another entry before them has already.
QStringList Doppelte(const QList<QAction *> &aktionen)
{
    QStringList doppelt;
    QString gesehen;
    for (const QAction *aktion : aktionen) {
        const QChar b = Buchstabe(aktion->text());
        if (aktion->isSeparator() || b.isNull()) {
            continue;
        }
        if (gesehen.contains(b)) {
            doppelt << aktion->text();
        }
        gesehen += b;
    }
    return doppelt;
}

} // namespace

TEST_F(FensterTest, TastenbuchstabenSindInDerLeisteUndInJedemMenueEindeutig)
{
    const QList<QAction *> leiste = fenster->menuBar()->actions();
    EXPECT_EQ(Doppelte(leiste), QStringList());
    for (const QAction *menue : leiste) {
        ASSERT_NE(menue->menu(), nullptr);
        EXPECT_EQ(Doppelte(menue->menu()->actions()), QStringList()) << menue->text().toStdString();
    }
    // The letters of the layout stay where nothing clashes; the later of two takes another.
    const auto text = [this](const char *name) {
        return fenster->findChild<QMenu *>(QString::fromLatin1(name))->title();
    };
    EXPECT_EQ(text("mDatei"), QStringLiteral("&Datei"));
    EXPECT_EQ(text("mErg"), QStringLiteral("&Ergebnisse"));
    EXPECT_EQ(text("mD"), QStringLiteral("D&rucken"));
    EXPECT_EQ(menue("mEA")->text(), QStringLiteral("&Ein-/Ausgabe"));
    EXPECT_EQ(menue("mDErweitert")->text(), QStringLiteral("Er&weiterte Werte"));
}
