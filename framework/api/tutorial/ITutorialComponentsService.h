#pragma once

#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace framework::api::tutorial {

// The base of the on-screen tutorial components (BaseTutorialView.h).
class BaseTutorialView;

// Owns the on-screen tutorial components (character, pointer, dialogue, shading, unmasking).
class ITutorialComponentsService {
public:
    virtual ~ITutorialComponentsService() = default;

    // The scene node under which the components are placed.
    virtual void SetParentTransform(engine::core::Ref<engine::core::Transform> parent) = 0;
    // The component of exactly the view class `type`, when there is one.
    virtual bool TryGetComponent(std::type_index type,
                                 engine::core::Ref<BaseTutorialView>& component) = 0;
    virtual void HideAllComponents() = 0;
};

}  // namespace framework::api::tutorial
