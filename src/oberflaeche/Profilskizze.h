// A small picture of a rolled section's outline, for choosing a section from the catalogue.
#pragma once

#include <QPolygonF>
#include <QWidget>

struct Walzprofil;

// Paints the rounded outline of the section (its root radii stepped by 5°) filled, scaled to fit
// the widget with a margin and upright (z upwards). Without a section the widget stays empty.
class Profilskizze final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Profilskizze)

  public:
    explicit Profilskizze(QWidget *eltern = nullptr);
    ~Profilskizze() override;

    void setzen(const Walzprofil *profil);
    // The outline's corner points in mm, as y, z; empty without a section.
    const QPolygonF &umriss() const { return umriss_; }

  protected:
    void paintEvent(QPaintEvent *ereignis) override;

  private:
    QPolygonF umriss_;
};
