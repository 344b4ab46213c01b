// The about box: the program's version and licence and the libraries it is built with.
#pragma once

#include <QDialog>

class UeberDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UeberDialog)

  public:
    explicit UeberDialog(QWidget *eltern = nullptr);
    ~UeberDialog() override = default;

    // The text of the box: version, licence, and each library with its licence.
    static QString Text();
};
