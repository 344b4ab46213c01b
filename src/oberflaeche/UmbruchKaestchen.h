// A check box whose caption wraps onto further lines within the box's width.
#pragma once

#include <QCheckBox>

// The layout gives "y/z-Achsen (symmetrischer Querschnitt)" a box two lines high; a plain check
// box would cut the caption off. text() stays the caption as given, for the program and for a
// screen reader; a click anywhere on the box or its caption toggles it.
class UmbruchKaestchen final : public QCheckBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UmbruchKaestchen)

  public:
    using QCheckBox::QCheckBox;
    ~UmbruchKaestchen() override = default;

  protected:
    void paintEvent(QPaintEvent *ereignis) override;
    bool hitButton(const QPoint &punkt) const override;
};
