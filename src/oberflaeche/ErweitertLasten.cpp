// The load fields of the extended values' dock and their settings.
#include "ErweitertLasten.h"

#include "Anzeigezahl.h"
#include "Grenzwert.h"
#include "Lastgrenzen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <cmath>
#include <optional>

namespace {

struct Feldart {
    const char *name;    // objectName and settings key
    const char *groesse; // the caption without its unit, also the accessible name
    const char *tooltip;
};

const std::array<Feldart, 4> Arten{{
    {"Vy", "Querkraft Vy", "Querkraft in Richtung y, durch den Schubmittelpunkt"},
    {"Vz", "Querkraft Vz", "Querkraft in Richtung z, durch den Schubmittelpunkt"},
    {"Mt", "Torsionsmoment Mt", "Torsionsmoment um die Stabachse"},
    {"Nu", "Querdehnzahl ν", "Querdehnzahl des Werkstoffs, 0 bis unter 0,5 (Stahl 0,3)"},
}};

QSettings Einstellungen()
{
    return {QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vilo"),
            QStringLiteral("vilo")};
}

QString Schluessel(ErweitertLasten::Feld feld)
{
    return QStringLiteral("Erweitert/") + QString::fromLatin1(Arten.at(feld).name);
}

// The entry as a number: the comma rule, then the whole text (blanks aside) must be one. An
// empty entry is 0.
std::optional<double> Lesen(const QString &eingabe)
{
    const QString text = KommaRegel(eingabe).trimmed();
    if (text.isEmpty()) {
        return 0.0;
    }
    bool zahl = false;
    const double wert = QLocale::c().toDouble(text, &zahl);
    if (!zahl || !std::isfinite(wert)) {
        return std::nullopt;
    }
    return wert;
}

} // namespace

ErweitertLasten::ErweitertLasten(QWidget *eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("Lasten"));
    auto *raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    const QSettings einstellungen = Einstellungen();
    for (int i = 0; i < 4; ++i) {
        const auto feld = static_cast<Feld>(i);
        const Feldart &art = Arten.at(feld);
        auto *eingabe = new QLineEdit(this);
        eingabe->setObjectName(QString::fromLatin1(art.name));
        eingabe->setAccessibleName(QString::fromUtf8(art.groesse));
        eingabe->setToolTip(QString::fromUtf8(art.tooltip));
        auto *beschriftung = new QLabel(QString::fromUtf8(art.groesse), this);
        beschriftung->setBuddy(eingabe);
        // Two pairs a row: Vy and Vz above, Mt and ν below.
        raster->addWidget(beschriftung, i / 2, (i % 2) * 2);
        raster->addWidget(eingabe, i / 2, (i % 2) * 2 + 1);
        felder_.at(feld) = eingabe;
        beschriftungen_.at(feld) = beschriftung;

        // A stored value that is not one (a hand-edited settings file) gives way to the default.
        bool zahl = false;
        const double gemerkt = einstellungen.value(Schluessel(feld)).toDouble(&zahl);
        // The limits of the loads depend on the project's units, not known yet: a load kept is
        // taken whatever its size, as the user typed it under the units of that session.
        if (zahl && std::isfinite(gemerkt)
            && (feld != Nu || einwandGegen(feld, gemerkt).isEmpty())) {
            werte_.at(feld) = gemerkt;
        }
        eingabe->setText(Anzeigezahl(werte_.at(feld), 15));
        connect(eingabe, &QLineEdit::editingFinished, this, [this, feld] { uebernehmen(feld); });
    }
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(3, 1);
    projektlasten_ = new QLabel(this);
    projektlasten_->setObjectName(QStringLiteral("Projektlasten"));
    projektlasten_->setWordWrap(true);
    raster->addWidget(projektlasten_, 2, 0, 1, 4);
    meldung_ = new QLabel(this);
    meldung_->setObjectName(QStringLiteral("Lastmeldung"));
    meldung_->setWordWrap(true);
    meldung_->hide();
    raster->addWidget(meldung_, 3, 0, 1, 4);
    einheitenSetzen({}, {});
}

ErweitertLasten::~ErweitertLasten() = default;

QString ErweitertLasten::einwandGegen(Feld feld, double wert) const
{
    if (feld == Nu) {
        return wert >= 0 && wert < 0.5
                   ? QString()
                   : QStringLiteral("muss mindestens 0 und kleiner als 0,5 sein");
    }
    const double grenze = lastgrenze(feld);
    return std::abs(wert) <= grenze ? QString()
                                    : QStringLiteral("darf betragsmäßig höchstens ")
                                          + Anzeigezahl(grenze) + QStringLiteral(" sein");
}

double ErweitertLasten::lastgrenze(Feld feld) const
{
    const Lastgrenzen grenzen = LastgrenzenIn(laenge_, kraft_);
    return static_cast<double>(feld == Mt ? grenzen.moment : grenzen.kraft);
}

void ErweitertLasten::projektlastenSetzen(double N, double My, double Mz)
{
    const QString moment = kraft_ + laenge_;
    const QString text = QStringLiteral("Aus der Eingabe: N = ") + Anzeigezahl(N) + QLatin1Char(' ')
                         + kraft_ + QStringLiteral(", My = ") + Anzeigezahl(My) + QLatin1Char(' ')
                         + moment + QStringLiteral(", Mz = ") + Anzeigezahl(Mz) + QLatin1Char(' ')
                         + moment;
    projektlasten_->setText(text);
    projektlasten_->setAccessibleName(text);
}

void ErweitertLasten::einheitenSetzen(const QString &kraft, const QString &laenge)
{
    kraft_ = kraft;
    laenge_ = laenge;
    const std::array<QString, 4> einheiten{kraft, kraft, kraft + laenge, QString()};
    for (int i = 0; i < 4; ++i) {
        const auto feld = static_cast<Feld>(i);
        QString text = QString::fromUtf8(Arten.at(feld).groesse);
        if (!einheiten.at(feld).isEmpty()) {
            text += QStringLiteral(" [") + einheiten.at(feld) + QLatin1Char(']');
        }
        beschriftungen_.at(feld)->setText(text);
    }
}

void ErweitertLasten::uebernehmen(Feld feld)
{
    // Only what the user typed is checked: leaving a field untouched keeps the value in force.
    QLineEdit *eingabefeld = felder_.at(feld);
    if (!eingabefeld->isModified()) {
        return;
    }
    eingabefeld->setModified(false);
    const QString eingabe = eingabefeld->text();
    const std::optional<double> gelesen = Lesen(eingabe);
    const QString einwand =
        gelesen ? einwandGegen(feld, *gelesen) : QStringLiteral("ist keine Zahl");
    einwaende_.at(feld) = einwand.isEmpty()
                              ? QString()
                              : QString::fromUtf8(Arten.at(feld).groesse) + QStringLiteral(": „")
                                    + eingabe.trimmed() + QStringLiteral("“ ") + einwand
                                    + QStringLiteral("; es gilt weiter ")
                                    + Anzeigezahl(werte_.at(feld), 15) + QLatin1Char('.');
    meldungZeigen();
    if (!einwand.isEmpty()) {
        // The field shows the value in force; the line keeps what was refused.
        eingabefeld->setText(Anzeigezahl(werte_.at(feld), 15));
        return;
    }
    if (*gelesen == werte_.at(feld)) {
        return;
    }
    werte_.at(feld) = *gelesen;
    Einstellungen().setValue(Schluessel(feld), *gelesen);
    if (feld == Nu) {
        Q_EMIT nuGeaendert();
    } else {
        Q_EMIT lastenGeaendert();
    }
}

void ErweitertLasten::meldungZeigen()
{
    QStringList zeilen;
    for (const QString &einwand : einwaende_) {
        if (!einwand.isEmpty()) {
            zeilen << einwand;
        }
    }
    const QString text = zeilen.join(u'\n');
    meldung_->setText(text);
    meldung_->setAccessibleName(text);
    meldung_->setVisible(!text.isEmpty());
}
