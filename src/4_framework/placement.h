#pragma once

// Where a window goes when it is loaded: centred across the screen, with one third of the free
// height above it and two thirds below. All values are twips; the result keeps its fraction, and
// nothing keeps a window that is larger than the screen from getting a negative position.

namespace quorndel::framework {

struct ScreenPosition {
    float left = 0;
    float top = 0;
};

constexpr ScreenPosition placementRule(float screenWidth, float screenHeight, float windowWidth,
                                       float windowHeight) {
    return {(screenWidth - windowWidth) / 2.0f, (screenHeight - windowHeight) / 3.0f};
}

} // namespace quorndel::framework
