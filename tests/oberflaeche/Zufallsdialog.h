// The dialog service of the random exerciser: answers every message, prompt, question and file
// choice at random from a seeded generator, with files in one temporary folder.
#pragma once

#include "Dialog.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <random>

class Zufallsdialog final : public Dialog {
  public:
    Zufallsdialog(std::mt19937 &zufall, QString ordner)
        : zufall_(zufall), ordner_(std::move(ordner))
    {
    }

    // The answer to the next file dialog and question, when set (then used once).
    QString naechsteDatei;
    std::optional<bool> naechsteFrage;

    // Project files to open: current and old format, damaged ones, one of an unknown type.
    static void Beispieldateien(const QString &ordner)
    {
        const auto schreiben = [&](const char *name, const QByteArray &daten) {
            QFile datei(QDir(ordner).filePath(QString::fromLatin1(name)));
            if (datei.open(QIODevice::WriteOnly)) {
                datei.write(daten);
            }
        };
        schreiben("Dreieck.VXP",
                  "5.11\r\nTest\r\n1\r\nkN\r\ncm\r\n 3\r\n 0 0\r\n 20 0\r\n 10 10\r\n"
                  " 1\r\n 2\r\n 3\r\n");
        schreiben("Steg.VXT", "5.11\r\nSteg\r\n3a\r\nkN\r\nm\r\n 2\r\n .5\r\n 1 .2 .5 .25\r\n"
                              " 2 1 2 .3\r\n 2\r\n 3\r\n");
        schreiben("Winkel.VXA", "5.11\r\nWinkel\r\n4\r\nkN\r\ncm\r\n 4\r\n 10\r\n -90\r\n"
                                " 1\r\n 0 90 10\r\n 1 90 2\r\n 0 90 10\r\n 0 90 2\r\n 0\r\n"
                                " 0\r\n 0\r\n");
        schreiben("alt.VXP", "4.0\r\nAlt\r\n2\r\nkNm\r\n 3\r\n 0 0\r\n 20 0\r\n 10 10\r\n 1\r\n"
                             " 2\r\n 3\r\n");
        schreiben("alt.VXT", "4.0\r\nAlt\r\n2\r\nkNm\r\n 1\r\n 24\r\n 1 12 24 12\r\n 7\r\n 8\r\n");
        schreiben("kaputt.VXP", "4.0\r\nKaputt\r\n2\r\nkNm\r\n 3\r\n x\r\n");
        schreiben("kaputt.VXA", "5.11\r\nKaputt\r\n2\r\nkN\r\ncm\r\n 500\r\n");
        schreiben("fremd.txt", "5.11\r\n");
    }

    void Meldung(const QString &text) override { meldungen << text; }
    std::optional<QString> Eingabe(const QString & /*frage*/, const QString &vorgabe) override
    {
        switch (wuerfeln(4)) {
        case 0:
            return std::nullopt;
        case 1:
            return QStringLiteral("x");
        case 2:
            return QStringLiteral("3");
        default:
            return vorgabe;
        }
    }
    bool Frage(const QString & /*text*/) override
    {
        if (naechsteFrage) {
            const bool ja = *naechsteFrage;
            naechsteFrage.reset();
            return ja;
        }
        return wuerfeln(2) == 0;
    }
    // Save first, discard or cancel, as a user weighs it; a save asks for a name at random.
    Speicherwahl Speicherfrage(const QString & /*text*/) override
    {
        const int wahl = wuerfeln(3);
        return wahl == 0   ? Speicherwahl::Speichern
               : wahl == 1 ? Speicherwahl::Verwerfen
                           : Speicherwahl::Abbrechen;
    }
    QString DateiOeffnen(const DateiAuswahl & /*wahl*/) override
    {
        if (!naechsteDatei.isEmpty()) {
            return std::exchange(naechsteDatei, QString());
        }
        QStringList namen = QDir(ordner_).entryList(QDir::Files, QDir::Name);
        namen << QStringLiteral("fehlt.VXA") << QString() << QString();
        const QString name = namen.at(wuerfeln(static_cast<int>(namen.size())));
        return name.isEmpty() ? QString() : QDir(ordner_).filePath(name);
    }
    QString DateiSpeichern(const DateiAuswahl & /*wahl*/) override
    {
        if (!naechsteDatei.isEmpty()) {
            return std::exchange(naechsteDatei, QString());
        }
        static const char *const Namen[] = {"", "neu", "neu.VXP", "Projekt.daten",
                                            "fehlt/ordner/x"};
        const QString name =
            QString::fromLatin1(Namen[wuerfeln(static_cast<int>(std::size(Namen)))]);
        return name.isEmpty() ? QString() : QDir(ordner_).filePath(name);
    }
    bool Druckerauswahl(Druckauftrag & /*auftrag*/) override { return false; }

    QStringList meldungen;

  private:
    int wuerfeln(int anzahl) { return std::uniform_int_distribution<int>(0, anzahl - 1)(zufall_); }

    std::mt19937 &zufall_;
    QString ordner_;
};
