#include "Zahltext.h"
QString Zahltext(float) { return {}; }
QString Ganzzahltext(int) { return {}; }
QString Drucktext(float) { return {}; }
