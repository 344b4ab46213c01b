// Whether the project differs from what was last read, saved or started anew.
#pragma once

#include <QByteArray>

struct Projektzustand;

// Compares the bytes that saving would write now with those of the project as it was last read,
// saved or set up as new. Only what the file holds counts: results, print settings and the file
// name do not make a project changed. A project that cannot be written (a header text the file
// cannot hold) counts as changed, since saving it would fail.
class Aenderungsstand {
  public:
    // The project as it stands now is the unchanged one.
    void festhalten(const Projektzustand &p);
    bool geaendert(const Projektzustand &p) const;

  private:
    QByteArray stand_; // empty: nothing writable was held
};
