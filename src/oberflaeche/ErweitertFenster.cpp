// The dock window "Erweiterte Querschnittswerte": table, accuracy and picture of the extended
// values, computed off the window's thread.
#include "ErweitertFenster.h"

#include "ErweitertBildflaeche.h"
#include "ErweiterteTabelle.h"
#include "Projektzustand.h"
#include "Zoomsteuerung.h"

#include <QApplication>
#include <QCheckBox>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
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

// The calculation as the worker runs it: whatever it throws becomes a note.
ErweiterteWerte Sicher(const std::function<ErweiterteWerte(const std::vector<Punkt2> &)> &rechnen,
                       const std::vector<Punkt2> &punkte)
{
    try {
        return rechnen(punkte);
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

bool ErweitertFenster::Umriss::operator==(const Umriss &anderer) const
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
    rechnen = [](const std::vector<Punkt2> &umriss) { return ErweiterteWerteBerechnen(umriss); };

    auto *inhalt = new QWidget(this);
    auto *spalte = new QVBoxLayout(inhalt);
    zustandszeile_ = Zeile(inhalt, "Zustand");
    // Alone in the window (computing, a note), the line stays at the top.
    zustandszeile_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    spalte->addWidget(zustandszeile_);

    werteBereich_ = new QWidget(inhalt);
    werteBereich_->setObjectName(QStringLiteral("Werte"));
    auto *werte = new QVBoxLayout(werteBereich_);
    werte->setContentsMargins(0, 0, 0, 0);
    tabelle_ = new QTableWidget(0, 4, werteBereich_);
    tabelle_->setObjectName(QStringLiteral("Tabelle"));
    tabelle_->setAccessibleName(windowTitle());
    tabelle_->setHorizontalHeaderLabels({QStringLiteral("Größe"), QStringLiteral("Symbol"),
                                         QStringLiteral("Wert"), QStringLiteral("Einheit")});
    tabelle_->verticalHeader()->hide();
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setWordWrap(false);
    // The quantity takes what the other columns leave and is shortened with "…" in a narrow
    // window; the symbol, value and unit always show whole.
    tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabelle_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tabelle_->setTextElideMode(Qt::ElideRight);
    tabelle_->verticalHeader()->setDefaultSectionSize(tabelle_->fontMetrics().height() + 6);
    tabelle_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabelle_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabelle_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tabelle_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    werte->addWidget(tabelle_);
    genauigkeit_ = Zeile(werteBereich_, "Genauigkeit");
    werte->addWidget(genauigkeit_);
    hinweis_ = Zeile(werteBereich_, "Hinweis");
    werte->addWidget(hinweis_);
    netz_ = new QCheckBox(QStringLiteral("Netz zeigen"), werteBereich_);
    netz_->setObjectName(QStringLiteral("NetzZeigen"));
    netz_->setAccessibleName(netz_->text());
    werte->addWidget(netz_);
    bild_ = new ErweitertBildflaeche(werteBereich_);
    bild_->setObjectName(QStringLiteral("Bild"));
    bild_->setAccessibleName(QStringLiteral("Bild: Umriss mit Schwerpunkt S, Schubmittelpunkt M, "
                                            "plastischen Nulllinien und Schubspannung bei Mt = 1"));
    werte->addWidget(bild_, 1);
    spalte->addWidget(werteBereich_, 1);
    setWidget(inhalt);
    setMinimumWidth(380);
    connect(netz_, &QCheckBox::toggled, bild_, &ErweitertBildflaeche::netzZeigen);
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
    anzeigen();
}

ErweitertFenster::~ErweitertFenster() = default;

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
    laufend_ = QtConcurrent::run(rechenpool_, &Sicher, rechnen, jetzt.punkte);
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
        neu = Sicher(rechnen, jetzt.punkte);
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
    tabelleFuellen();
    bild_->zeigen(werte_.gueltig ? &werte_ : nullptr, werteEinheit_);
    zustandSetzen(werte_.gueltig ? Zustand::Werte : Zustand::Hinweis);
    pruefen(); // the project may have changed while the values were computed
}

void ErweitertFenster::pruefen()
{
    const bool aktuell = zustand_ == Zustand::Werte || zustand_ == Zustand::Hinweis;
    if (!aktuell && zustand_ != Zustand::Veraltet) {
        return;
    }
    // The loads do not enter the extended values; the length unit names their units.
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
    const std::vector<ErweiterteZeile> zeilen = ErweiterteZeilen(werte_, werteEinheit_);
    tabelle_->setRowCount(static_cast<int>(zeilen.size()));
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
        const ErweiterteZeile &z = zeilen[static_cast<std::size_t>(i)];
        const QString texte[4] = {z.groesse, z.symbol, z.wertText(), z.einheit};
        for (int spalte = 0; spalte < 4; ++spalte) {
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
    tabelle_->setFixedHeight(tabelle_->horizontalHeader()->height()
                             + tabelle_->verticalHeader()->length() + 2 * tabelle_->frameWidth());
    TextSetzen(genauigkeit_, Genauigkeitszeile(werte_));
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
        TextSetzen(zustandszeile_, Rechnettext);
        break;
    case Zustand::Werte:
        TextSetzen(zustandszeile_, QString());
        break;
    case Zustand::Hinweis:
        TextSetzen(zustandszeile_, werte_.meldung);
        break;
    case Zustand::Veraltet:
        TextSetzen(zustandszeile_, Veraltettext);
        break;
    }
    werteBereich_->setVisible(mitWerte);
    werteBereich_->setEnabled(zustand_ == Zustand::Werte);
}

QString ErweitertFenster::kopierText() const
{
    if (zustand_ != Zustand::Werte && zustand_ != Zustand::Hinweis) {
        return {};
    }
    return ErweiterteTabellentext(werte_, werteEinheit_);
}

void ErweitertFenster::showEvent(QShowEvent *ereignis)
{
    QDockWidget::showEvent(ereignis);
    pruefen();
}
