// vilo berechnen and vilo umwandeln.
#include "Befehle.h"

#include <cstdio>

int BefehlBerechnen(const QStringList &argumente)
{
    (void)argumente;
    std::fputs("vilo berechnen: noch nicht verfügbar\n", stderr);
    return 2;
}

int BefehlUmwandeln(const QStringList &argumente)
{
    (void)argumente;
    std::fputs("vilo umwandeln: noch nicht verfügbar\n", stderr);
    return 2;
}
