// Whole-number rounding, a half going to the even neighbour.
#include "Runden.h"

#include <gtest/gtest.h>

// Halves go to the even neighbour, and 1e17 comes back unchanged. 32767.5 gives 32768, outside
// qint16. -0.4 gives -0.0, which compares equal to 0, so the sign is not checked.
TEST(RundenGerade, HalbeGehenZumGeradenNachbarn)
{
    const struct {
        double wert;
        double erwartet;
    } faelle[] = {{2.5, 2},     {3.5, 4},         {-2.5, -2},   {-3.5, -4},     {0.5, 0},
                  {1.5, 2},     {2.4999, 2},      {2.5001, 3},  {1152.5, 1152}, {3487.5, 3488},
                  {-0.4, -0.0}, {32767.5, 32768}, {1e17, 1e17}, {-1.2, -1},     {0, 0}};
    for (const auto &fall : faelle) {
        EXPECT_EQ(RundenGerade(fall.wert), fall.erwartet) << fall.wert;
    }
}
