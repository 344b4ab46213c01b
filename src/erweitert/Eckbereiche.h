// The bands about re-entrant corners that tau_max leaves out: which corner each node of the mesh
// belongs to, and the node outside the bands whose shear stress stands in for the corner's.
#pragma once

#include "ErweiterteWerte.h"

// Fills w.eckeDesKnotens and the ersatz node of each of w.eckbereiche from w.netz and
// w.eckennah (both in the input system). A node marked in eckennah belongs to the nearest corner
// whose band holds it (or the nearest corner at all, should none hold it).
void EckbereicheZuordnen(ErweiterteWerte &w);
