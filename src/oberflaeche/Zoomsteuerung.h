// The mouse over a picture that can be zoomed and panned: the graph window's and the extended
// values' picture share it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QTransform>
#include <functional>
#include <optional>

class QWidget;

// Watches the mouse over `flaeche`: one notch of the wheel asks for a zoom by Raste about the
// pointer, dragging with the left button for a pan, any other move of the pointer is reported as
// such (for hints). What a zoom or pan does is up to the owner, through the handlers below.
class Zoomsteuerung final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Zoomsteuerung)

  public:
    static constexpr double Raste = 1.25; // one notch of the wheel; also Ctrl+Plus, Ctrl+Minus

    // `flaeche` must outlive the control.
    explicit Zoomsteuerung(QWidget &flaeche, QObject *eltern = nullptr);
    ~Zoomsteuerung() override;

    // Positions in logical pixels of the picture area.
    std::function<void(double faktor, QPointF um)> zoomen;
    std::function<void(QPointF weg)> verschieben;
    std::function<void(QPointF stelle, QPoint global)> zeigerBewegt; // also after a wheel zoom
    std::function<void()> verlassen;                                 // the pointer left

  protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

  private:
    QWidget &flaeche_;
    std::optional<QPointF> ziehen_; // where a pan by dragging last was
};

// The view `ansicht` followed by a zoom by `faktor` about `um`, which keeps its place; the
// scale of the result stays within [kleinster, groesster].
QTransform UmPunktGezoomt(const QTransform &ansicht, double faktor, QPointF um, double kleinster,
                          double groesster);
// The scale of a view made of zooms and shifts.
double Ansichtsmassstab(const QTransform &ansicht);
