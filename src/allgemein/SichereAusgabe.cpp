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

} // namespace

QString SystemGrund(int fehlernummer)
{
    switch (fehlernummer) {
    case 0:
        return {};
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("kein Platz auf dem Datenträger");
    case EACCES:
    case EPERM:
        return QStringLiteral("keine Berechtigung");
    case EROFS:
        return QStringLiteral("schreibgeschützter Datenträger");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Ordner nicht gefunden");
    case ENAMETOOLONG:
        return QStringLiteral("Name zu lang");
    case ELOOP:
        return QStringLiteral("zu viele symbolische Verweise");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("zu viele offene Dateien");
    case EEXIST:
        return QStringLiteral("die Datei gibt es schon");
    default:
        return QStringLiteral("Systemfehler %1").arg(fehlernummer);
    }
}

SichereAusgabe::SichereAusgabe(const QString &pfad, Vorhandene vorhandene)
    : name_(QDir::toNativeSeparators(pfad)), vorhandene_(vorhandene)
{
    if (vorhandene == Vorhandene::Behalten) {
        ziel_ = pfad; // a link there is a taken name, never followed
        return;
    }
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
        text += QStringLiteral(": ") + grund.front().toUpper() + grund.mid(1);
    }
    return text;
}

QString SichereAusgabe::Beginnen()
{
    gabEsSchon_ = false;
    struct stat belegt {};
    if (vorhandene_ == Vorhandene::Behalten
        && ::lstat(QFile::encodeName(ziel_).constData(), &belegt) == 0) {
        gabEsSchon_ = true;
        return Fehler(QStringLiteral("Anlegen"), SystemGrund(EEXIST));
    }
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
    errno = 0;
    if (!temporaer_.open()) {
        // errno of the failed open names the reason; Qt's own error only knows a few.
        const int fehlernummer = errno;
        QString grund = SystemGrund(fehlernummer);
        if (grund.isEmpty()) {
            grund = Grund(temporaer_.error());
        }
        return Fehler(QStringLiteral("Anlegen"), grund);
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
    QString grund = SystemGrund(fehlernummer != 0 ? fehlernummer : fehlernummer_);
    if (grund.isEmpty()) {
        grund = Grund(fehlerart_ != QFileDevice::NoError ? fehlerart_ : temporaer_.error());
    }
    // A short write leaves no error number: on a full disk the kernel writes what still fits.
    if (grund.isEmpty()
        && QStorageInfo(QFileInfo(temporaer_.fileName()).path()).bytesAvailable() < 4096) {
        grund = SystemGrund(ENOSPC);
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
    if (const int fehlernummer = Einsetzen(QFile::encodeName(temporaer_.fileName()))) {
        if (fehlernummer == EEXIST) {
            gabEsSchon_ = true;
            Verwerfen();
            return Fehler(QStringLiteral("Anlegen"), SystemGrund(EEXIST));
        }
        return Schreibfehler(fehlernummer);
    }
    laufendGesetzt = 0;
    temporaer_.setAutoRemove(false);
    temporaer_.close();
    QIODevice::close();
    return {};
}

// Puts the finished temporary file in the target's place; 0 or the errno of the failure. Without
// replacing, the kernel's rename refuses an existing name in the same step; a file system that
// lacks that rename gets a hard link, which refuses an existing name just as well.
int SichereAusgabe::Einsetzen(const QByteArray &von) const
{
    const QByteArray nach = QFile::encodeName(ziel_);
    if (vorhandene_ == Vorhandene::Ersetzen) {
        return std::rename(von.constData(), nach.constData()) == 0 ? 0 : errno;
    }
    if (::renameat2(AT_FDCWD, von.constData(), AT_FDCWD, nach.constData(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return errno;
    }
    if (::link(von.constData(), nach.constData()) != 0) {
        return errno;
    }
    ::unlink(von.constData());
    return 0;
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

QString SicherSpeichern(const QString &pfad, const QByteArray &daten, Vorhandene vorhandene,
                        bool *gabEsSchon)
{
    SichereAusgabe ausgabe(pfad, vorhandene);
    QString fehler = ausgabe.Beginnen();
    if (fehler.isEmpty()) {
        ausgabe.write(daten); // a failed write is reported by Abschliessen
        fehler = ausgabe.Abschliessen();
    }
    if (gabEsSchon != nullptr) {
        *gabEsSchon = ausgabe.GabEsSchon();
    }
    return fehler;
}
