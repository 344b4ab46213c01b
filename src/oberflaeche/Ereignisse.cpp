// How the window events the program relies on map onto Qt.
#include "Ereignisse.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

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
            handler_();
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
