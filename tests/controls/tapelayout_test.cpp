/*
 * Checks the tape's layout arithmetic: strip width, band height, the followed top and the in-place
 * test.
 */
#include "controls/tapelayout.h"

#include <gtest/gtest.h>

TEST(TapeLayout, StripWidthLeavesTheMarginsAndNeverGoesNegative) {
    // The strip leaves 10 pixels on each side, and the width is clamped at 0.
    EXPECT_EQ(tape::largeurRuban(320), 300);
    EXPECT_EQ(tape::largeurRuban(20), 0);
    EXPECT_EQ(tape::largeurRuban(5), 0);
}

TEST(TapeLayout, FollowingAndTheInPlaceTest) {
    EXPECT_EQ(tape::hauteurApresTexte(tape::HauteurVide, 16), 30);
    EXPECT_EQ(tape::hautSuivi(240, 30, 9), 201);
    // The followed top 201 is 240 - 30 - 9, but the in-place test wants 210, which is 240 - 30
    // with no room left for the 9-pixel margin.
    EXPECT_FALSE(tape::estEnPlace(201, 240, 30));
    EXPECT_TRUE(tape::estEnPlace(210, 240, 30));
}
