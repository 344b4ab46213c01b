// Grenzwert: reading, storing and limiting an entry with the two limit messages.
#include "Grenzwert.h"

#include "Dialog.h"
#include "Runden.h"
#include "ZahlLesen.h"
#include "Zahltext.h"

#include <cfloat>

QString KommaRegel(QString eingabe)
{
    const qsizetype komma = eingabe.indexOf(QLatin1Char(','));
    if (komma >= 0) {
        eingabe[komma] = QLatin1Char('.');
    }
    return eingabe;
}

namespace {

// ".", "-.", "0." and the like read as 0 and stand for an entry still being typed.
bool AngefangeneEingabe(const QString &eingabe)
{
    return eingabe.size() == 2 && eingabe[1] == QLatin1Char('.');
}

template <typename Ziel>
void Begrenzen(Ziel &ziel, const QString &name, float unten, float oben, Dialog &dialog)
{
    if (static_cast<double>(ziel) < static_cast<double>(unten)) {
        dialog.Meldung(QStringLiteral("Der untere Grenzwert ") + name + QLatin1Char('=')
                       + Ortszahltext(unten)
                       + QStringLiteral(" wird unterschritten, Eingabe überprüfen!"));
        ziel = static_cast<Ziel>(unten);
    }
    if (static_cast<double>(ziel) > static_cast<double>(oben)) {
        dialog.Meldung(QStringLiteral("Der obere Grenzwert ") + name + QLatin1Char('=')
                       + Ortszahltext(oben)
                       + QStringLiteral(" wird überschritten, Eingabe überprüfen!"));
        ziel = static_cast<Ziel>(oben);
    }
}

} // namespace

void Grenzwert(const QString &eingabe, float &ziel, const QString &name, float unten, float oben,
               Dialog &dialog)
{
    const QString text = KommaRegel(eingabe);
    const double wert = ZahlLesen(text);
    // Beyond the single-precision range the entry holds at the largest single, then the limit.
    if (wert > static_cast<double>(FLT_MAX)) {
        ziel = FLT_MAX;
    } else if (wert < -static_cast<double>(FLT_MAX)) {
        ziel = -FLT_MAX;
    } else {
        ziel = static_cast<float>(wert);
    }
    if (ziel == 0.0F && AngefangeneEingabe(text)) {
        return;
    }
    Begrenzen(ziel, name, unten, oben, dialog);
}

void Grenzwert(const QString &eingabe, qint16 &ziel, const QString &name, float unten, float oben,
               Dialog &dialog)
{
    const QString text = KommaRegel(eingabe);
    const double gerundet = RundenGerade(ZahlLesen(text));
    // Beyond the 16-bit range the entry holds at the range's end, then the limit.
    if (gerundet > 32767.0) {
        ziel = 32767;
    } else if (gerundet < -32768.0) {
        ziel = -32768;
    } else {
        ziel = static_cast<qint16>(gerundet);
    }
    if (ziel == 0 && AngefangeneEingabe(text)) {
        return;
    }
    Begrenzen(ziel, name, unten, oben, dialog);
}
