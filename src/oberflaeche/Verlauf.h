// The undo history of the project's input: every change made by any command becomes a step.
#pragma once

#include "Eingabestand.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUndoStack>
#include <functional>

struct Projektzustand;

// Records steps by comparing the project's input with the copy taken at the last step, so that no
// command needs to report its changes. The window plans a comparison after every user input it
// receives (keys, clicks, leaving a field) and after every menu command; it runs once the event
// has been handled and no modal dialog is open any more. A difference becomes one step;
// successive edits of the same quantity and row merge into one. Applying a step writes its copy
// back, has the window show it and records nothing.
class Verlauf final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Verlauf)

  public:
    // The most steps kept; older ones are dropped.
    static constexpr int Grenze = 500;

    Verlauf(Projektzustand &p, QObject *eltern);
    ~Verlauf() override;

    // Shows the project after a step was applied; vorher is the input before it.
    std::function<void(const Eingabestand &vorher)> anzeigen;

    QUndoStack &stapel() { return stapel_; }

    // Compares now. A difference becomes a step named text when one is given (a command such as
    // „Einfügen“), otherwise after the one quantity that changed, or after the menu command that
    // ran („Walzprofil einfügen“).
    void erfassen(const QString &text = {});
    // Plans a comparison after the current event; the menu command's text names a step of
    // several quantities.
    void planen(const QString &befehl = {});
    // True when the input is as at the last step (nothing to compare).
    bool unveraendert() const;
    // Forgets every step; the current input is the new start.
    void neu();

    void rueckgaengig();
    void wiederholen();

  private:
    friend class VerlaufSchritt;
    void anwenden(const Eingabestand &stand);
    void geplantErfassen();

    Projektzustand &p_;
    QUndoStack stapel_;
    Eingabestand basis_;
    QString befehl_; // the menu command of the planned comparison
    QTimer pruefer_; // runs the planned comparison
    bool anwenden_ = false;
};
