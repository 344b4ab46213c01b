// Writing a file so that a failure or an interruption never destroys the earlier file of that name.
#include "SichereAusgabe.h"

#include "Dateiart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary file being written, for the signal handler: it may only call async-signal-safe
// functions, so the name is kept as bytes in a fixed buffer. One file at a time is written.
std::array<char, 4096> laufendeDatei{};
volatile std::sig_atomic_t laufendGesetzt = 0;

extern "C" void BeiAbbruch(int signal)
{
    if (laufendGesetzt != 0) {
        ::unlink(laufendeDatei.data());
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Installs the handler once, for the signals that the program leaves at their default.
void AbbruchAbfangen()
{
    static const bool eingerichtet = [] {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction bisher {};
            if (::sigaction(signal, nullptr, &bisher) == 0 && bisher.sa_handler == SIG_DFL) {
                struct sigaction neu {};
                neu.sa_handler = BeiAbbruch;
                sigemptyset(&neu.sa_mask);
                ::sigaction(signal, &neu, nullptr);
            }
        }
        return true;
    }();
    (void)eingerichtet;
}

void LaufendMerken(const QString &pfad)
{
    laufendGesetzt = 0;
    const QByteArray name = QFile::encodeName(pfad);
    if (name.size() < static_cast<qsizetype>(laufendeDatei.size())) {
        std::memcpy(laufendeDatei.data(), name.constData(), static_cast<std::size_t>(name.size()));
        laufendeDatei.at(static_cast<std::size_t>(name.size())) = '\0';
        laufendGesetzt = 1;
    }
}

// The umask, read without changing it (umask() would change it for every thread for a moment).
mode_t Umask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &zeile : status.readAll().split('\n')) {
            if (zeile.startsWith("Umask:")) {
                bool ok = false;
                const uint wert = zeile.mid(6).trimmed().toUInt(&ok, 8);
                if (ok) {
                    return static_cast<mode_t>(wert);
                }
            }
        }
    }
    return 022;
}

QString Grund(QFileDevice::FileError fehler)
{
    switch (fehler) {
    case QFileDevice::ResourceError:
        return QStringLiteral("kein Platz auf dem Datenträger");
    case QFileDevice::PermissionsError:
        return QStringLiteral("keine Berechtigung");
    default:
        return {};
    }
}

QString Grund(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("kein Platz auf dem Datenträger");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("keine Berechtigung");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler");
    default:
        return {};
    }
}

} // namespace

SichereAusgabe::SichereAusgabe(const QString &pfad) : name_(QDir::toNativeSeparators(pfad))
{
    // The regular file that a symbolic link leads to is replaced, the link itself stays.
    QFileInfo info(pfad);
    for (int tiefe = 0; tiefe < 40 && info.isSymLink(); ++tiefe) {
        info.setFile(info.symLinkTarget());
    }
    ziel_ = info.isSymLink() ? QString() : info.filePath();
}

SichereAusgabe::~SichereAusgabe()
{
    Verwerfen();
}

QString SichereAusgabe::Fehler(const QString &was, const QString &grund) const
{
    QString text = QStringLiteral("Fehler beim %1 von „%2“").arg(was, name_);
    if (!grund.isEmpty()) {
        text += QStringLiteral(" (") + grund + QLatin1Char(')');
    }
    return text;
}

QString SichereAusgabe::Beginnen()
{
    if (ziel_.isEmpty()) {
        return Fehler(QStringLiteral("Schreiben"), QStringLiteral("zu viele symbolische Verweise"));
    }
    const Dateiart art = ArtDerDatei(ziel_);
    if (art != Dateiart::Fehlt && art != Dateiart::Datei) {
        return Fehler(QStringLiteral("Schreiben"), ArtBeschreibung(art));
    }
    const QFileInfo ziel(ziel_);
    if (!ziel.dir().exists()) {
        return Fehler(QStringLiteral("Anlegen"), QStringLiteral("Ordner nicht gefunden"));
    }
    temporaer_.setFileTemplate(
        ziel.dir().filePath(QLatin1Char('.') + ziel.fileName() + QStringLiteral(".XXXXXX")));
    if (!temporaer_.open()) {
        return Fehler(QStringLiteral("Anlegen"), Grund(temporaer_.error()));
    }
    AbbruchAbfangen();
    LaufendMerken(temporaer_.fileName());
    // QTemporaryFile opens the file for its owner only; the finished file gets the rights the
    // earlier one had, or those the umask gives a new file.
    struct stat bisher {};
    const bool vorhanden = ::stat(QFile::encodeName(ziel_).constData(), &bisher) == 0;
    ::fchmod(temporaer_.handle(), vorhanden ? (bisher.st_mode & 07777) : (0666 & ~Umask()));
    fehlgeschlagen_ = false;
    fehlernummer_ = 0;
    fehlerart_ = QFileDevice::NoError;
    QIODevice::open(QIODevice::WriteOnly);
    return {};
}

qint64 SichereAusgabe::readData(char * /*daten*/, qint64 /*hoechstens*/)
{
    return -1;
}

qint64 SichereAusgabe::writeData(const char *daten, qint64 laenge)
{
    if (fehlgeschlagen_ || !temporaer_.isOpen()) {
        return -1;
    }
    errno = 0;
    if (temporaer_.write(daten, laenge) != laenge) {
        // The reason, kept before any later call changes it.
        fehlgeschlagen_ = true;
        fehlernummer_ = errno;
        fehlerart_ = temporaer_.error();
        return -1;
    }
    return laenge;
}

QString SichereAusgabe::Schreibfehler(int fehlernummer)
{
    QString grund = Grund(fehlernummer != 0 ? fehlernummer : fehlernummer_);
    if (grund.isEmpty()) {
        grund = Grund(fehlerart_ != QFileDevice::NoError ? fehlerart_ : temporaer_.error());
    }
    // A short write leaves no error number: on a full disk the kernel writes what still fits.
    if (grund.isEmpty()
        && QStorageInfo(QFileInfo(temporaer_.fileName()).path()).bytesAvailable() < 4096) {
        grund = Grund(ENOSPC);
    }
    Verwerfen();
    return Fehler(QStringLiteral("Schreiben"), grund);
}

QString SichereAusgabe::Abschliessen()
{
    if (!temporaer_.isOpen()) {
        return Fehler(QStringLiteral("Schreiben"), {});
    }
    if (fehlgeschlagen_ || !temporaer_.flush() || temporaer_.error() != QFileDevice::NoError) {
        return Schreibfehler(0);
    }
    // A full disk or a failing device can show only here.
    if (::fsync(temporaer_.handle()) != 0) {
        return Schreibfehler(errno);
    }
    const QByteArray von = QFile::encodeName(temporaer_.fileName());
    if (std::rename(von.constData(), QFile::encodeName(ziel_).constData()) != 0) {
        return Schreibfehler(errno);
    }
    laufendGesetzt = 0;
    temporaer_.setAutoRemove(false);
    temporaer_.close();
    QIODevice::close();
    return {};
}

void SichereAusgabe::Verwerfen()
{
    if (temporaer_.isOpen()) {
        temporaer_.close();
        temporaer_.remove();
        laufendGesetzt = 0;
    }
    if (isOpen()) {
        QIODevice::close();
    }
}

QString SicherSpeichern(const QString &pfad, const QByteArray &daten)
{
    SichereAusgabe ausgabe(pfad);
    QString fehler = ausgabe.Beginnen();
    if (!fehler.isEmpty()) {
        return fehler;
    }
    ausgabe.write(daten); // a failed write is reported by Abschliessen
    return ausgabe.Abschliessen();
}
