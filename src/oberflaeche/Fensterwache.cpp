// The window's watch on user input and dropped files.
#include "Fensterwache.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {

// True only when the drag carries at least one URL. A null mime data or one without URLs gives
// false, so that drag stays with the control under the pointer.
bool MitDateien(const QMimeData *daten)
{
    if (daten == nullptr || !daten->hasUrls()) {
        return false;
    }
    const QList<QUrl> urls = daten->urls();
    return !urls.isEmpty();
}

} // namespace

Fensterwache::Fensterwache(QWidget *fenster, std::function<void()> nachEingabe,
                           std::function<void(const QList<QUrl> &)> abgelegt)
    : QObject(fenster), fenster_(fenster), nachEingabe_(std::move(nachEingabe)),
      abgelegt_(std::move(abgelegt)), takt_(new QTimer(this))
{
    // Single-shot with interval 0: every qualifying event restarts the timer, so a burst of events
    // handled before the event loop is free ends in one call of nachEingabe.
    takt_->setSingleShot(true);
    takt_->setInterval(0);
    connect(takt_, &QTimer::timeout, this, [this] { nachEingabe_(); });
    fenster_->setAcceptDrops(true);
    qApp->installEventFilter(this);
}

bool Fensterwache::imFenster(QObject *objekt) const
{
    const auto *widget = qobject_cast<QWidget *>(objekt);
    // A dialog is its own window, so input inside a dialog does not count. Activating the main
    // window again after the dialog closes does count.
    return widget != nullptr && widget->window() == fenster_;
}

bool Fensterwache::eventFilter(QObject *objekt, QEvent *ereignis)
{
    switch (ereignis->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
        if (imFenster(objekt)) {
            takt_->start();
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto *ablage = static_cast<QDropEvent *>(ereignis);
        if (!imFenster(objekt) || !MitDateien(ablage->mimeData())) {
            break;
        }
        // Accepting on DragEnter and DragMove as well lets Qt deliver the Drop. Returning true
        // keeps all three events from the control beneath.
        ablage->acceptProposedAction();
        if (ereignis->type() == QEvent::Drop) {
            // The URLs are copied into the lambda because the mime data belongs to the drop event.
            // That event is gone when the deferred call runs.
            QTimer::singleShot(0, this,
                               [this, urls = ablage->mimeData()->urls()] { abgelegt_(urls); });
        }
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(objekt, ereignis);
}
