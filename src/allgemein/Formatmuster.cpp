#include "Formatmuster.h"
QString Formatieren(float, const QString &) { return {}; }
QString Formatieren(double, const QString &) { return {}; }
