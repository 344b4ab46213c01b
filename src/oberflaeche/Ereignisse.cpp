// How the window events the program relies on map onto Qt.
#include "Ereignisse.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace {

// Notes whether a modal window opened while it lives: every other window is then blocked.
class ModalWaechter final : public QObject {
  public:
    ModalWaechter() { QApplication::instance()->installEventFilter(this); }
    ~ModalWaechter() override { QApplication::instance()->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(ModalWaechter)
    bool blockiert = false;

  protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::WindowBlocked) {
            blockiert = true;
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

// Swallows the next mouse press on its button, then has done its work.
class DruckSchlucker final : public QObject {
  public:
    explicit DruckSchlucker(QAbstractButton *knopf) : QObject(knopf)
    {
        knopf->installEventFilter(this);
    }
    Q_DISABLE_COPY_MOVE(DruckSchlucker)
    ~DruckSchlucker() override = default;

  protected:
    bool eventFilter(QObject * /*objekt*/, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::MouseButtonPress
            || ereignis->type() == QEvent::MouseButtonDblClick) {
            deleteLater();
            return true;
        }
        return false;
    }
};

} // namespace

void KlickNachholen(QAbstractButton *knopf)
{
    QPointer<DruckSchlucker> schlucker = new DruckSchlucker(knopf);
    QTimer::singleShot(0, knopf, [knopf, schlucker] {
        delete schlucker.data();
        if (knopf->isVisible()) {
            knopf->click();
        }
    });
}

bool IstFokusverlust(Qt::FocusReason grund)
{
    return grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason;
}

Fokusverlust::Fokusverlust(QLineEdit *feld, std::function<void()> handler)
    : QObject(feld), feld_(feld), handler_(std::move(handler))
{
    feld_->installEventFilter(this);
    connect(feld_, &QLineEdit::textEdited, this, [this] { uebernommen_ = false; });
    connect(feld_, &QLineEdit::textChanged, this, [this] { uebernommen_ = false; });
}

void Fokusverlust::vorwegnehmen()
{
    if (uebernommen_) {
        return;
    }
    uebernommen_ = true;
    handler_();
}

bool Fokusverlust::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == feld_ && ereignis->type() == QEvent::FocusOut
        && IstFokusverlust(static_cast<QFocusEvent *>(ereignis)->reason())) {
        if (uebernommen_) {
            uebernommen_ = false;
        } else {
            const auto grund = static_cast<QFocusEvent *>(ereignis)->reason();
            QPointer<QAbstractButton> knopf =
                qobject_cast<QAbstractButton *>(QApplication::focusWidget());
            ModalWaechter waechter;
            handler_();
            // The message box took the release of the click that moved the focus here.
            if (waechter.blockiert && grund == Qt::MouseFocusReason && knopf) {
                KlickNachholen(knopf);
            }
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

Eingabetaste::Eingabetaste(QLineEdit *feld, Fokusverlust *pruefung)
    : QObject(feld), feld_(feld), pruefung_(pruefung)
{
    feld_->installEventFilter(this);
}

bool Eingabetaste::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt != feld_ || ereignis->type() != QEvent::KeyPress) {
        return QObject::eventFilter(objekt, ereignis);
    }
    const auto *taste = static_cast<QKeyEvent *>(ereignis);
    const bool eingabe = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    if (!eingabe || (taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return QObject::eventFilter(objekt, ereignis);
    }
    if (pruefung_ != nullptr) {
        pruefung_->vorwegnehmen();
    }
    // The tab key itself, so the focus goes exactly where the user's tab would take it.
    if (feld_->hasFocus()) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(feld_, &tab);
    }
    return true;
}

Rueckgaengigtasten::Rueckgaengigtasten(QLineEdit *feld) : QObject(feld), feld_(feld)
{
    feld_->installEventFilter(this);
}

bool Rueckgaengigtasten::eventFilter(QObject *objekt, QEvent *ereignis)
{
    const bool vorab = ereignis->type() == QEvent::ShortcutOverride;
    if (objekt != feld_ || (!vorab && ereignis->type() != QEvent::KeyPress)) {
        return QObject::eventFilter(objekt, ereignis);
    }
    const auto *taste = static_cast<QKeyEvent *>(ereignis);
    // Ctrl+Y is not a redo key of QLineEdit on every platform; here it always is one.
    const bool strgY = taste->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
    const bool zurueck = taste->matches(QKeySequence::Undo);
    const bool vor = taste->matches(QKeySequence::Redo) || strgY;
    if (vorab && ((zurueck && !feld_->isUndoAvailable()) || (vor && !feld_->isRedoAvailable()))) {
        ereignis->ignore(); // not the field's: the shortcut map hands the key to the menu
        return true;
    }
    if (strgY && feld_->isRedoAvailable()) {
        ereignis->accept();
        if (!vorab) {
            feld_->redo();
        }
        return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}
