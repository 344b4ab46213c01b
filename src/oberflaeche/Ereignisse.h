// How the window events the program relies on map onto Qt: the one place that states it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;

// The program's event rules, as Qt raises them:
//
// - Change of a text field: QLineEdit::textChanged. setText() raises it only when the text really
//   changes, at once and nested inside the caller; typing raises it too. The row editor tells the
//   two apart with Programmtext (below): a text the program puts into a field only shows a value,
//   it is never read back into the project.
// - Click of an option button: toggled(true). A mark moved by the program raises it as a user's
//   click does; marking an option that is already marked raises nothing. The user's own click
//   (clicked) on the option of another type than the project's always changes the type, also
//   while the program's marks are silenced after an open.
// - Click of a check box: toggled. Setting the state from the program raises it when it changes.
// - Focus loss: the user leaves the field for another control of the program. A FocusOut whose
//   reason is PopupFocusReason (a menu opened) or ActiveWindowFocusReason (another application,
//   or one of our own message boxes) is not focus loss. A click on a button moves the focus
//   first, so the field's handler runs before the button's. When the handler shows a message
//   box, the box takes the mouse release and the button would never be clicked: the button's
//   click then runs once the message is closed (Fokusverlust, KlickNachholen).
// - A menu command takes the entry of the focused field first, as if the user had left it
//   (Fokusverlust::vorwegnehmen); leaving the field later with the same text does not take it a
//   second time, so a limit message is not shown twice.
// - Return (or Enter) in an entry field: the entry is taken as on leaving the field, then the
//   focus moves on as with the tab key; the field's check does not run again as it loses the
//   focus (Eingabetaste).
// - Undo and redo keys (Ctrl+Z; Ctrl+Y, Ctrl+Shift+Z) in an entry field act on the field's own
//   text while it has a step of its own to undo or redo; otherwise they reach the menu's commands
//   and act on the project (Rueckgaengigtasten).
bool IstFokusverlust(Qt::FocusReason grund);

class QAbstractButton;

// Clicks the button from the event loop, as soon as the press now being delivered to it is done
// with; that press is swallowed, so it neither leaves the button down nor clicks a second time.
void KlickNachholen(QAbstractButton *knopf);

// Watches one entry field and runs its handler on focus loss.
class Fokusverlust final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Fokusverlust)

  public:
    Fokusverlust(QLineEdit *feld, std::function<void()> handler);
    ~Fokusverlust() override = default;

    // Runs the handler now, unless the current text was already taken this way.
    void vorwegnehmen();
    QLineEdit *feld() const { return feld_; }

  protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

  private:
    QLineEdit *feld_;
    std::function<void()> handler_;
    bool uebernommen_ = false; // taken by a menu command and not edited since
};

// Return or Enter in one entry field: runs the field's check (if it has one) as a menu command
// does, then moves the focus to the next control in the tab order.
class Eingabetaste final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Eingabetaste)

  public:
    Eingabetaste(QLineEdit *feld, Fokusverlust *pruefung);
    ~Eingabetaste() override = default;

  protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

  private:
    QLineEdit *feld_;
    Fokusverlust *pruefung_; // nullptr: a field without a check
};

// Lets the undo and redo keys pass one entry field to the menu's shortcuts when the field has
// nothing of its own to undo or redo (QLineEdit takes them always).
class Rueckgaengigtasten final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Rueckgaengigtasten)

  public:
    explicit Rueckgaengigtasten(QLineEdit *feld);
    ~Rueckgaengigtasten() override = default;

  protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

  private:
    QLineEdit *feld_;
};

// Marks the texts that the program puts into the row editor's fields while it lives, so that the
// change handlers can tell them from the user's typing. Nests.
class Programmtext {
  public:
    explicit Programmtext(int &tiefe) : tiefe_(tiefe) { ++tiefe_; }
    ~Programmtext() { --tiefe_; }
    Programmtext(const Programmtext &) = delete;
    Programmtext &operator=(const Programmtext &) = delete;

  private:
    int &tiefe_;
};
