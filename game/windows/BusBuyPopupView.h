/*
 * Declares a popup window whose authored references are grouped at run time into one table entry
 * per bus colour. VisitFields exposes the flat public fields by name; Start copies them into
 * _colours, and from then on the click handlers and OnDestroy work from that table. A reference
 * changed after Start is therefore not picked up.
 */
#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/windows/BaseOptionsWindow.h"
#include "game/windows/BusBuyPopupOptions.h"
#include "game/windows/GameWindowLayers.h"

namespace game::windows {

// The popup that offers the three bus colours: a colour's button paints that colour's front
// and back pictures with the authored front and back colours.
class BusBuyPopupView final : public framework::windows::BaseOptionsWindow<BusBuyPopupOptions> {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return GameWindowLayers::BusBuyPopup;
    }

    template <class V>
    void VisitFields(V& v) {
        // The base window's fields are visited first, then this popup's own; the strings are the
        // names the authored data is matched by.
        BaseWindow::VisitFields(v);
        v("frontColor", frontColor);
        v("backColor", backColor);
        v("redBusButton", redBusButton);
        v("blueBusButton", blueBusButton);
        v("yellowBusButton", yellowBusButton);
        v("redFrontImg", redFrontImg);
        v("redBackImg", redBackImg);
        v("blueFrontImg", blueFrontImg);
        v("blueBackImg", blueBackImg);
        v("yellowFrontImg", yellowFrontImg);
        v("yellowBackImg", yellowBackImg);
    }

    // Authored as [r, g, b, a] from 0 to 1, as every colour of the data.
    engine::math::Color frontColor{1.0f};
    engine::math::Color backColor{1.0f};
    engine::core::Ref<engine::ui::Button> redBusButton;
    engine::core::Ref<engine::ui::Button> blueBusButton;
    engine::core::Ref<engine::ui::Button> yellowBusButton;
    engine::core::Ref<engine::ui::Image> redFrontImg;
    engine::core::Ref<engine::ui::Image> redBackImg;
    engine::core::Ref<engine::ui::Image> blueFrontImg;
    engine::core::Ref<engine::ui::Image> blueBackImg;
    engine::core::Ref<engine::ui::Image> yellowFrontImg;
    engine::core::Ref<engine::ui::Image> yellowBackImg;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // One bus colour at run time. The button and either picture may be unset: Start skips a
    // missing button and Paint skips a missing picture.
    struct Colour {
        engine::core::Ref<engine::ui::Button> button;
        engine::core::Ref<engine::ui::Image> front;
        engine::core::Ref<engine::ui::Image> back;
        // Stays None until Start subscribes; OnDestroy needs it to remove this very listener.
        engine::core::ListenerId click = engine::core::ListenerId::None;
    };

    void Paint(const Colour& colour) const;

    // Red, blue, yellow, in the order Start fills them. The click handlers hold references to
    // these elements, so the storage must not move or be reallocated.
    std::array<Colour, 3> _colours;
};

}  // namespace game::windows
