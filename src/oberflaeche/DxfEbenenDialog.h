// The choice of a drawing's layer for the DXF import, with a picture of each layer's outline.
#pragma once

#include "DxfUmriss.h"

#include <QDialog>
#include <optional>
#include <vector>

class QListWidget;
class QLabel;

// Lists the layers that have an outline of their own (an entry with an empty name stands for
// "Alle Ebenen"), each with a small picture of that outline; a larger picture shows the selected
// one. ohneAlle, when not empty, says why the drawing as a whole is no outline, and so why
// "Alle Ebenen" is not offered. The chosen name is read after exec() returned Accepted.
class DxfEbenenDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DxfEbenenDialog)

  public:
    DxfEbenenDialog(const std::vector<DxfEbene> &ebenen, const QString &ohneAlle = {},
                    QWidget *eltern = nullptr);
    ~DxfEbenenDialog() override;

    QString gewaehlt() const;

  private:
    void zeigen();

    std::vector<DxfEbene> ebenen_;
    QListWidget *liste_ = nullptr;
    QLabel *bild_ = nullptr;
};

// A picture of loops: filled, z upwards, scaled to fit the size with a margin.
QPixmap Umrissbild(const std::vector<DxfSchleife> &schleifen, QSize groesse);

// Runs the dialog; nullopt when the user cancels, else the layer (empty: all layers).
std::optional<QString> DxfEbeneWaehlen(const std::vector<DxfEbene> &ebenen, const QString &ohneAlle,
                                       QWidget *eltern);
