// Standard error and standard output of the command line.
#include "Konsole.h"

#include <QtGlobal>
#include <cerrno>
#include <cstring>

// Each message is kept for the JSON output and written to standard error at once, flushed right
// away.
void KonsolenDialog::Meldung(const QString &text)
{
    meldungen << text;
    TextAusgeben(stderr, text + QLatin1Char('\n'));
    std::fflush(stderr);
}

std::optional<QString> KonsolenDialog::Eingabe(const QString &frage, const QString &vorgabe)
{
    (void)frage;
    // Nobody can type an answer, so the default stands in for one.
    return vorgabe;
}

bool KonsolenDialog::Frage(const QString &text)
{
    (void)text;
    return false;
}

Speicherwahl KonsolenDialog::Speicherfrage(const QString &text)
{
    (void)text;
    return Speicherwahl::Abbrechen;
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

QString Lesemeldung(const Leseergebnis &ergebnis)
{
    return ergebnis.altesFormat
               ? ergebnis.fehler + QStringLiteral(" Sie lässt sich mit der Option --alt lesen.")
               : ergebnis.fehler;
}

namespace {

int ausgabefehler = 0; // errno of the first failed write to standard output, -1 without one

void AusgabeFehler(int fehlernummer)
{
    if (ausgabefehler == 0) {
        // Only the first failure is kept; a failed write that set no errno is stored as -1, so it
        // still counts, without a reason.
        ausgabefehler = fehlernummer != 0 ? fehlernummer : -1;
    }
}

// Discards every Qt message; it is installed only by QtMeldungenAbstellen.
void QtMeldung(QtMsgType /*art*/, const QMessageLogContext & /*ort*/, const QString & /*text*/) {}

} // namespace

void BytesAusgeben(std::FILE *ziel, const QByteArray &bytes)
{
    const auto laenge = static_cast<std::size_t>(bytes.size());
    // errno is cleared first so that a value found after a short write belongs to that write. Only
    // standard output is tracked; a failed write to standard error goes unnoticed.
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, laenge, ziel) != laenge && ziel == stdout) {
        AusgabeFehler(errno);
    }
}

int AusgabeAbschliessen(const QString &befehl, int status)
{
    errno = 0;
    // The flush catches buffered bytes that fail only now, and ferror catches an error flag left
    // by an earlier write.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        AusgabeFehler(errno);
    }
    if (ausgabefehler == 0) {
        return status;
    }
    QString text =
        QStringLiteral("%1: Die Ausgabe konnte nicht vollständig geschrieben werden").arg(befehl);
    // A full disk gets its own words, any other errno the system's text, and -1 no reason at all.
    if (ausgabefehler == ENOSPC) {
        text += QStringLiteral(" (kein Platz auf dem Datenträger)");
    } else if (ausgabefehler > 0) {
        text += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(ausgabefehler)));
    }
    TextAusgeben(stderr, text + QStringLiteral(".\n"));
    std::fflush(stderr);
    return 1;
}

QString UnlesbaresArgument(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        // Bytes that are not valid in the local encoding are replaced when decoded, so encoding
        // back gives other bytes; an unchanged round trip means the argument is readable.
        if (QString::fromLocal8Bit(bytes).toLocal8Bit() == bytes) {
            continue;
        }
        QString lesbar;
        for (const char zeichen : bytes) {
            const auto byte = static_cast<unsigned char>(zeichen);
            // Printable ASCII is kept, and every other byte is shown as \x with two hex digits, so
            // 0xfc becomes \xfc.
            lesbar += byte >= 0x20 && byte < 0x7f
                          ? QString(QLatin1Char(zeichen))
                          : QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        }
        return QStringLiteral("vilo: Der Name „%1“ ist nicht in der Zeichenkodierung des Systems "
                              "(UTF-8) geschrieben; eine Datei dieses Namens kann weder gelesen "
                              "noch geschrieben werden. Bitte die Datei umbenennen.")
            .arg(lesbar);
    }
    return {};
}

void QtMeldungenAbstellen()
{
    // A VILO_QT_MELDUNGEN that is set but empty counts as unset, so Qt's messages are dropped then
    // too.
    if (qEnvironmentVariableIsEmpty("VILO_QT_MELDUNGEN")) {
        qInstallMessageHandler(QtMeldung);
    }
}
