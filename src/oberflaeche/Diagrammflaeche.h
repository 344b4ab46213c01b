// A picture area for one interaction plot: draws the plot for its size and keeps it.
#pragma once

#include "Interaktionsbild.h"

#include <QImage>
#include <QWidget>

// Shows InteraktionZeichnen of the given plot, drawn anew only when the plot or the size change.
// Disabled, it shows the picture faded, as values that are not current.
class Diagrammflaeche final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Diagrammflaeche)

  public:
    explicit Diagrammflaeche(QWidget *eltern = nullptr);
    ~Diagrammflaeche() override;

    void zeigen(const Interaktionsdiagramm &diagramm);
    const Interaktionsdiagramm &diagramm() const { return diagramm_; }
    // The picture as last painted, for tests and screenshots.
    const QImage &bild();

  protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;

  private:
    Interaktionsdiagramm diagramm_;
    QImage bild_;
    bool veraltet_ = true;
};
