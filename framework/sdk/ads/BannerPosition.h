#pragma once

namespace framework::sdk::ads {

// Where a banner shows on the screen.
enum class BannerPosition {
    TOP = 0,
    TOPLEFT = 1,
    TOPRIGHT = 2,
    CENTER = 3,
    BOTTOM = 4,
    BOTTOMLEFT = 5,
    BOTTOMRIGHT = 6
};

}  // namespace framework::sdk::ads
