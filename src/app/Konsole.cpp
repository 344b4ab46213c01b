// Standard error and standard output of the command line.
#include "Konsole.h"

void KonsolenDialog::Meldung(const QString &text)
{
    meldungen << text;
    TextAusgeben(stderr, text + QLatin1Char('\n'));
    std::fflush(stderr);
}

std::optional<QString> KonsolenDialog::Eingabe(const QString &frage, const QString &vorgabe)
{
    (void)frage;
    return vorgabe;
}

QString KonsolenDialog::DateiOeffnen(const DateiAuswahl &wahl)
{
    (void)wahl;
    return {};
}

QString KonsolenDialog::DateiSpeichern(const DateiAuswahl &wahl)
{
    (void)wahl;
    return {};
}

bool KonsolenDialog::Druckerauswahl(Druckauftrag &auftrag)
{
    (void)auftrag;
    return false;
}

void TextAusgeben(std::FILE *ziel, const QString &text)
{
    BytesAusgeben(ziel, text.toLocal8Bit());
}

void BytesAusgeben(std::FILE *ziel, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), ziel);
}
