#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace framework::ui {

// Devices the safe-area simulator can pretend to be.
enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };

// Fits the UI panel on its object into the part of the screen that notches and rounded corners
// leave free, correcting devices known to report that part wrongly. On desktop the reported
// safe area is the whole window.
class SafeArea final : public engine::core::Behaviour {
public:
    using RectEvent = engine::core::Event<engine::ui::Rect>;
    // A safe area as fractions of the screen, in portrait and in landscape.
    using NormalisedPair = std::pair<engine::ui::Rect, engine::ui::Rect>;

    static const NormalisedPair NSA_iPhoneX;
    static const NormalisedPair NSA_iPhoneXsMax;
    static const NormalisedPair NSA_Pixel3XL_LSL;
    static const NormalisedPair NSA_Pixel3XL_LSR;

    // Heard with each area applied to any panel.
    static RectEvent UpdateSafe;
    static SimDevice Sim;
    static bool DebugLog;

    void Refresh();

    // What the platform tells: the device model and its safe area in pixels (none: the whole
    // screen). Set before the panel wakes; a desktop has no model.
    std::string DeviceModel;
    std::optional<engine::ui::Rect> ReportedSafeArea;

    engine::core::Ref<engine::ui::RectTransform> Panel;
    engine::ui::Rect LastSafeArea;
    bool ConformX = true;
    bool ConformY = true;
    bool ApplyXLeft = true;
    bool ApplyXRight = true;
    bool ApplyYTop = true;
    bool ApplyYBottom = true;

    template <class V>
    void VisitFields(V& v) {
        v("ConformX", ConformX);
        v("ConformY", ConformY);
        v("ApplyXLeft", ApplyXLeft);
        v("ApplyXRight", ApplyXRight);
        v("ApplyYTop", ApplyYTop);
        v("ApplyYBottom", ApplyYBottom);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::ui::Rect GetSafeArea() const;
    void ApplySafeArea(engine::ui::Rect r);
    void ChooseDeviceCorrection();
    engine::math::Vector2 ScreenSize() const;

    int s_width = 0;
    int s_height = 0;
    std::optional<NormalisedPair> _problematicAndroidDeviceNsaPair;
};

}  // namespace framework::ui
