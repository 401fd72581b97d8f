/*
 * Turns a safe area in pixels into anchors on the panel, as fractions of the screen. Update stores
 * the screen size and calls Refresh, which takes the area from GetSafeArea and passes it to
 * ApplySafeArea only when it differs from the last one. Awake picks a correction by device model,
 * and from then on that replaces the reported area.
 */
#include "framework/ui/SafeArea.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace framework::ui {

namespace {

using engine::ui::Rect;

constexpr Rect Normalised(float x, float y, float width, float height) {
    return Rect{{x, y}, {width, height}};
}

// Models that report their cut-out wrongly; they get the Pixel 3 XL's area.
constexpr std::array<std::string_view, 7> PixelLikeModels = {
    "OPPO CPH1909",     "samsung SM-A105F", "samsung SM-G973F", "samsung SM-G9700",
    "samsung SM-G9730", "samsung SM-G9750", "samsung SM-G975U1"};

// Pixels print as whole numbers, fractions of a pixel with their digits.
std::string Number(float value) {
    // Default stream formatting drops trailing zeros: 1080.0f gives 1080, where std::to_string
    // would give 1080.000000.
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

// The first rect is portrait, the second landscape, with y counted from the bottom. In portrait
// 102 of 2436 are cut off below and 2436 - 102 - 2202 = 132 above; in landscape 132 on either side
// and 63 below.
const SafeArea::NormalisedPair SafeArea::NSA_iPhoneX = {
    Normalised(0.0f, 102.0f / 2436.0f, 1.0f, 2202.0f / 2436.0f),
    Normalised(132.0f / 2436.0f, 63.0f / 1125.0f, 2172.0f / 2436.0f, 1062.0f / 1125.0f)};
const SafeArea::NormalisedPair SafeArea::NSA_iPhoneXsMax = {
    Normalised(0.0f, 102.0f / 2688.0f, 1.0f, 2454.0f / 2688.0f),
    Normalised(132.0f / 2688.0f, 63.0f / 1242.0f, 2424.0f / 2688.0f, 1179.0f / 1242.0f)};
// Cuts 2960 - 2789 = 171 off one end: the top in portrait, the right in landscape. The LSR pair
// differs only in landscape, where the cut is on the left.
const SafeArea::NormalisedPair SafeArea::NSA_Pixel3XL_LSL = {
    Normalised(0.0f, 0.0f, 1.0f, 2789.0f / 2960.0f),
    Normalised(0.0f, 0.0f, 2789.0f / 2960.0f, 1.0f)};
const SafeArea::NormalisedPair SafeArea::NSA_Pixel3XL_LSR = {
    Normalised(0.0f, 0.0f, 1.0f, 2789.0f / 2960.0f),
    Normalised(171.0f / 2960.0f, 0.0f, 2789.0f / 2960.0f, 1.0f)};

SafeArea::RectEvent SafeArea::UpdateSafe;
SimDevice SafeArea::Sim = SimDevice::None;
bool SafeArea::DebugLog = false;

void SafeArea::Awake() {
    Panel = GetComponent<engine::ui::RectTransform>();
    if (!Panel) {
        engine::core::Log::Error("Cannot apply safe area - no RectTransform found on " +
                                 GetGameObject().GetName());
        GetRuntime().Destroy(GetGameObject());
        return;
    }
    Refresh();
    // Chosen after the first Refresh, because a correction is scaled by s_width and s_height,
    // which are still 0 until Update sets them.
    ChooseDeviceCorrection();
}

void SafeArea::Update() {
    // Without a panel the object is on its way out at the end of this frame.
    if (!Panel) {
        return;
    }
    const engine::math::Vector2 screen = ScreenSize();
    // Stored before Refresh, as GetSafeArea uses them to choose the orientation and to scale the
    // correction.
    s_width = static_cast<int>(screen.x);
    s_height = static_cast<int>(screen.y);
    Refresh();
}

void SafeArea::Refresh() {
    const Rect r = GetSafeArea();
    if (r != LastSafeArea) {
        ApplySafeArea(r);
    }
}

engine::math::Vector2 SafeArea::ScreenSize() const {
    if (const auto* ui = GetRuntime().GetSystem<engine::ui::UiSystem>()) {
        return ui->GetScreenSize();
    }
    return {0.0f, 0.0f};
}

Rect SafeArea::GetSafeArea() const {
    // Without a correction the reported area counts, or the whole screen if none was reported.
    if (!_problematicAndroidDeviceNsaPair) {
        return ReportedSafeArea.value_or(Rect{{0.0f, 0.0f}, ScreenSize()});
    }
    // A square screen takes the landscape rect.
    const Rect& n = s_width < s_height ? _problematicAndroidDeviceNsaPair->first
                                       : _problematicAndroidDeviceNsaPair->second;
    const auto width = static_cast<float>(s_width);
    const auto height = static_cast<float>(s_height);
    // For example, the Pixel 3 XL pair on a 1080 x 2220 screen gives a height of 2220 * 2789 /
    // 2960 = 2091.75 and the full width of 1080.
    return Rect{{n.min.x * width, n.min.y * height}, {n.size.x * width, n.size.y * height}};
}

void SafeArea::ApplySafeArea(Rect r) {
    // Kept as it came, before the Conform flags widen it, because Refresh compares it with another
    // unwidened area.
    LastSafeArea = r;
    const engine::math::Vector2 screen = ScreenSize();
    // The size is zero without a UI system, and the anchors below divide by it.
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return;
    }
    if (!ConformX) {
        r.min.x = 0.0f;
        r.size.x = screen.x;
    }
    if (!ConformY) {
        r.min.y = 0.0f;
        r.size.y = screen.y;
    }
    // Taken after the Conform changes, so an axis that does not conform runs from anchor 0 to 1.
    const engine::math::Vector2 max = r.Max();
    // An edge that does not follow the area stays at the screen's edge.
    Panel->SetAnchorMin(
        {ApplyXLeft ? r.min.x / screen.x : 0.0f, ApplyYBottom ? r.min.y / screen.y : 0.0f});
    Panel->SetAnchorMax(
        {ApplyXRight ? max.x / screen.x : 1.0f, ApplyYTop ? max.y / screen.y : 1.0f});
    // Listeners get the area with the Conform flags applied, but the Apply flags affect only the
    // anchors.
    if (UpdateSafe.Count() > 0) {
        UpdateSafe.Invoke(r);
    }
    if (DebugLog) {
        engine::core::Log::Info(
            "New safe area applied to " + GetGameObject().GetName() + ": x=" + Number(r.min.x) +
            ", y=" + Number(r.min.y) + ", w=" + Number(r.size.x) + ", h=" + Number(r.size.y) +
            " on full extents w=" + Number(screen.x) + ", h=" + Number(screen.y));
    }
}

void SafeArea::ChooseDeviceCorrection() {
    // These names must match whole and in the same case, while the test further down finds its
    // text anywhere in the model in either case.
    if (std::find(PixelLikeModels.begin(), PixelLikeModels.end(), DeviceModel) !=
        PixelLikeModels.end()) {
        _problematicAndroidDeviceNsaPair = NSA_Pixel3XL_LSL;
        return;
    }
    std::string lower = DeviceModel;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Also covers "s10+".
    if (lower.find("s10") != std::string::npos) {
        _problematicAndroidDeviceNsaPair = NSA_iPhoneX;
    }
}

}  // namespace framework::ui
