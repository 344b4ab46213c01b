#pragma once
#include "Dialog.h"
#include <QMessageBox>
class QWidget;
class QtDialog final : public Dialog {
  public:
    explicit QtDialog(QWidget *e) : e_(e) {}
    void elternSetzen(QWidget *e) { e_ = e; }
    void Meldung(const QString &t) override { QMessageBox::information(e_, QStringLiteral("Querschnittswerte"), t); }
    std::optional<QString> Eingabe(const QString &, const QString &v) override { return v; }
    QString DateiOeffnen(const DateiAuswahl &) override { return {}; }
    QString DateiSpeichern(const DateiAuswahl &) override { return {}; }
    bool Druckerauswahl(Druckauftrag &) override { return false; }
  private:
    QWidget *e_;
};
