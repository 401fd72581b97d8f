#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/facilities/FacilityScriptable.h"
#include "game/facilities/HideConfiguration.h"
#include "ioc/View.h"

namespace game::facilities {

// A hide rule: shows or hides hideObject once the facilities of hideWhenItBought are bought
// or upgraded, as its configuration says.
class HideObjectView : public ioc::View {
public:
    engine::core::Ref<engine::core::GameObject> hideObject;
    std::vector<std::shared_ptr<const FacilityScriptable>> hideWhenItBought;
    HideConfiguration configuration = HideConfiguration::JustHide;

    template <class V>
    void VisitFields(V& v) {
        v("hideObject", hideObject);
        v("hideWhenItBought", hideWhenItBought);
        v("configuration", configuration);
    }
};

}  // namespace game::facilities
