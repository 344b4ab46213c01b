// Zoom, pan and corner hints over the picture of the graph window.
#pragma once

#include "Projektzustand.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class Bildflaeche;
class Zoomsteuerung;

// Watches the mouse over a picture area: the wheel zooms about the pointer, dragging with the left
// button pans, resting the pointer on a corner of the outline shows its number, coordinates and
// stress as a tooltip.
//
// Every change of the view draws the section anew through the picture's view transform
// (MalerFlaeche::Ansicht), so lines stay one pixel wide and sharp at every scale; no picture is
// ever scaled. The view draws a copy of the project as it was at the window's last drawing
// (uebernehmen), so that a command changing the project while the window is shown cannot change
// what a zoom shows. Redrawing never shows a message: a drawing that fails has already said so.
class GrafikAnsicht final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GrafikAnsicht)

  public:
    // The view watches `bild`, which must outlive it.
    explicit GrafikAnsicht(Bildflaeche &bild, QObject *eltern = nullptr);
    ~GrafikAnsicht() override;

    // Takes the project as just drawn into the picture through the present view.
    void uebernehmen(const Projektzustand &p);
    // Scales the view by `faktor` about `um` (logical pixels of the picture area), which keeps
    // its place. The scale stays within [KleinsterMassstab, GroessterMassstab].
    void zoomen(double faktor, QPointF um);
    // Moves the view by `weg` logical pixels.
    void verschieben(QPointF weg);
    // A new picture of `groesse`, the drawing fitted into it as a graph command draws it.
    void einpassen(QSize groesse);
    // The view's scale: 1 when fitted.
    double massstab() const;

    // Where corner i (1-based) of the drawn outline stands in the picture area, in logical
    // pixels; nullopt when there is no such corner.
    std::optional<QPointF> ecke(int i) const;
    // The corner nearest to `stelle` within the reach of the pointer (Fangradius logical
    // pixels), or 0.
    int eckeBei(QPointF stelle) const;
    // The tooltip text for corner i: „Punkt 3: y = 12,000 cm, z = 4,000 cm, σ = -1,25 kN/cm²“;
    // the stress only when the drawn project holds stresses of its last calculation.
    QString hinweis(int i) const;

    static constexpr double KleinsterMassstab = 0.1;
    static constexpr double GroessterMassstab = 100.0;
    static constexpr double Fangradius = 6.0;

  private:
    void neuZeichnen();
    void eckenBestimmen();
    void hinweisZeigen(QPointF stelle, QPoint global);

    Bildflaeche &bild_;
    Zoomsteuerung *maus_;
    std::unique_ptr<Projektzustand> stand_; // the project as last drawn; none before
    std::vector<QPointF> ecken_;            // device pixels of the corners at the fitted view
    int gezeigt_ = 0;                       // the corner whose hint is shown
};
