#include "Grenzwert.h"
#include "Dialog.h"
void Grenzwert(const QString &, float &, const QString &, float, float, Dialog &) {}
void Grenzwert(const QString &, qint16 &, const QString &, float, float, Dialog &) {}
