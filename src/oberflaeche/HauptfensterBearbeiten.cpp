// The main window's menu "Bearbeiten": undo and redo, copy and paste, inserting and deleting rows.
#include "Hauptfenster.h"

#include "Anzeigezahl.h"
#include "EingabeGitter.h"
#include "Eingabefenster.h"
#include "ErgebnisGitter.h"
#include "Grenzwert.h"
#include "Kopierquelle.h"
#include "Projektzustand.h"
#include "Runden.h"
#include "Tabellenbearbeitung.h"
#include "Umlaufpruefung.h"
#include "Verlauf.h"
#include "ZahlLesen.h"
#include "Zahltext.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <bit>

namespace {

// The row number field's row, read as the row editor reads it; 0 outside rows 1 to 200.
int Zeilennummer(const QLineEdit *feld)
{
    // The text is rounded by RundenGerade before the range check, so the result is always a whole
    // row number; 0 stands for "no valid row", and every caller tests for it before using the
    // number.
    const double zeile = RundenGerade(ZahlLesen(feld->text()));
    return (zeile >= 1 && zeile <= MaxZeilen) ? static_cast<int>(zeile) : 0;
}

// A value as an entry field shows it after an undo: every digit it holds, so that leaving the
// field reads back the same single-precision value.
void Zeigen(QLineEdit *feld, float alt, float neu)
{
    // Compares bit patterns rather than values. 0.0 against -0.0 therefore counts as a change and
    // rewrites the field, while a NaN with unchanged bits leaves the field alone; a float != would
    // report every NaN as changed.
    if (std::bit_cast<quint32>(alt) != std::bit_cast<quint32>(neu)) {
        feld->setText(Eingabezahl(neu));
    }
}

// Only a field whose value the step changed is set: another keeps what the user is typing in it.
void Zeigen(QLineEdit *feld, const QString &alt, const QString &neu)
{
    if (alt != neu) {
        feld->setText(neu);
    }
}

// Yields the focused line edit only when it is editable. Any other focus widget, a read-only field
// or no focus gives nullptr, so copy and paste fall through to the table handling.
QLineEdit *Eingabefeld()
{
    auto *feld = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    return feld != nullptr && !feld->isReadOnly() ? feld : nullptr;
}

} // namespace

void Hauptfenster::bearbeitenAufbauen()
{
    verlauf_ = new Verlauf(p_, this);
    // The history hands back the input state from before its step, and standZeigen compares it
    // with p_ to touch only what the step changed.
    verlauf_->anzeigen = [this](const Eingabestand &vorher) { standZeigen(vorher); };
    // Every menu command, by click or shortcut, is compared once it has run; its text names a
    // step that changes several quantities.
    connect(menuBar(), &QMenuBar::triggered, this, [this](QAction *aktion) {
        // The step name is the action text with its mnemonic and trailing ellipsis removed, e.g.
        // "Er&weiterte Werte …" becomes "Erweiterte Werte".
        QString text = aktion->text().remove(u'&');
        text.remove(QStringLiteral(" …"));
        verlauf_->planen(text.trimmed());
        // Once the command has run: results of another input are no longer shown.
        QTimer::singleShot(0, this, [this] { ergebnisseAbgleichen(); });
    });

    QMenu *menue = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    menue->setObjectName(QStringLiteral("mBearbeiten"));
    // Adds one entry to the menu with its object name, shortcuts and member slot; the action is
    // returned so undo, redo and the rotation entry can be updated later.
    const auto eintrag = [this, menue](const char *name, const QString &text,
                                       void (Hauptfenster::*befehl)(),
                                       const QList<QKeySequence> &tasten) {
        QAction *aktion = menue->addAction(text);
        aktion->setObjectName(QString::fromLatin1(name));
        aktion->setShortcuts(tasten);
        connect(aktion, &QAction::triggered, this, befehl);
        return aktion;
    };
    QAction *zurueck = eintrag("mRueckgaengig", QStringLiteral("&Rückgängig"),
                               &Hauptfenster::mRueckgaengig, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction *vor = eintrag(
        "mWiederholen", QStringLiteral("&Wiederholen"), &Hauptfenster::mWiederholen,
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    menue->addSeparator();
    eintrag("mKopieren", QStringLiteral("&Kopieren"), &Hauptfenster::mKopieren,
            {QKeySequence(Qt::CTRL | Qt::Key_C)});
    eintrag("mEinfuegen", QStringLiteral("&Einfügen"), &Hauptfenster::mEinfuegen,
            {QKeySequence(Qt::CTRL | Qt::Key_V)});
    menue->addSeparator();
    eintrag("mZeileEinfuegen", QStringLiteral("Zeile ein&fügen"), &Hauptfenster::mZeileEinfuegen,
            {});
    eintrag("mZeileLoeschen", QStringLiteral("Zeile &löschen"), &Hauptfenster::mZeileLoeschen, {});
    menue->addSeparator();
    QAction *umlauf = eintrag("mUmlaufsinn", QStringLiteral("&Umlaufsinn umkehren"),
                              &Hauptfenster::mUmlaufsinn, {});
    // Only a polygon has a sense of rotation.
    connect(menue, &QMenu::aboutToShow, umlauf,
            [this, umlauf] { umlauf->setEnabled(p_.Typ != u"T"); });

    // The entries name the step they undo or redo.
    QUndoStack &stapel = verlauf_->stapel();
    // Undo and redo are enabled and labelled from the stack's state, e.g. "&Rückgängig: Zeile
    // löschen" while that step can be undone.
    const auto beschriften = [zurueck, vor, &stapel] {
        zurueck->setEnabled(stapel.canUndo());
        zurueck->setText(stapel.canUndo() ? QStringLiteral("&Rückgängig: ") + stapel.undoText()
                                          : QStringLiteral("&Rückgängig"));
        vor->setEnabled(stapel.canRedo());
        vor->setText(stapel.canRedo() ? QStringLiteral("&Wiederholen: ") + stapel.redoText()
                                      : QStringLiteral("&Wiederholen"));
    };
    // Any of these three signals can change what is available or how the step is named, so all
    // three trigger the same refresh.
    connect(&stapel, &QUndoStack::indexChanged, menue, beschriften);
    connect(&stapel, &QUndoStack::undoTextChanged, menue, beschriften);
    connect(&stapel, &QUndoStack::redoTextChanged, menue, beschriften);
    // Run once now so the entries start with the correct enabled state before any stack signal
    // arrives.
    beschriften();

    // The grid and the row editor show the same row.
    EingabeGitter *gitter = eingabe_->MSFlexGrid1;
    connect(gitter, &EingabeGitter::zeileGewaehlt, this,
            [this](int zeile) { eingabe_->Text8->setText(QString::number(zeile)); });
    // Typing in Text8 moves the grid to the row. An entry outside the rows passes 0 to
    // zeileFolgen.
    connect(eingabe_->Text8, &QLineEdit::textChanged, this,
            [this, gitter] { gitter->zeileFolgen(Zeilennummer(eingabe_->Text8)); });
    eingabe_->MSFlexGrid2->erlaeuterung = [this] { return eingabe_->Label14->text(); };
}

void Hauptfenster::verlaufNeu()
{
    verlauf_->neu();
}

void Hauptfenster::mRueckgaengig()
{
    verlauf_->rueckgaengig();
}

void Hauptfenster::mWiederholen()
{
    verlauf_->wiederholen();
}

// An editable field copies its own selection. Otherwise the walk goes up from the focus widget to
// the first ancestor that is a Kopierquelle and stops there, even when that source's text is
// empty; an empty text leaves the clipboard untouched.
void Hauptfenster::mKopieren()
{
    if (QLineEdit *feld = Eingabefeld()) {
        feld->copy();
        return;
    }
    for (QWidget *w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
        if (const auto *quelle = dynamic_cast<const Kopierquelle *>(w)) {
            const QString text = quelle->kopierText();
            if (!text.isEmpty()) {
                QApplication::clipboard()->setText(text);
            }
            return;
        }
    }
}

int Hauptfenster::gezeigteZeile()
{
    const int zeile = Zeilennummer(eingabe_->Text8);
    if (zeile == 0) {
        // As the row field itself warns of a number outside the rows.
        qint16 gehalten = 0;
        // The number is formatted with 17 significant digits so the warning shows the value as it
        // was read. gehalten only receives Grenzwert's output and is discarded, and the caller
        // still gets 0.
        Grenzwert(QString::number(ZahlLesen(eingabe_->Text8->text()), 'g', 17), gehalten,
                  p_.Typ == u"T" ? QStringLiteral("Querschnittsnummer")
                                 : QStringLiteral("Knotennummer"),
                  1, MaxZeilen, dialog_);
    }
    return zeile;
}

void Hauptfenster::mEinfuegen()
{
    if (QLineEdit *feld = Eingabefeld()) {
        feld->paste();
        return;
    }
    // Pasting rows needs the input frame on screen; with no editable field focused and the frame
    // hidden, nothing happens.
    if (!eingaberahmen_->isVisible()) {
        return;
    }
    const int zeile = gezeigteZeile();
    // Called before BlockEinfuegen changes p_, and called even when the row is invalid. The named
    // step is recorded only after a successful paste.
    verlauf_->erfassen();
    if (zeile > 0 && BlockEinfuegen(p_, QApplication::clipboard()->text(), zeile, dialog_)) {
        tabelleZeigen(zeile);
        verlauf_->erfassen(QStringLiteral("Einfügen"));
    }
}

void Hauptfenster::mZeileEinfuegen()
{
    vorBefehl();
    const int zeile = gezeigteZeile();
    if (zeile > 0 && ZeileEinfuegen(p_, zeile, dialog_)) {
        tabelleZeigen(zeile);
        verlauf_->erfassen(QStringLiteral("Zeile einfügen"));
    }
}

void Hauptfenster::mZeileLoeschen()
{
    vorBefehl();
    const int zeile = gezeigteZeile();
    if (zeile > 0 && ZeileLoeschen(p_, zeile, dialog_)) {
        // The shown row is clamped to the new count (nE for type "A", n otherwise). Deleting row 5
        // of 5 shows row 4; deleting the only row passes 0.
        tabelleZeigen(std::min<int>(zeile, p_.Typ == u"A" ? p_.nE : p_.n));
        verlauf_->erfassen(QStringLiteral("Zeile löschen"));
    }
}

void Hauptfenster::mUmlaufsinn()
{
    vorBefehl();
    // The frame is checked first, so a hidden frame leaves p_ unchanged.
    if (!eingaberahmen_->isVisible() || !UmlaufsinnUmkehren(p_)) {
        return;
    }
    if (p_.Typ == u"A") {
        // For type "A" the reversal can change beta[0], and Text7 shows it with full digits.
        eingabe_->Text7->setText(Eingabezahl(p_.beta[0]));
    }
    // The current row stays shown, or row 1 when Text8 holds no valid row.
    tabelleZeigen(std::max(Zeilennummer(eingabe_->Text8), 1));
    verlauf_->erfassen(QStringLiteral("Umlaufsinn umkehren"));
}

void Hauptfenster::tabelleZeigen(int zeile)
{
    eingabe_->Text5->setText(Ganzzahltext(p_.Typ == u"A" ? p_.nE : p_.n));
    eingabe_->EingabeTabelleFuellen();
    // The row editor shows the row as if its number had been typed.
    if (Zeilennummer(eingabe_->Text8) == zeile) {
        eingabe_->zeileZeigen(zeile);
    } else {
        eingabe_->Text8->setText(QString::number(zeile));
    }
}

void Hauptfenster::standZeigen(const Eingabestand &vorher)
{
    Eingabefenster &e = *eingabe_;
    // The form is rebuilt only when the type or a unit differs. The blockers release the option
    // buttons' signals when this block ends.
    if (vorher.Typ != p_.Typ || vorher.EinheitLaenge != p_.EinheitLaenge
        || vorher.EinheitKraft != p_.EinheitKraft) {
        // Marking the type's option must not load that type's defaults.
        const QSignalBlocker t(e.Option1);
        const QSignalBlocker p(e.Option2);
        const QSignalBlocker a(e.Option3);
        e.FormularAufbau();
        e.BildLoeschen();
        if (vorher.Typ != p_.Typ) {
            e.MSFlexGrid2->leeren();
            e.Label14->clear();
        }
    }
    Zeigen(e.Text1, vorher.EinheitLaenge, p_.EinheitLaenge);
    Zeigen(e.Text2, vorher.EinheitKraft, p_.EinheitKraft);
    Zeigen(e.Text3, vorher.Projekt, p_.Projekt);
    Zeigen(e.Text4, vorher.Position, p_.Position);
    const bool ecken = p_.Typ == u"A";
    Zeigen(e.Text5, Ganzzahltext(ecken ? vorher.nE : vorher.n), Ganzzahltext(ecken ? p_.nE : p_.n));
    // Text6 holds hG for type "T" and gamma otherwise. The current type picks the member for both
    // sides.
    Zeigen(e.Text6, p_.Typ == u"T" ? vorher.hG : vorher.gamma, p_.Typ == u"T" ? p_.hG : p_.gamma);
    Zeigen(e.Text7, vorher.beta0, p_.beta[0]);
    if (vorher.Toleranz != p_.Toleranz) {
        e.Text13->setText(Prozenttext(p_.Toleranz));
    }
    Zeigen(e.Text14, vorher.N, p_.N);
    Zeigen(e.Text15, vorher.My, p_.My);
    Zeigen(e.Text16, vorher.Mz, p_.Mz);
    e.EingabeTabelleFuellen();
    // The row editor is refreshed only for a valid row; the table is always refilled above.
    const int zeile = Zeilennummer(e.Text8);
    if (zeile > 0) {
        e.zeileZeigen(zeile);
    }
    Statusleiste();
    aenderungAnzeigen();
}
