// How the window events the program relies on map onto Qt.
#include "Ereignisse.h"

#include <QEvent>
#include <QFocusEvent>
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
