// The fields of the extended values' dock for the loads the project does not hold: the shear
// forces Vy, Vz, the torque Mt and Poisson's ratio ν, kept in the user's settings.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;

// Four entry fields and a line for each refused entry. An entry is taken when the user presses
// Return or leaves the field: read with the entry fields' comma rule, its whole text must be one
// number within its limits (|Vy|, |Vz|, |Mt| within the load limits of the input window's loads in
// the project's units, 0 ≤ ν < 0,5); otherwise the line says why and the field shows again the
// value that stays in force. A field left without typing takes nothing. Every value taken is kept
// in the settings (organisation and application "vilo", group "Erweitert") and shown again in the
// next session; the project file does not hold them.
class ErweitertLasten final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ErweitertLasten)

  public:
    enum Feld { Vy, Vz, Mt, Nu };
    static constexpr double NuVorgabe = 0.3;

    explicit ErweitertLasten(QWidget *eltern = nullptr);
    ~ErweitertLasten() override;

    // The values taken, in the project's units.
    double wert(Feld feld) const { return werte_.at(feld); }
    // Names the units in the captions: force (kN) and length (cm); the load limits follow them.
    void einheitenSetzen(const QString &kraft, const QString &laenge);
    // The project's loads that act with the fields' ones, named in a line below them.
    void projektlastenSetzen(double N, double My, double Mz);
    QLineEdit *feld(Feld feld) const { return felder_.at(feld); }
    QLabel *meldung() const { return meldung_; }
    QLabel *projektlasten() const { return projektlasten_; }

  Q_SIGNALS:
    // Vy, Vz or Mt took another value: only the stresses change.
    void lastenGeaendert();
    // ν took another value: the shear functions must be computed anew.
    void nuGeaendert();

  private:
    void uebernehmen(Feld feld);
    // Why a value cannot be taken; empty when it can.
    QString einwandGegen(Feld feld, double wert) const;
    double lastgrenze(Feld feld) const;
    void meldungZeigen();

    std::array<double, 4> werte_{0, 0, 0, NuVorgabe};
    std::array<QLineEdit *, 4> felder_{};
    std::array<QLabel *, 4> beschriftungen_{};
    std::array<QString, 4> einwaende_; // why an entry was refused, per field
    QLabel *meldung_ = nullptr;
    QLabel *projektlasten_ = nullptr;
    QString kraft_;
    QString laenge_;
};
