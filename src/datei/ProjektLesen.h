// Reading a project file's bytes into the project state, current format and format before 5.0.
#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>

struct Projektzustand;

// Success, or the German description of the failure (shown as "<fehler> aufgetreten!").
struct Leseergebnis {
    bool ok = true;
    QString fehler;
    // The file has the format before 5.0 and was not read as a current one; the caller says how
    // to open it.
    bool altesFormat = false;
};

// Sets Typ to typ (upper case "T", "P" or "A"; any other letter reads the header only), forgets
// which results the last calculation computed (they belong to another project), then reads the
// fields in the order of the format. Each field is stored as it is read, so after a failure the
// fields read before it keep their new values. A count outside 0..200 is a failure and is not
// stored; nothing outside rows 1 to 200 (and the closing copy at n+1) is ever written.
// alt: the format before 5.0 (units in one text, a fourth value per type "A" row, no loads for
// type "T").
Leseergebnis ProjektLesen(Projektzustand &p, QByteArrayView daten, QChar typ, bool alt);
