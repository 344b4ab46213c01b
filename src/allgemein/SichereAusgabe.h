// Writing a file so that a failure or an interruption never destroys the earlier file of that name.
#pragma once

#include "Vorhandene.h"
#include <QIODevice>
#include <QString>

#include <QTemporaryFile>

// A device that writes into a temporary file in the target's folder and puts it in the target's
// place only when every byte was written, flushed and synced to the disk. Until then the earlier
// file stays byte for byte; on any failure, on destruction without Abschliessen and when the
// process is ended by SIGINT, SIGTERM or SIGHUP (unless the program handles them itself) the
// temporary file is removed.
// Only a new name or an existing regular file is written: a directory, FIFO, device or socket is
// refused before anything is opened. A symbolic link stays a link; the regular file it leads to
// is replaced. The new file has the earlier file's permissions, a new one those of the umask.
// Every write is checked here (Qt's own writers, QPdfWriter for one, ignore failed writes); after
// the first failed write all further writes fail at once.
// With Vorhandene::Behalten the finished file only ever takes a free name: the name itself (a
// symbolic link there counts as taken) is checked before writing, and the temporary file is put
// in its place without replacing, so of several processes writing to one new name exactly one
// succeeds and every other one fails with GabEsSchon().
class SichereAusgabe final : public QIODevice {
  public:
    explicit SichereAusgabe(const QString &pfad, Vorhandene vorhandene = Vorhandene::Ersetzen);
    SichereAusgabe(const SichereAusgabe &) = delete;
    SichereAusgabe &operator=(const SichereAusgabe &) = delete;
    ~SichereAusgabe() override;

    // Checks the target and opens the temporary file and the device for writing. An empty text
    // on success, else a German description of the failure that names the file and its reason,
    // e.g. "Fehler beim Anlegen von „x.pdf“: Keine Berechtigung".
    QString Beginnen();
    // Finishes the file: flush, sync, rename over the target. An empty text on success, else the
    // description of the failure (then the temporary file is gone and the target untouched).
    QString Abschliessen();
    // After a failed Beginnen or Abschliessen with Vorhandene::Behalten: the name was taken.
    bool GabEsSchon() const { return gabEsSchon_; }

  protected:
    qint64 readData(char *daten, qint64 hoechstens) override;
    qint64 writeData(const char *daten, qint64 laenge) override;

  private:
    QString Fehler(const QString &was, const QString &grund) const;
    QString Schreibfehler(int fehlernummer);
    void Verwerfen();
    int Einsetzen(const QByteArray &von) const;

    QString name_; // as given, for messages
    QString ziel_; // the file that is replaced: the name after its symbolic links
    Vorhandene vorhandene_;
    bool gabEsSchon_ = false;
    QTemporaryFile temporaer_;
    bool fehlgeschlagen_ = false;
    int fehlernummer_ = 0; // errno of the first failed write
    QFileDevice::FileError fehlerart_ = QFileDevice::NoError;
};

// The description for "<text> aufgetreten!" when daten cannot be written safely to pfad.
// Empty on success. With Vorhandene::Behalten an existing name is left alone and *gabEsSchon (when
// given) tells that this was the reason.
QString SicherSpeichern(const QString &pfad, const QByteArray &daten,
                        Vorhandene vorhandene = Vorhandene::Ersetzen, bool *gabEsSchon = nullptr);

// The German reason for an errno value ("kein Platz auf dem Datenträger", "keine Berechtigung",
// …), lower case to follow a colon or stand in parentheses; empty for 0.
QString SystemGrund(int fehlernummer);
