// Looking rolled sections up by the names engineers write, and filtering the catalogue.
#include "Walzprofile.h"

#include <QRegularExpression>
#include <QStringList>
#include <limits>

namespace {

// The name without blanks and hyphens, in capitals: "he 200-a" gives "HE200A".
QString Kern(const QString &name)
{
    QString kern;
    kern.reserve(name.size());
    for (const QChar c : name) {
        if (!c.isSpace() && c != QLatin1Char('-')) {
            kern += c.toUpper();
        }
    }
    return kern;
}

// The series names written before the letters of the catalogue, and the series they stand for.
struct Altname {
    const char *name;
    const char *reihe;
};
constexpr Altname Altnamen[] = {{"IPBL", "HEA"}, {"IPB", "HEB"}, {"IPBV", "HEM"}};

// The catalogue series of a series name as written (its core), or nullptr.
const char *Katalogreihe(const QString &kern)
{
    for (const char *reihe : {"IPE", "HEA", "HEB", "HEM"}) {
        if (kern == QLatin1String(reihe)) {
            return reihe;
        }
    }
    for (const Altname &alt : Altnamen) {
        if (kern == QLatin1String(alt.name)) {
            return alt.reihe;
        }
    }
    return nullptr;
}

// A name read as letters, size and trailing letters ("HE", 200, "A"); groesse is -1 when the
// core is not of that shape and the largest int for a size of too many digits.
struct Zerlegt {
    QString buchstaben;
    int groesse = -1;
    QString nachsatz;
};

Zerlegt Zerlegen(const QString &kern)
{
    static const QRegularExpression form(QStringLiteral("^([A-Z]+)([0-9]+)([A-Z]*)$"));
    const QRegularExpressionMatch treffer = form.match(kern);
    Zerlegt z;
    if (!treffer.hasMatch()) {
        return z;
    }
    z.buchstaben = treffer.captured(1);
    bool zahl = false;
    z.groesse = treffer.captured(2).toInt(&zahl);
    if (!zahl) {
        z.groesse = std::numeric_limits<int>::max();
    }
    z.nachsatz = treffer.captured(3);
    return z;
}

// The catalogue series that the letters of a name mean: "IPE", "IPBL", or "HE" with the series
// letter after the size ("HE 200 A").
const char *ReiheVon(const Zerlegt &z)
{
    if (z.nachsatz.isEmpty()) {
        return Katalogreihe(z.buchstaben);
    }
    if (z.buchstaben == QStringLiteral("HE") && z.nachsatz.size() == 1) {
        return Katalogreihe(QStringLiteral("HE") + z.nachsatz);
    }
    return nullptr;
}

QString Namensliste(const QList<const Walzprofil *> &profile)
{
    QStringList namen;
    for (const Walzprofil *profil : profile) {
        namen << profil->Name();
    }
    return namen.join(QStringLiteral(", "));
}

// The next smaller and the next larger size of a series around a size it does not have.
QList<const Walzprofil *> Nachbarn(const char *reihe, int groesse)
{
    const Walzprofil *kleiner = nullptr;
    const Walzprofil *groesser = nullptr;
    for (const Walzprofil &profil : Walzprofile()) {
        if (QLatin1String(profil.reihe) != QLatin1String(reihe)) {
            continue;
        }
        if (profil.groesse < groesse) {
            kleiner = &profil;
        } else if (groesser == nullptr) {
            groesser = &profil;
        }
    }
    QList<const Walzprofil *> nachbarn;
    for (const Walzprofil *profil : {kleiner, groesser}) {
        if (profil != nullptr) {
            nachbarn << profil;
        }
    }
    return nachbarn;
}

// The sections of a size whose series begins with the letters typed ("HE 300": the HE series),
// or of every series when none does.
QList<const Walzprofil *> GleicheGroesse(int groesse, const QString &buchstaben)
{
    QList<const Walzprofil *> gleich;
    QList<const Walzprofil *> passend;
    for (const Walzprofil &profil : Walzprofile()) {
        if (profil.groesse == groesse) {
            gleich << &profil;
            if (!buchstaben.isEmpty() && QLatin1String(profil.reihe).startsWith(buchstaben)) {
                passend << &profil;
            }
        }
    }
    return passend.isEmpty() ? gleich : passend;
}

// Every core under which a section can be written: "HEA200", "HE200A" and "IPBL200".
QStringList Schreibweisen(const Walzprofil &profil)
{
    const QString reihe = QLatin1String(profil.reihe);
    const QString groesse = QString::number(profil.groesse);
    QStringList formen{reihe + groesse};
    if (reihe.startsWith(QStringLiteral("HE"))) {
        formen << QStringLiteral("HE") + groesse + reihe.back();
    }
    for (const Altname &alt : Altnamen) {
        if (reihe == QLatin1String(alt.reihe)) {
            formen << QLatin1String(alt.name) + groesse;
        }
    }
    return formen;
}

} // namespace

QString Walzprofil::Name() const
{
    return QLatin1String(reihe) + QLatin1Char(' ') + QString::number(groesse);
}

Profilsuche ProfilSuchen(const QString &name)
{
    const QString kern = Kern(name);
    if (kern.isEmpty()) {
        return {nullptr, QStringLiteral("Kein Profilname angegeben.")};
    }
    const Zerlegt z = Zerlegen(kern);
    const char *reihe = ReiheVon(z);
    const QString fehlt = QStringLiteral("\"%1\" ist nicht im Profilkatalog. ").arg(name.trimmed());
    if (reihe != nullptr) {
        for (const Walzprofil &profil : Walzprofile()) {
            if (profil.groesse == z.groesse
                && QLatin1String(profil.reihe) == QLatin1String(reihe)) {
                return {&profil, {}};
            }
        }
        return {nullptr,
                fehlt
                    + QStringLiteral("Nächstliegend in der Reihe %1: %2.")
                          .arg(QLatin1String(reihe), Namensliste(Nachbarn(reihe, z.groesse)))};
    }
    const QList<const Walzprofil *> gleich = GleicheGroesse(z.groesse, z.buchstaben);
    if (!gleich.isEmpty()) {
        return {nullptr,
                fehlt + QStringLiteral("Gemeint ist vielleicht: %1.").arg(Namensliste(gleich))};
    }
    return {nullptr,
            fehlt
                + QStringLiteral("Bekannt sind IPE 80 bis 600 sowie HEA, HEB und HEM 100 "
                                 "bis 1000 (auch als HE 200 A, IPBl 200, IPB 200, IPBv 200).")};
}

QList<const Walzprofil *> ProfileFiltern(const QString &suchtext)
{
    const QString kern = Kern(suchtext);
    QList<const Walzprofil *> gefunden;
    for (const Walzprofil &profil : Walzprofile()) {
        for (const QString &form : Schreibweisen(profil)) {
            if (form.contains(kern)) {
                gefunden << &profil;
                break;
            }
        }
    }
    return gefunden;
}
