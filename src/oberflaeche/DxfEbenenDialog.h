// The choice of a drawing's layer for the DXF import, with a picture of each layer's outline.
#pragma once

#include "DxfUmriss.h"

#include <QDialog>
#include <optional>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QListWidget;
class QLabel;

// Lists the layers that have an outline of their own (an entry with an empty name stands for
// "Alle Ebenen"), each with a small picture of that outline; a larger picture shows the selected
// one. ohneAlle, when not empty, says why the drawing as a whole is no outline, and so why
// "Alle Ebenen" is not offered. Below the list: the arc step and whether only the outer contour
// of a line drawn with a width is taken, starting from optionen. The chosen name and these are
// read after exec() returned Accepted.
class DxfEbenenDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DxfEbenenDialog)

  public:
    DxfEbenenDialog(const std::vector<DxfEbene> &ebenen, const QString &ohneAlle = {},
                    const DxfOptionen &optionen = {}, QWidget *eltern = nullptr);
    ~DxfEbenenDialog() override;

    QString gewaehlt() const;
    double gamma() const;
    bool aussen() const;

  private:
    void zeigen();

    std::vector<DxfEbene> ebenen_;
    QListWidget *liste_ = nullptr;
    QLabel *bild_ = nullptr;
    QDoubleSpinBox *gamma_ = nullptr;
    QCheckBox *aussen_ = nullptr;
};

// A picture of loops: filled, z upwards, scaled to fit the size with a margin.
QPixmap Umrissbild(const std::vector<DxfSchleife> &schleifen, QSize groesse);

// Runs the dialog; nullopt when the user cancels, else the layer (empty: all layers), with the
// arc step and the outer contour set in optionen.
std::optional<QString> DxfEbeneWaehlen(const std::vector<DxfEbene> &ebenen, const QString &ohneAlle,
                                       DxfOptionen &optionen, QWidget *eltern);
