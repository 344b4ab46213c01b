// The last projects opened or saved, the one setting the program keeps between runs.
#pragma once

#include <QList>
#include <QString>

// A project in the list: its full name, and whether it was read in the format before 5.0 (it is
// opened again that way).
struct ZuletztEintrag {
    QString pfad;
    bool alt = false;
};

// Kept in the user's configuration folder (QSettings, organisation and application "vilo"). Every
// change is written at once. When the settings cannot be read or written the list is simply empty
// or forgotten at the end of the run; nothing else depends on it.
class ZuletztBenutzt {
  public:
    static constexpr int Hoechstzahl = 6;

    ZuletztBenutzt();
    const QList<ZuletztEintrag> &eintraege() const { return eintraege_; }
    // Puts the project at the top; an earlier entry of the same file goes.
    void vormerken(const QString &pfad, bool alt);
    void entfernen(const QString &pfad);

  private:
    void schreiben() const;

    QList<ZuletztEintrag> eintraege_;
};
