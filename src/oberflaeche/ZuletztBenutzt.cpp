// The list of recent projects in the user's settings.
#include "ZuletztBenutzt.h"

#include "Dateiart.h"

#include <QSettings>
#include <memory>

namespace {

// Each call makes a fresh INI-format object in user scope. It is destroyed when the caller's
// pointer goes out of scope, and QSettings writes pending changes at that point.
std::unique_ptr<QSettings> Einstellungen()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("vilo"), QStringLiteral("vilo"));
}

const QString Gruppe = QStringLiteral("ZuletztBenutzt");

} // namespace

ZuletztBenutzt::ZuletztBenutzt()
{
    const auto quelle = Einstellungen();
    QSettings &einstellungen = *quelle;
    const int anzahl = einstellungen.beginReadArray(Gruppe);
    // Reading stops at Hoechstzahl kept entries, even if the file holds more. Entries with an
    // empty path are skipped and do not count.
    for (int i = 0; i < anzahl && eintraege_.size() < Hoechstzahl; ++i) {
        einstellungen.setArrayIndex(i);
        ZuletztEintrag eintrag{einstellungen.value(QStringLiteral("Datei")).toString(),
                               einstellungen.value(QStringLiteral("Alt"), false).toBool()};
        if (!eintrag.pfad.isEmpty()) {
            eintraege_ << eintrag;
        }
    }
    einstellungen.endArray();
}

void ZuletztBenutzt::vormerken(const QString &pfad, bool alt)
{
    // entfernen already writes the list once; the trimmed list is written again below.
    entfernen(pfad);
    eintraege_.prepend({pfad, alt});
    while (eintraege_.size() > Hoechstzahl) {
        // The list is trimmed from the end, so the oldest entries go once there are more than six.
        eintraege_.removeLast();
    }
    schreiben();
}

void ZuletztBenutzt::entfernen(const QString &pfad)
{
    eintraege_.removeIf([&pfad](const ZuletztEintrag &eintrag) {
        // An entry goes if its text matches exactly or if DieselbeDatei says it is the same file.
        return eintrag.pfad == pfad || DieselbeDatei(eintrag.pfad, pfad);
    });
    schreiben();
}

void ZuletztBenutzt::schreiben() const
{
    const auto ziel = Einstellungen();
    QSettings &einstellungen = *ziel;
    // The whole group is cleared first, so a shorter list leaves no stale entries behind.
    einstellungen.remove(Gruppe);
    einstellungen.beginWriteArray(Gruppe, static_cast<int>(eintraege_.size()));
    for (int i = 0; i < eintraege_.size(); ++i) {
        einstellungen.setArrayIndex(i);
        einstellungen.setValue(QStringLiteral("Datei"), eintraege_.at(i).pfad);
        einstellungen.setValue(QStringLiteral("Alt"), eintraege_.at(i).alt);
    }
    einstellungen.endArray();
}
