#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ioc/View.h"

namespace game::agents {

// A plane that marks where agents may be dropped, shown while one is carried (by its mediator,
// where a context binds it).
class DNDPlaneView final : public ioc::View {
public:
    engine::core::Ref<engine::core::GameObject> plane;

    template <class V>
    void VisitFields(V& v) {
        v("plane", plane);
    }
};

}  // namespace game::agents
