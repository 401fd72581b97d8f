#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/facilities/FacilityClass.h"
#include "ioc/View.h"

namespace game::windows {

// One entry of the upgrade popup's facility list: the facility's icon and level, on an object
// that carries a UI button.
class FacilityUIItemView final : public ioc::View {
public:
    // Stores the facility and tells OnSetNewFacilityClass.
    void SetFacilityClass(const facilities::FacilityClass* value);
    const facilities::FacilityClass* facilityClass() const { return _facilityClass; }
    // The button beside the view; null (logged once the mediator asks) when it has none.
    engine::ui::Button* GetButton() const;

    template <class V>
    void VisitFields(V& v) {
        v("upgradableImage", upgradableImage);
        v("levelText", levelText);
        v("plusSign", plusSign);
        v("pointer", pointer);
        v("lockImage", lockImage);
        v("switchableGO", switchableGO);
    }

    engine::core::Ref<engine::ui::Image> upgradableImage;
    engine::core::Ref<engine::ui::Text> levelText;
    engine::core::Ref<engine::core::GameObject> plusSign;
    engine::core::Ref<engine::core::GameObject> pointer;
    engine::core::Ref<engine::core::GameObject> lockImage;
    engine::core::Ref<engine::core::GameObject> switchableGO;

    // Raised by SetFacilityClass with the new facility.
    engine::core::Sink<const facilities::FacilityClass*> OnSetNewFacilityClass() {
        return _onSetNewFacilityClass;
    }
    // Raised when the item is disabled.
    engine::core::Sink<> OnDisableAction() { return _onDisableAction; }

protected:
    void OnDisable() override;

private:
    const facilities::FacilityClass* _facilityClass = nullptr;
    engine::core::Event<const facilities::FacilityClass*> _onSetNewFacilityClass;
    engine::core::Event<> _onDisableAction;
};

}  // namespace game::windows
