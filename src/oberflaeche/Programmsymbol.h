// The program's icon for its windows, drawn in code so that it needs no image plugin.
#pragma once

#include <QIcon>

// The icon of the desktop entry (an I-section with its centroid and the y and z axes) at the
// sizes a title bar, a task bar and an about box ask for.
QIcon Programmsymbol();
