// Reads the fields of a project file one after the other, as a stream, not by line position.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// Thrown by Feldleser; the text is a German description for "<text> aufgetreten!".
struct Lesefehler {
    QString text;
};

// The file's bytes are Windows-1252. Blanks are the space and the tab; a line ends with CR LF, LF
// or CR. The reader never looks beyond the bytes it was given.
class Feldleser {
  public:
    explicit Feldleser(QByteArrayView daten) : daten_(daten) {}

    // Leading blanks are skipped; the text runs up to the next comma or line end, which is
    // consumed. A text that begins with a double quote runs to the closing quote (also over line
    // ends); what follows it up to the next comma or line end is dropped.
    QString Text();
    // Leading blanks and line ends are skipped; the number ends at a blank, a comma or a line end.
    // Forms: optional sign, digits with an optional point ("-.5"), optional exponent with E or D
    // ("1E-05"). A value beyond single precision is an overflow; one too small for it reads as 0.
    float Zahl();
    // A count: a number rounded half to even into 16 bits, which must lie between 0 and the
    // 200 rows of the arrays.
    qint16 Anzahl();

    // The line in which the next field begins, counted from 1.
    int Zeile() const { return zeile_; }

  private:
    bool AmEnde() const { return pos_ >= daten_.size(); }
    char Zeichen() const { return daten_[pos_]; }
    void BlanksUeberspringen();
    bool ZeilenendeUeberspringen();
    void BisFeldende();          // up to the next comma or line end
    void TrennerUeberspringen(); // one comma or line end
    QByteArrayView Wort();       // the characters of a number field
    void NachZahl();
    [[noreturn]] void Fehler(const QString &was) const;

    QByteArrayView daten_;
    qsizetype pos_ = 0;
    int zeile_ = 1;
};
