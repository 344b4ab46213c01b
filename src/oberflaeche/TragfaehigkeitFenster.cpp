// The dock window "Tragfähigkeit": its state, the calculation off the window's thread and the
// yield strength.
#include "TragfaehigkeitFenster.h"

#include "Anzeigezahl.h"
#include "Diagrammflaeche.h"
#include "Dialog.h"
#include "Projektzustand.h"
#include "Werkstoff.h"

#include <QApplication>
#include <QComboBox>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {

// How often an open window compares the project with its values, as the extended values do.
constexpr int PruefAbstandMs = 300;

const QString SorteSchluessel = QStringLiteral("Tragfaehigkeit/Sorte");
const QString FySchluessel = QStringLiteral("Tragfaehigkeit/fy");

QSettings Einstellungen()
{
    return {QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vilo"),
            QStringLiteral("vilo")};
}

// A typed number with a comma or a point as decimal separator; NaN for anything else.
double Zahl(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = QLocale::c().toDouble(t, &ok);
    return ok ? wert : std::numeric_limits<double>::quiet_NaN();
}

// The calculation as the worker runs it: whatever it throws becomes a message.
Tragfaehigkeitsbericht
Sicher(const std::function<Tragfaehigkeitsbericht(const Projektzustand &, double, const QString &)>
           &rechnen,
       const Projektzustand &p, double fy, const QString &sorte)
{
    try {
        return rechnen(p, fy, sorte);
    } catch (const std::exception &fehler) {
        Tragfaehigkeitsbericht keiner;
        keiner.werte.meldung = QStringLiteral("Die Tragfähigkeit konnte nicht berechnet werden: ")
                               + QString::fromUtf8(fehler.what());
        return keiner;
    }
}

Eingabestand OhneKopf(Eingabestand stand)
{
    stand.Projekt.clear();
    stand.Position.clear();
    return stand;
}

} // namespace

const QString TragfaehigkeitFenster::Rechnettext = QStringLiteral("wird berechnet …");
const QString TragfaehigkeitFenster::Veraltettext =
    QStringLiteral("Nicht aktuell: Querschnitt, Lasten, Einheiten oder fy wurden nach dieser "
                   "Berechnung geändert.");
const QString TragfaehigkeitFenster::Freitext = QStringLiteral("frei");

bool TragfaehigkeitFenster::Stand::operator==(const Stand &anderer) const
{
    return sorte == anderer.sorte && fyText == anderer.fyText
           && Unterschied(eingabe, anderer.eingabe).anzahl == 0
           && eingabe.EinheitLaenge == anderer.eingabe.EinheitLaenge
           && eingabe.EinheitKraft == anderer.eingabe.EinheitKraft;
}

bool TragfaehigkeitFenster::NurLastenAnders(const Stand &werte, const Stand &jetzt)
{
    if (werte.eingabe.N == jetzt.eingabe.N && werte.eingabe.My == jetzt.eingabe.My
        && werte.eingabe.Mz == jetzt.eingabe.Mz) {
        return false;
    }
    Stand mitLasten = werte;
    mitLasten.eingabe.N = jetzt.eingabe.N;
    mitLasten.eingabe.My = jetzt.eingabe.My;
    mitLasten.eingabe.Mz = jetzt.eingabe.Mz;
    return mitLasten == jetzt;
}

TragfaehigkeitFenster::TragfaehigkeitFenster(Projektzustand &p, Dialog &dialog, QWidget *eltern)
    : QDockWidget(QStringLiteral("Tragfähigkeit"), eltern), p_(p), dialog_(dialog)
{
    setObjectName(QStringLiteral("Tragfaehigkeit"));
    setAccessibleName(windowTitle());
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    rechnen = [](const Projektzustand &projekt, double fy, const QString &sorte) {
        return TragfaehigkeitsberichtBerechnen(projekt, fy, sorte);
    };
    aufbauen();

    // The last choice of the user; a grade by default.
    QSettings einstellungen = Einstellungen();
    const QString sorte =
        einstellungen.value(SorteSchluessel, Stahlsortennamen().front()).toString();
    const int index = sorte_->findText(sorte);
    sorte_->setCurrentIndex(index >= 0 ? index : sorte_->findText(Freitext));
    fy_->setText(einstellungen.value(FySchluessel).toString());
    sorteInKraft_ = sorte_->currentText();
    fyInKraft_ = fy_->text().trimmed();
    connect(sorte_, &QComboBox::activated, this, &TragfaehigkeitFenster::sorteGewaehlt);
    connect(fy_, &QLineEdit::textEdited, this, [this] {
        if (sorte_->currentText() != Freitext) {
            sorte_->setCurrentIndex(sorte_->findText(Freitext)); // typed: no grade any more
        }
        pruefen();
    });
    connect(fy_, &QLineEdit::editingFinished, this, &TragfaehigkeitFenster::fyBearbeitet);
    sorteInsFeld();

    rechenpool_ = new QThreadPool(this);
    rechenpool_->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    pruefuhr_ = new QTimer(this);
    connect(pruefuhr_, &QTimer::timeout, this, [this] {
        if (isVisible()) {
            pruefen();
        }
    });
    pruefuhr_->start(PruefAbstandMs);
    anzeigen();
}

TragfaehigkeitFenster::~TragfaehigkeitFenster()
{
    // The children outlive this destructor: a field losing the focus as they go must not reach
    // the window's handlers any more.
    fy_->disconnect(this);
    sorte_->disconnect(this);
}

TragfaehigkeitFenster::Stand TragfaehigkeitFenster::standJetzt() const
{
    Stand s;
    s.eingabe = OhneKopf(StandVon(p_));
    const QString sorte = sorte_->currentText();
    if (sorte != Freitext) {
        s.sorte = sorte;
    } else {
        s.fyText = fy_->text().trimmed();
    }
    return s;
}

Festigkeit TragfaehigkeitFenster::festigkeit(const Stand &stand) const
{
    if (!stand.sorte.isEmpty()) {
        return StahlsorteFestigkeit(stand.sorte, stand.eingabe.EinheitLaenge,
                                    stand.eingabe.EinheitKraft);
    }
    if (stand.fyText.isEmpty()) {
        if (!UmrechnungNmm2(stand.eingabe.EinheitLaenge, stand.eingabe.EinheitKraft)) {
            // The grades are refused in these units: their message asks for a typed fy.
            return StahlsorteFestigkeit(Stahlsortennamen().front(), stand.eingabe.EinheitLaenge,
                                        stand.eingabe.EinheitKraft);
        }
        Festigkeit keine;
        keine.meldung = QStringLiteral("Bitte eine Stahlsorte wählen oder die Streckgrenze fy "
                                       "als Zahl eingeben.");
        return keine;
    }
    return FestigkeitPruefen(Zahl(stand.fyText));
}

void TragfaehigkeitFenster::sorteInsFeld()
{
    const Stand jetzt = standJetzt();
    if (!jetzt.sorte.isEmpty()) {
        const Festigkeit f = festigkeit(jetzt);
        if (f.gueltig) {
            QLocale ort;
            ort.setNumberOptions(QLocale::OmitGroupSeparator);
            fy_->setText(ort.toString(f.fy, 'g', 6)); // the grade's value, to start a typed one
            fyInKraft_ = fy_->text().trimmed();
        }
    }
}

void TragfaehigkeitFenster::sorteGewaehlt(int /*index*/)
{
    sorteInKraft_ = sorte_->currentText();
    gesperrteSorte_.clear();
    sorteInsFeld();
    merken();
    berechnen();
}

void TragfaehigkeitFenster::fyBearbeitet()
{
    if (sorte_->currentText() != Freitext || fragt_) {
        return;
    }
    const QString text = fy_->text().trimmed();
    if (text != fyInKraft_ && !fyAnnehmbar(text)) {
        // Not confirmed: the field and the grade box show the choice in force again.
        sorte_->setCurrentIndex(sorte_->findText(sorteInKraft_));
        fy_->setText(fyInKraft_);
        pruefen();
        return;
    }
    sorteInKraft_ = Freitext;
    fyInKraft_ = text;
    gesperrteSorte_.clear();
    merken();
    berechnen();
}

bool TragfaehigkeitFenster::fyAnnehmbar(const QString &text)
{
    const double fy = Zahl(text);
    const std::optional<double> faktor = UmrechnungNmm2(p_.EinheitLaenge, p_.EinheitKraft);
    // A value that is no yield strength at all gets its message in the page; in units that
    // cannot be converted there is no N/mm² to judge by.
    if (!FestigkeitPruefen(fy).gueltig || !faktor) {
        return true;
    }
    const double nmm2 = fy / *faktor;
    if (nmm2 >= 100 && nmm2 <= 1000) {
        return true;
    }
    fragt_ = true; // the box takes the focus, and the field would be left once more
    const bool ja = dialog_.Frage(QStringLiteral("fy = ") + Anzeigezahl(nmm2)
                                  + QStringLiteral(" N/mm² ist für Baustahl ungewöhnlich. "
                                                   "Trotzdem verwenden?"));
    fragt_ = false;
    return ja;
}

void TragfaehigkeitFenster::einheitenFolgen()
{
    const bool umrechenbar = UmrechnungNmm2(p_.EinheitLaenge, p_.EinheitKraft).has_value();
    if (umrechenbar != sortenGesperrt_) {
        return;
    }
    sortenGesperrt_ = !umrechenbar;
    sorte_->setEnabled(umrechenbar);
    if (!umrechenbar) {
        const QString grund =
            StahlsorteFestigkeit(Stahlsortennamen().front(), p_.EinheitLaenge, p_.EinheitKraft)
                .meldung;
        sorte_->setToolTip(grund);
        sortengrund_->setText(grund);
        sortengrund_->show();
        if (sorte_->currentText() != Freitext) {
            // The grade's fy in other units is not in force here: the field shows none.
            gesperrteSorte_ = sorte_->currentText();
            sorte_->setCurrentIndex(sorte_->findText(Freitext));
            fy_->clear();
            sorteInKraft_ = Freitext;
            fyInKraft_.clear();
        }
        return;
    }
    sorte_->setToolTip({});
    sortengrund_->clear();
    sortengrund_->hide();
    if (!gesperrteSorte_.isEmpty() && fy_->text().trimmed().isEmpty()) {
        sorte_->setCurrentIndex(sorte_->findText(gesperrteSorte_));
        sorteInKraft_ = gesperrteSorte_;
        sorteInsFeld();
    }
    gesperrteSorte_.clear();
}

void TragfaehigkeitFenster::merken() const
{
    QSettings einstellungen = Einstellungen();
    einstellungen.setValue(SorteSchluessel, sorte_->currentText());
    einstellungen.setValue(FySchluessel, fy_->text().trimmed());
}

void TragfaehigkeitFenster::berechnen()
{
    einheitenFolgen(); // the units may have changed
    sorteInsFeld();
    const Stand jetzt = standJetzt();
    if ((zustand_ == Zustand::Werte || zustand_ == Zustand::Fehler) && werteStand_ == jetzt) {
        return; // the shown values are those of this input
    }
    if (zustand_ == Zustand::Rechnet && laufendStand_ == jetzt) {
        return; // being computed
    }
    const int nummer = ++lauf_;
    const Festigkeit f = festigkeit(jetzt);
    if (!f.gueltig) {
        Tragfaehigkeitsbericht keiner;
        keiner.werte.meldung = f.meldung;
        uebernehmen(jetzt, keiner);
        return;
    }
    laufendStand_ = jetzt;
    laufend_ = QtConcurrent::run(rechenpool_, &Sicher, rechnen, p_, f.fy, jetzt.sorte);
    auto *waechter = new QFutureWatcher<Tragfaehigkeitsbericht>(this);
    connect(waechter, &QFutureWatcherBase::finished, this, [this, waechter, nummer, jetzt] {
        waechter->deleteLater();
        if (nummer == lauf_) {
            uebernehmen(jetzt, waechter->result());
        }
    });
    waechter->setFuture(laufend_);
    zustandSetzen(Zustand::Rechnet);
}

Tragfaehigkeitsbericht TragfaehigkeitFenster::aktuellerBericht()
{
    const Stand jetzt = standJetzt();
    if ((zustand_ == Zustand::Werte || zustand_ == Zustand::Fehler) && werteStand_ == jetzt) {
        return bericht_;
    }
    Tragfaehigkeitsbericht neu;
    const Festigkeit f = festigkeit(jetzt);
    if (zustand_ == Zustand::Rechnet && laufendStand_ == jetzt) {
        laufend_.waitForFinished();
        neu = laufend_.result();
    } else if (!f.gueltig) {
        neu.werte.meldung = f.meldung;
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        neu = Sicher(rechnen, p_, f.fy, jetzt.sorte);
        QApplication::restoreOverrideCursor();
    }
    ++lauf_; // a result still on its way is older
    uebernehmen(jetzt, neu);
    return neu;
}

void TragfaehigkeitFenster::uebernehmen(const Stand &stand, Tragfaehigkeitsbericht bericht)
{
    bericht_ = std::move(bericht);
    werteStand_ = stand;
    laufendStand_.reset();
    zahlenFuellen();
    zustandSetzen(bericht_.werte.gueltig ? Zustand::Werte : Zustand::Fehler);
    pruefen(); // the project may have changed while the values were computed
}

void TragfaehigkeitFenster::pruefen()
{
    einheitenFolgen();
    const bool aktuell = zustand_ == Zustand::Werte || zustand_ == Zustand::Fehler;
    if (!aktuell && zustand_ != Zustand::Veraltet) {
        return;
    }
    const Stand jetzt = standJetzt();
    if (werteStand_ && NurLastenAnders(*werteStand_, jetzt)) {
        // The loads follow at once, as the extended values' stresses do; a changed outline or
        // unit waits for the next calculation.
        berechnen();
        return;
    }
    const bool gleich = werteStand_ == jetzt;
    if (aktuell && !gleich) {
        zustandSetzen(Zustand::Veraltet);
    } else if (!aktuell && gleich) {
        zustandSetzen(bericht_.werte.gueltig ? Zustand::Werte : Zustand::Fehler);
    }
}

void TragfaehigkeitFenster::zustandSetzen(Zustand zustand)
{
    const bool anders = zustand != zustand_;
    zustand_ = zustand;
    anzeigen();
    if (anders) {
        Q_EMIT zustandGeaendert(zustand_);
    }
}

QString TragfaehigkeitFenster::kopierText() const
{
    if (zustand_ != Zustand::Werte && zustand_ != Zustand::Fehler) {
        return {};
    }
    return Tragfaehigkeitstext(bericht_);
}

void TragfaehigkeitFenster::showEvent(QShowEvent *ereignis)
{
    QDockWidget::showEvent(ereignis);
    pruefen();
}
