// Where windows go when they are loaded.

#include "4_framework/placement.h"

#include <gtest/gtest.h>

using quorndel::framework::placementRule;

TEST(Placement, CentresAcrossAndLeavesOneThirdOfTheFreeHeightAbove) {
    struct Case {
        float screenWidth, screenHeight, windowWidth, windowHeight, left, top;
    };
    const Case cases[] = {
        // a 1024 x 768 screen at 15 twips to the pixel, a 7200 x 6000 twips window
        {15360, 11520, 7200, 6000, 4080, 1840},
        // the same screen, a 160 x 220 pixel window: left 432, top 182 2/3 pixels
        {15360, 11520, 160 * 15, 220 * 15, 432 * 15, 2740},
        // a window taller than the screen is not clamped
        {15360, 11520, 4000, 13020, 5680, -500},
    };
    for (const Case& c : cases) {
        const auto position =
            placementRule(c.screenWidth, c.screenHeight, c.windowWidth, c.windowHeight);
        EXPECT_FLOAT_EQ(position.left, c.left);
        EXPECT_FLOAT_EQ(position.top, c.top);
    }
    EXPECT_NEAR(placementRule(1024, 768, 160, 220).top, 182.6667f, 1e-3f);
}
