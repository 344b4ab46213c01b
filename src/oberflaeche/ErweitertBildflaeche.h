// The picture area of the extended values: draws the picture for its size and keeps it.
#pragma once

#include "ErweiterteWerte.h"

#include <QImage>
#include <QString>
#include <QWidget>

// Shows ErweitertZeichnen for the given values, drawn anew only when the values, the mesh option
// or the size change. Disabled, it shows the picture faded, as values that are not current.
class ErweitertBildflaeche final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ErweitertBildflaeche)

  public:
    explicit ErweitertBildflaeche(QWidget *eltern = nullptr);
    ~ErweitertBildflaeche() override;

    // The values to draw (copied) with the project's length unit; nullptr shows nothing.
    void zeigen(const ErweiterteWerte *werte, const QString &einheit);
    void netzZeigen(bool netz);
    // The picture as last painted, for tests and screenshots.
    const QImage &bild();

  protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;

  private:
    void neuZeichnen();

    ErweiterteWerte werte_;
    bool hatWerte_ = false;
    QString einheit_;
    bool netz_ = false;
    QImage bild_;
    bool veraltet_ = true; // bild_ must be drawn anew before it is shown
};
