// Watches every event of one window: user input may have changed the project, files are dropped.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <functional>

class QTimer;
class QWidget;

// Installed on the application, since drops and input reach the window's innermost controls,
// not the window. After user input (a key or mouse button released, a field left, a window
// activated again after a dialog) it calls nachEingabe once the event loop is free, so a burst of
// input costs one call. Files dragged onto any control of the window go to abgelegt instead of
// the control (an entry field would take a file's name as text); the call comes after the drop
// has ended, so that a dialog it opens does not hold up the program the file came from.
class Fensterwache final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Fensterwache)

  public:
    Fensterwache(QWidget *fenster, std::function<void()> nachEingabe,
                 std::function<void(const QList<QUrl> &)> abgelegt);
    ~Fensterwache() override = default;

  protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

  private:
    bool imFenster(QObject *objekt) const;

    QWidget *fenster_;
    std::function<void()> nachEingabe_;
    std::function<void(const QList<QUrl> &)> abgelegt_;
    QTimer *takt_;
};
