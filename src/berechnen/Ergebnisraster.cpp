// Column widths of the results grid.
#include "Ergebnisraster.h"

#include "Runden.h"

std::array<int, Ergebnisraster::Spalten> Ergebnisraster::Spaltenbreiten(int gesamt) const
{
    std::array<int, Spalten> breiten{};
    for (int i = 0; i < Spalten; ++i) {
        // Widths need not add up to gesamt: 400 gives 100, 60, 116 and 116, which is 392.
        breiten[static_cast<std::size_t>(i)] = static_cast<int>(
            RundenGerade(static_cast<double>(gesamt) * Breitenanteil[static_cast<std::size_t>(i)]));
    }
    return breiten;
}
