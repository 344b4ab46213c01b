// vilo drucken.
#include "Befehle.h"

#include <cstdio>

int BefehlDrucken(int &argc, char **argv, const QStringList &argumente)
{
    (void)argc;
    (void)argv;
    (void)argumente;
    std::fputs("vilo drucken: noch nicht verfügbar\n", stderr);
    return 2;
}
