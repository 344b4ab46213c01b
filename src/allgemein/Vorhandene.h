// What writing a file does with a file that already has the target's name.
#pragma once

// Ersetzen: the earlier file is replaced once the new one is complete. Behalten: only a free name
// is written; an existing file, or one that another process creates meanwhile, stays.
enum class Vorhandene { Ersetzen, Behalten };
