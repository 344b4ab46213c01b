// libFuzzer target: the reader of the current project file format.
#include "Ziel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t groesse)
{
    return Pruefen(bytes, groesse, false);
}
