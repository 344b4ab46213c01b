#include "ZahlLesen.h"
double ZahlLesen(QStringView) { return 0; }
