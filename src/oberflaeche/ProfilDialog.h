// The dialog that picks a rolled section from the catalogue, for the menu "Walzprofil einfügen".
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class Profilskizze;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Walzprofil;

// What the user chose: the section and, as typed, the entries of the project's type.
struct Profilwahl {
    const Walzprofil *profil = nullptr;
    QString zS;    // type "T": centroid height; empty for half the section's depth
    QString gamma; // type "P": the angle step of the root radii [°]; empty for 5
};

// A search field that filters the list of sections as the user types (the arrow keys move in the
// list from there, Return inserts the selected one), the dimensions and table values of the
// selected section, a picture of its outline, and for type "T" the field zS, for type "P" the
// angle step. "Einfügen" is enabled while a section is selected.
class ProfilDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProfilDialog)

  public:
    // typ: the project's type, which decides the extra field; einheit: its length unit, in which
    // zS is entered.
    ProfilDialog(const QString &typ, const QString &einheit, QWidget *eltern = nullptr);
    ~ProfilDialog() override;

    // The selected section (nullptr when none) with the typed entries.
    Profilwahl wahl() const;

  protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

  private:
    void filtern(const QString &suchtext);
    void zeigen();
    const Walzprofil *gewaehlt() const;

    QList<const Walzprofil *> treffer_;
    QLineEdit *suche_ = nullptr;
    QListWidget *liste_ = nullptr;
    QList<QLabel *> werte_;
    Profilskizze *skizze_ = nullptr;
    QLineEdit *zS_ = nullptr;
    QLineEdit *gamma_ = nullptr;
    QPushButton *einfuegen_ = nullptr;
};
