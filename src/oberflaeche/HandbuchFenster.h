// The window that shows the program's handbook: an HTML file with its pictures beside it.
#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

// A window of its own (not modal) with the handbook in a text browser: its table of contents at
// the top links to the chapters; "Inhalt" goes back to it, "Zurück" and "Vor" follow the links
// already taken.
class HandbuchFenster final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HandbuchFenster)

  public:
    // pfad: the handbook's HTML file; its pictures are found relative to it.
    explicit HandbuchFenster(const QString &pfad, QWidget *eltern = nullptr);
    ~HandbuchFenster() override = default;

    QTextBrowser &browser() { return *browser_; }

  private:
    QTextBrowser *browser_ = nullptr;
    QPushButton *inhalt_ = nullptr;
    QPushButton *zurueck_ = nullptr;
    QPushButton *vor_ = nullptr;
};
