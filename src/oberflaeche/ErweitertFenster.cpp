// The dock window "Erweiterte Querschnittswerte": load fields, table, accuracy and picture of the
// extended values, computed off the window's thread.
#include "ErweitertFenster.h"

#include "Bildfeld.h"
#include "ErweitertBildflaeche.h"
#include "ErweitertLasten.h"
#include "ErweiterteTabelle.h"
#include "Projektzustand.h"
#include "Zoomsteuerung.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QSettings>
#include <QShortcut>
#include <QTableWidget>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <exception>

namespace {

// How often an open window compares the project's outline with that of its values: often
// enough to grey them before the user reads them, cheap enough to go unnoticed.
constexpr int PruefAbstandMs = 300;

QLabel *Zeile(QWidget *eltern, const char *name)
{
    auto *zeile = new QLabel(eltern);
    zeile->setObjectName(QString::fromLatin1(name));
    zeile->setWordWrap(true);
    zeile->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return zeile;
}

void TextSetzen(QLabel *zeile, const QString &text)
{
    zeile->setText(text);
    zeile->setAccessibleName(text);
    zeile->setVisible(!text.isEmpty());
}

using Rechnung = std::function<ErweiterteWerte(const std::vector<Punkt2> &, double)>;

// The calculation as the worker runs it: whatever it throws becomes a note.
ErweiterteWerte Sicher(const Rechnung &rechnen, const std::vector<Punkt2> &punkte, double nu)
{
    try {
        return rechnen(punkte, nu);
    } catch (const std::exception &fehler) {
        ErweiterteWerte keine;
        keine.meldung = QStringLiteral("Die erweiterten Werte konnten nicht berechnet werden: ")
                        + QString::fromUtf8(fehler.what());
        return keine;
    }
}

} // namespace

const QString ErweitertFenster::Rechnettext = QStringLiteral("wird berechnet …");
const QString ErweitertFenster::Veraltettext =
    QStringLiteral("Nicht aktuell: der Querschnitt wurde nach dieser Berechnung geändert.");
const QString ErweitertFenster::NuVeraltettext =
    QStringLiteral("Nicht aktuell: die Querdehnzahl ν wurde nach dieser Berechnung geändert.");
const QString ErweitertFenster::NuRechnettext =
    QStringLiteral("Nicht aktuell: die Querdehnzahl ν wurde geändert, die Werte werden neu "
                   "berechnet …");

bool ErweitertFenster::Umriss::operator==(const Umriss &anderer) const
{
    return nu == anderer.nu && gleicheFlaeche(anderer);
}

bool ErweitertFenster::Umriss::gleicheFlaeche(const Umriss &anderer) const
{
    if (meldung != anderer.meldung || punkte.size() != anderer.punkte.size()) {
        return false;
    }
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        if (punkte[i].y != anderer.punkte[i].y || punkte[i].z != anderer.punkte[i].z) {
            return false;
        }
    }
    return true;
}

ErweitertFenster::ErweitertFenster(Projektzustand &p, QWidget *eltern)
    : QDockWidget(QStringLiteral("Erweiterte Querschnittswerte"), eltern), p_(p)
{
    setObjectName(QStringLiteral("ErweiterteWerte"));
    setAccessibleName(windowTitle());
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    rechnen = [](const std::vector<Punkt2> &umriss, double nu) {
        ErweiterteOptionen optionen;
        optionen.nu = nu;
        return ErweiterteWerteBerechnen(umriss, optionen);
    };

    auto *inhalt = new QWidget(this);
    auto *spalte = new QVBoxLayout(inhalt);
    zustandszeile_ = Zeile(inhalt, "Zustand");
    // Alone in the window (computing, a note), the line stays at the top.
    zustandszeile_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    spalte->addWidget(zustandszeile_);
    // The fields stay open while the values are not current: a new ν computes them anew.
    lastfelder_ = new ErweitertLasten(inhalt);
    spalte->addWidget(lastfelder_);

    werteBereich_ = new QWidget(inhalt);
    werteBereich_->setObjectName(QStringLiteral("Werte"));
    auto *werte = new QVBoxLayout(werteBereich_);
    werte->setContentsMargins(0, 0, 0, 0);
    tabelle_ = new QTableWidget(0, 6, werteBereich_);
    tabelle_->setObjectName(QStringLiteral("Tabelle"));
    tabelle_->setAccessibleName(windowTitle());
    tabelle_->setHorizontalHeaderLabels({QStringLiteral("Größe"), QStringLiteral("Symbol"),
                                         QStringLiteral("Wert"), QStringLiteral("Einheit"),
                                         QStringLiteral("Fehler"), QStringLiteral("Ort (y; z)")});
    tabelle_->verticalHeader()->hide();
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setWordWrap(false);
    // The quantity takes what the other columns leave and is shortened with "…" in a narrow
    // window; the symbol, value and unit always show whole.
    // Every column as wide as its texts, the last one taking what is left: in a narrow window
    // the table scrolls sideways instead of cutting a quantity's name.
    tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabelle_->horizontalHeader()->setStretchLastSection(true);
    tabelle_->verticalHeader()->setDefaultSectionSize(tabelle_->fontMetrics().height() + 6);
    tabelle_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tabelle_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tabelle_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tabelle_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    werte->addWidget(tabelle_);
    genauigkeit_ = Zeile(werteBereich_, "Genauigkeit");
    werte->addWidget(genauigkeit_);
    hinweis_ = Zeile(werteBereich_, "Hinweis");
    werte->addWidget(hinweis_);
    bild_ = new ErweitertBildflaeche(werteBereich_);
    bild_->setObjectName(QStringLiteral("Bild"));
    werte->addWidget(bildzeileEinrichten(werteBereich_));
    werte->addWidget(bild_, 1);
    spalte->addWidget(werteBereich_, 1);
    setWidget(inhalt);
    setMinimumWidth(380);
    connect(netz_, &QCheckBox::toggled, bild_, &ErweitertBildflaeche::netzZeigen);
    connect(lastfelder_, &ErweitertLasten::lastenGeaendert, this,
            &ErweitertFenster::spannungenAktualisieren);
    connect(lastfelder_, &ErweitertLasten::nuGeaendert, this, [this] {
        if (zustand_ != Zustand::Leer) {
            berechnen();
        }
    });
    tastenEinrichten();

    // A pool of its own: Qt's painting hands work to the global pool and would wait behind a
    // long calculation there. Deleted with the window, it waits for a calculation still running
    // (the engine caps its time).
    rechenpool_ = new QThreadPool(this);
    rechenpool_->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));

    pruefuhr_ = new QTimer(this);
    connect(pruefuhr_, &QTimer::timeout, this, [this] {
        if (isVisible()) {
            pruefen();
        }
    });
    pruefuhr_->start(PruefAbstandMs);
    lastfelder_->einheitenSetzen(p_.EinheitKraft, p_.EinheitLaenge);
    bildAktualisieren();
    anzeigen();
}

ErweitertFenster::~ErweitertFenster() = default;

QWidget *ErweitertFenster::bildzeileEinrichten(QWidget *eltern)
{
    auto *zeile = new QWidget(eltern);
    auto *reihe = new QHBoxLayout(zeile);
    reihe->setContentsMargins(0, 0, 0, 0);
    auto *name = new QLabel(QStringLiteral("Bild:"), zeile);
    bildgroesse_ = new QComboBox(zeile);
    bildgroesse_->setObjectName(QStringLiteral("Bildgroesse"));
    bildgroesse_->setAccessibleName(QStringLiteral("Größe im Bild"));
    for (const Bildgroesse g : {Bildgroesse::TauMtEins, Bildgroesse::TauLasten, Bildgroesse::Sigma,
                                Bildgroesse::SigmaV}) {
        bildgroesse_->addItem(Bildgroessentext(g), static_cast<int>(g));
    }
    name->setBuddy(bildgroesse_);
    // The choice is kept in the settings beside the load fields.
    const int gemerkt = QSettings(QSettings::IniFormat, QSettings::UserScope,
                                  QStringLiteral("vilo"), QStringLiteral("vilo"))
                            .value(QStringLiteral("Erweitert/Bild"), 0)
                            .toInt();
    bildgroesse_->setCurrentIndex(std::clamp(gemerkt, 0, bildgroesse_->count() - 1));
    connect(bildgroesse_, &QComboBox::currentIndexChanged, this, [this](int index) {
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vilo"),
                  QStringLiteral("vilo"))
            .setValue(QStringLiteral("Erweitert/Bild"), index);
        bildAktualisieren();
    });
    netz_ = new QCheckBox(QStringLiteral("Netz zeigen"), zeile);
    netz_->setObjectName(QStringLiteral("NetzZeigen"));
    netz_->setAccessibleName(netz_->text());
    reihe->addWidget(name);
    reihe->addWidget(bildgroesse_, 1);
    reihe->addWidget(netz_);
    return zeile;
}

void ErweitertFenster::tastenEinrichten()
{
    // The picture's keys as in the graph window, wherever the focus is in this window; a click
    // into the picture gives it the focus.
    bild_->setFocusPolicy(Qt::ClickFocus);
    const auto taste = [this](const QKeySequence &folge, auto handlung) {
        auto *kurz = new QShortcut(folge, this);
        kurz->setContext(Qt::WidgetWithChildrenShortcut);
        connect(kurz, &QShortcut::activated, this, handlung);
    };
    const auto zoom = [this](double faktor) {
        bild_->zoomen(faktor, QPointF(bild_->rect().center()));
    };
    taste(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { bild_->einpassen(); });
    taste(QKeySequence(QKeySequence::ZoomIn), [zoom] { zoom(Zoomsteuerung::Raste); });
    taste(QKeySequence(Qt::CTRL | Qt::Key_Equal), [zoom] { zoom(Zoomsteuerung::Raste); });
    taste(QKeySequence(QKeySequence::ZoomOut), [zoom] { zoom(1 / Zoomsteuerung::Raste); });
}

ErweitertFenster::Umriss ErweitertFenster::umrissJetzt() const
{
    Umriss jetzt;
    jetzt.punkte = UmrissDesProjekts(p_, &jetzt.meldung);
    if (!jetzt.punkte.empty()) {
        jetzt.meldung.clear();
    }
    jetzt.nu = lastfelder_->wert(ErweitertLasten::Nu);
    return jetzt;
}

void ErweitertFenster::berechnen()
{
    const Umriss jetzt = umrissJetzt();
    if ((zustand_ == Zustand::Werte || zustand_ == Zustand::Hinweis) && jetzt == werteUmriss_) {
        return; // the shown values are those of this outline
    }
    if (zustand_ == Zustand::Rechnet && jetzt == laufendUmriss_) {
        return; // this outline is being computed
    }
    const int nummer = ++lauf_;
    if (jetzt.punkte.empty() && !jetzt.meldung.isEmpty()) {
        ErweiterteWerte keine;
        keine.meldung = jetzt.meldung;
        uebernehmen(jetzt, keine);
        return;
    }
    laufendUmriss_ = jetzt;
    laufend_ = QtConcurrent::run(rechenpool_, &Sicher, rechnen, jetzt.punkte, jetzt.nu);
    auto *waechter = new QFutureWatcher<ErweiterteWerte>(this);
    connect(waechter, &QFutureWatcherBase::finished, this, [this, waechter, nummer, jetzt] {
        waechter->deleteLater();
        if (nummer == lauf_) {
            uebernehmen(jetzt, waechter->result());
        }
    });
    waechter->setFuture(laufend_);
    zustandSetzen(Zustand::Rechnet);
}

ErweiterteWerte ErweitertFenster::aktuelleWerte()
{
    const Umriss jetzt = umrissJetzt();
    if ((zustand_ == Zustand::Werte || zustand_ == Zustand::Hinweis) && jetzt == werteUmriss_) {
        return werte_;
    }
    ErweiterteWerte neu;
    if (zustand_ == Zustand::Rechnet && jetzt == laufendUmriss_) {
        laufend_.waitForFinished();
        neu = laufend_.result();
    } else if (jetzt.punkte.empty() && !jetzt.meldung.isEmpty()) {
        neu.meldung = jetzt.meldung;
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        neu = Sicher(rechnen, jetzt.punkte, jetzt.nu);
        QApplication::restoreOverrideCursor();
    }
    ++lauf_; // a result still on its way is older
    uebernehmen(jetzt, neu);
    return neu;
}

void ErweitertFenster::uebernehmen(const Umriss &umriss, ErweiterteWerte werte)
{
    werte_ = std::move(werte);
    werteUmriss_ = umriss;
    werteEinheit_ = p_.EinheitLaenge;
    kraftEinheit_ = p_.EinheitKraft;
    lasten_ = lastenJetzt();
    spannungenRechnen();
    tabelleFuellen();
    bild_->zeigen(werte_.gueltig ? &werte_ : nullptr, bildfeld());
    lastfelder_->projektlastenSetzen(lasten_.N, lasten_.My, lasten_.Mz);
    zustandSetzen(werte_.gueltig ? Zustand::Werte : Zustand::Hinweis);
    pruefen(); // the project may have changed while the values were computed
}

bool ErweitertFenster::GleicheLasten(const Schnittgroessen &a, const Schnittgroessen &b)
{
    return a.N == b.N && a.My == b.My && a.Mz == b.Mz && a.Vy == b.Vy && a.Vz == b.Vz
           && a.Mt == b.Mt;
}

Schnittgroessen ErweitertFenster::lastenJetzt() const
{
    Schnittgroessen s;
    s.N = p_.N;
    s.My = p_.My;
    s.Mz = p_.Mz;
    s.Vy = lastfelder_->wert(ErweitertLasten::Vy);
    s.Vz = lastfelder_->wert(ErweitertLasten::Vz);
    s.Mt = lastfelder_->wert(ErweitertLasten::Mt);
    return s;
}

Bildfeld ErweitertFenster::bildfeld() const
{
    const auto groesse = static_cast<Bildgroesse>(bildgroesse_->currentData().toInt());
    return ErweitertBildfeld(werte_, spannungen_, groesse, kraftEinheit_, werteEinheit_);
}

void ErweitertFenster::spannungenAktualisieren()
{
    lasten_ = lastenJetzt();
    kraftEinheit_ = p_.EinheitKraft;
    lastfelder_->projektlastenSetzen(lasten_.N, lasten_.My, lasten_.Mz);
    if (!werte_.gueltig) {
        return;
    }
    spannungenRechnen();
    tabelleFuellen();
    bildAktualisieren();
}

void ErweitertFenster::spannungenRechnen()
{
    // The corner stresses of the results table for these loads: no maximum below one of them.
    const std::vector<Eckspannung> ecken =
        werte_.gueltig ? EckspannungenDesProjekts(p_, lasten_) : std::vector<Eckspannung>{};
    spannungen_ = werte_.gueltig ? SpannungenAnKnoten(werte_, lasten_, ecken) : Knotenspannungen{};
    spannungsfehler_ = spannungen_.gueltig
                           ? SpannungsfehlerSchaetzen(werte_, lasten_, spannungen_, ecken)
                           : Spannungsfehler{};
}

void ErweitertFenster::bildAktualisieren()
{
    bild_->setAccessibleName(QStringLiteral("Bild: Umriss mit Schwerpunkt S, Schubmittelpunkt M, "
                                            "plastischen Nulllinien und ")
                             + bildgroesse_->currentText());
    if (werte_.gueltig) {
        bild_->feldZeigen(bildfeld());
    }
}

void ErweitertFenster::pruefen()
{
    // The loads enter only the stresses, which follow them at once.
    if (!GleicheLasten(lastenJetzt(), lasten_) || p_.EinheitKraft != kraftEinheit_
        || p_.EinheitLaenge != lastenLaenge_) {
        lastenLaenge_ = p_.EinheitLaenge;
        lastfelder_->einheitenSetzen(p_.EinheitKraft, p_.EinheitLaenge);
        spannungenAktualisieren();
    }
    const bool aktuell = zustand_ == Zustand::Werte || zustand_ == Zustand::Hinweis;
    if (!aktuell && zustand_ != Zustand::Veraltet) {
        return;
    }
    // The length unit names the values' units.
    const bool gleich = umrissJetzt() == werteUmriss_ && p_.EinheitLaenge == werteEinheit_;
    if (aktuell && !gleich) {
        zustandSetzen(Zustand::Veraltet);
    } else if (!aktuell && gleich) {
        // An undo brought back the outline of the values: they are current again.
        zustandSetzen(werte_.gueltig ? Zustand::Werte : Zustand::Hinweis);
    }
}

void ErweitertFenster::zustandSetzen(Zustand zustand)
{
    const bool anders = zustand != zustand_;
    zustand_ = zustand;
    anzeigen();
    if (anders) {
        Q_EMIT zustandGeaendert(zustand_);
    }
}

void ErweitertFenster::tabelleFuellen()
{
    const std::vector<ErweiterteZeile> zeilen =
        ErweiterteZeilen(werte_, werteEinheit_, {&spannungen_, kraftEinheit_, &spannungsfehler_});
    tabelle_->setRowCount(static_cast<int>(zeilen.size()));
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
        const ErweiterteZeile &z = zeilen[static_cast<std::size_t>(i)];
        const QString texte[6] = {z.groesse, z.symbol,       z.wertText(),
                                  z.einheit, z.fehlerText(), z.ortText()};
        for (int spalte = 0; spalte < 6; ++spalte) {
            auto *zelle = new QTableWidgetItem(texte[spalte]);
            // Each cell read out with its quantity, so that a cell alone makes sense.
            zelle->setData(Qt::AccessibleTextRole,
                           z.groesse + QStringLiteral(": ") + z.vorlesetext());
            if (spalte == 0) {
                zelle->setToolTip(z.groesse); // shortened in a narrow window
            } else if (spalte == 2) {
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            tabelle_->setItem(i, spalte, zelle);
        }
    }
    // All rows when there is room; on a low screen the table gives way down to six rows and
    // scrolls, so that the lines below it are never drawn over it.
    const int rand = tabelle_->horizontalHeader()->height() + 2 * tabelle_->frameWidth();
    const int alle = rand + tabelle_->verticalHeader()->length();
    tabelle_->setMaximumHeight(alle);
    tabelle_->setMinimumHeight(
        std::min(alle, rand + 6 * tabelle_->verticalHeader()->defaultSectionSize()));
    const QString ausgelassen = Auslassungstext(spannungen_);
    TextSetzen(genauigkeit_, ausgelassen.isEmpty()
                                 ? Genauigkeitszeile(werte_)
                                 : Genauigkeitszeile(werte_) + QLatin1Char(' ') + ausgelassen);
    TextSetzen(hinweis_, werte_.gueltig ? werte_.meldung : QString());
}

void ErweitertFenster::anzeigen()
{
    const bool mitWerte = werte_.gueltig;
    switch (zustand_) {
    case Zustand::Leer:
        TextSetzen(zustandszeile_, QString());
        break;
    case Zustand::Rechnet:
        // Values of the same outline shown meanwhile are those of another ν.
        TextSetzen(zustandszeile_, mitWerte && werteUmriss_.gleicheFlaeche(laufendUmriss_)
                                       ? NuRechnettext
                                       : Rechnettext);
        break;
    case Zustand::Werte:
        TextSetzen(zustandszeile_, QString());
        break;
    case Zustand::Hinweis:
        TextSetzen(zustandszeile_, werte_.meldung);
        break;
    case Zustand::Veraltet:
        TextSetzen(zustandszeile_,
                   werteUmriss_.gleicheFlaeche(umrissJetzt()) && p_.EinheitLaenge == werteEinheit_
                       ? NuVeraltettext
                       : Veraltettext);
        break;
    }
    lastfelder_->setVisible(mitWerte);
    werteBereich_->setVisible(mitWerte);
    werteBereich_->setEnabled(zustand_ == Zustand::Werte);
}

QString ErweitertFenster::kopierText() const
{
    if (zustand_ != Zustand::Werte && zustand_ != Zustand::Hinweis) {
        return {};
    }
    return ErweiterteTabellentext(werte_, werteEinheit_,
                                  {&spannungen_, kraftEinheit_, &spannungsfehler_});
}

void ErweitertFenster::showEvent(QShowEvent *ereignis)
{
    QDockWidget::showEvent(ereignis);
    pruefen();
}
