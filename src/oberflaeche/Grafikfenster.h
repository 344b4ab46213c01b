// The graph window: the drawing of the input window, large, with "Zurück" and "ohne Spgn.".
#pragma once

#include <QWidget>
#include <functional>

class Bildflaeche;
class Dialog;
class QPushButton;
struct Projektzustand;

class Grafikfenster final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Grafikfenster)

  public:
    Grafikfenster(Projektzustand &p, Dialog &dialog, QWidget *eltern = nullptr);
    ~Grafikfenster() override = default;

    // Clears the picture and draws anew at the window's present size.
    void zeichnen();
    Bildflaeche &bild() { return *bild_; }

    std::function<void()> zurueck; // hides this window and shows the input window

    QPushButton *Command1 = nullptr; // "Zurück"
    QPushButton *Command2 = nullptr; // "ohne Spgn."

  protected:
    void resizeEvent(QResizeEvent *ereignis) override;

  private:
    void knoepfePlatzieren();

    Projektzustand &p_;
    Dialog &dialog_;
    Bildflaeche *bild_ = nullptr;
};
