// Answers a modal dialog of a test from a timer, with a deadline after which it is rejected.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

// Acts on the open modal dialog every 20 ms until handeln returns true (it has answered the
// dialog). Whatever modal dialog is still open after the deadline is rejected and abgelaufen set,
// also one that the answer failed to close.
class Antwort {
  public:
    explicit Antwort(std::function<bool(QWidget *)> handeln, int fristMs = 10000)
        : handeln_(std::move(handeln)), frist_(fristMs)
    {
        uhr_.start();
        QObject::connect(&takt_, &QTimer::timeout, [this] { pruefen(); });
        takt_.start(20);
    }
    bool abgelaufen = false;

  private:
    void pruefen()
    {
        QWidget *offen = QApplication::activeModalWidget();
        if (uhr_.elapsed() > frist_) {
            if (auto *dialog = qobject_cast<QDialog *>(offen)) {
                abgelaufen = true;
                dialog->reject();
            } else {
                takt_.stop();
            }
            return;
        }
        if (!beantwortet_ && offen != nullptr) {
            beantwortet_ = handeln_(offen);
        }
    }

    std::function<bool(QWidget *)> handeln_;
    qint64 frist_;
    bool beantwortet_ = false;
    QElapsedTimer uhr_;
    QTimer takt_;
};
