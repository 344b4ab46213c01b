// The graph window: the drawing of the input window, large, with "Zurück" and "ohne Spgn.";
// zoom, pan and corner hints.
#pragma once

#include <QWidget>
#include <functional>

class Bildflaeche;
class Dialog;
class GrafikAnsicht;
class QPushButton;
struct Projektzustand;

class Grafikfenster final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Grafikfenster)

  public:
    Grafikfenster(Projektzustand &p, Dialog &dialog, QWidget *eltern = nullptr);
    ~Grafikfenster() override = default;

    // Clears the picture and draws anew at the window's present size, fitted (the view's zoom
    // and pan are reset); the view keeps a copy of the project as drawn.
    void zeichnen();
    Bildflaeche &bild() { return *bild_; }
    GrafikAnsicht &ansicht() { return *ansicht_; }
    // Back to the fitted view at the window's present size (Ctrl+0).
    void einpassen();
    // One step in or out (Ctrl+Plus, Ctrl+Minus) about the pointer, or about the window's
    // centre while the pointer is elsewhere.
    void zoomSchritt(bool hinein);

    std::function<void()> zurueck; // hides this window and shows the input window

    QPushButton *Command1 = nullptr; // "Zurück"
    QPushButton *Command2 = nullptr; // "ohne Spgn."
    QPushButton *Command3 = nullptr; // "Einpassen"

  protected:
    void resizeEvent(QResizeEvent *ereignis) override;

  private:
    void knoepfePlatzieren();

    Projektzustand &p_;
    Dialog &dialog_;
    Bildflaeche *bild_ = nullptr;
    GrafikAnsicht *ansicht_ = nullptr;
};
