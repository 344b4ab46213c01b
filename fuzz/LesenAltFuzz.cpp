// libFuzzer target: the reader of project files before 5.0.
#include "Ziel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t groesse)
{
    return Pruefen(bytes, groesse, true);
}
