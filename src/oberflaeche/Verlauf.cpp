// The undo history of the project's input: every change made by any command becomes a step.
#include "Verlauf.h"

#include "Projektzustand.h"

#include <QApplication>
#include <QTimer>
#include <QUndoCommand>

// One step: the input before and after it.
class VerlaufSchritt final : public QUndoCommand {
  public:
    static constexpr int Kennung = 0x5649; // all steps share it; mergeWith compares the keys

    VerlaufSchritt(Verlauf &verlauf, Eingabestand vorher, Eingabestand nachher, const QString &text,
                   QString schluessel)
        : QUndoCommand(text), verlauf_(verlauf), vorher_(std::move(vorher)),
          nachher_(std::move(nachher)), schluessel_(std::move(schluessel))
    {
    }

    int id() const override { return Kennung; }
    bool mergeWith(const QUndoCommand *anderer) override
    {
        const auto *folge = static_cast<const VerlaufSchritt *>(anderer);
        if (schluessel_.isEmpty() || folge->schluessel_ != schluessel_) {
            return false;
        }
        nachher_ = folge->nachher_;
        // An edit typed back to where it started is no step at all.
        setObsolete(Unterschied(vorher_, nachher_).anzahl == 0);
        return true;
    }
    void undo() override { verlauf_.anwenden(vorher_); }
    void redo() override
    {
        if (erstesMal_) {
            erstesMal_ = false; // pushed after the change was made
            return;
        }
        verlauf_.anwenden(nachher_);
    }

  private:
    Verlauf &verlauf_;
    Eingabestand vorher_;
    Eingabestand nachher_;
    QString schluessel_; // empty: never merges
    bool erstesMal_ = true;
};

Verlauf::Verlauf(Projektzustand &p, QObject *eltern) : QObject(eltern), p_(p), basis_(StandVon(p))
{
    stapel_.setUndoLimit(Grenze);
    pruefer_.setSingleShot(true);
    connect(&pruefer_, &QTimer::timeout, this, &Verlauf::geplantErfassen);
}

Verlauf::~Verlauf()
{
    // The steps refer to this object: delete them before it goes, silently, since the window
    // that shows the history may be half destroyed by now.
    stapel_.blockSignals(true);
    stapel_.clear();
}

void Verlauf::planen(const QString &befehl)
{
    if (!befehl.isEmpty()) {
        befehl_ = befehl;
    }
    if (!pruefer_.isActive()) {
        pruefer_.start(0);
    }
}

void Verlauf::geplantErfassen()
{
    // A modal dialog runs inside a command that is not finished yet: compare later.
    if (QApplication::activeModalWidget() != nullptr) {
        pruefer_.start(100);
        return;
    }
    erfassen();
    befehl_.clear();
}

void Verlauf::erfassen(const QString &text)
{
    if (anwenden_) {
        return;
    }
    Eingabestand jetzt = StandVon(p_);
    const Aenderung aenderung = Unterschied(basis_, jetzt);
    if (aenderung.anzahl == 0) {
        basis_ = std::move(jetzt); // e.g. the generated outline of a calculation
        return;
    }
    QString name = text;
    QString schluessel;
    if (name.isEmpty()) {
        name = !aenderung.text.isEmpty() ? aenderung.text
               : !befehl_.isEmpty()      ? befehl_
                                         : QStringLiteral("Eingabe");
        schluessel = aenderung.schluessel;
    }
    auto *schritt = new VerlaufSchritt(*this, basis_, jetzt, name, schluessel);
    basis_ = std::move(jetzt);
    stapel_.push(schritt);
}

bool Verlauf::unveraendert() const
{
    return Unterschied(basis_, StandVon(p_)).anzahl == 0;
}

void Verlauf::neu()
{
    stapel_.clear();
    befehl_.clear();
    basis_ = StandVon(p_);
}

void Verlauf::rueckgaengig()
{
    erfassen(); // a change not yet compared is a step of its own, undone first
    stapel_.undo();
}

void Verlauf::wiederholen()
{
    erfassen();
    stapel_.redo();
}

void Verlauf::anwenden(const Eingabestand &stand)
{
    anwenden_ = true;
    const Eingabestand vorher = StandVon(p_);
    StandSetzen(stand, p_);
    if (anzeigen) {
        anzeigen(vorher);
    }
    basis_ = StandVon(p_);
    anwenden_ = false;
}
