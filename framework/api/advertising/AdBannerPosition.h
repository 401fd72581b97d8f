#pragma once

namespace framework::api::advertising {

// Where a banner sits on the screen.
enum class AdBannerPosition {
    Top = 0,
    TopLeft = 1,
    TopRight = 2,
    Center = 3,
    Bottom = 4,
    BottomLeft = 5,
    BottomRight = 6
};

}  // namespace framework::api::advertising
