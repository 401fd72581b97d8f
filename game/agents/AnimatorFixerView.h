#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "ioc/View.h"

namespace game::agents {

// Holds the agent beside it in one pose: sets an animator bool, stops its routine and
// navigation, shifts the object by an offset and starts other animators in step with it.
class AnimatorFixerView final : public ioc::View {
public:
    std::string animationSet;
    engine::math::Vector3 offset{0.0f};
    // Trigger fired on each animator of synchronizationModels.
    std::string animSyncName;
    std::vector<engine::core::Ref<engine::anim::Animator>> synchronizationModels;

    template <class V>
    void VisitFields(V& v) {
        v("animationSet", animationSet);
        v("offset", offset);
        v("animSyncName", animSyncName);
        v("synchronizationModels", synchronizationModels);
    }

protected:
    void Start() override;
};

}  // namespace game::agents
