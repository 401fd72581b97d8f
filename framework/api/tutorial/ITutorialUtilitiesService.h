#pragma once

#include <typeindex>

#include "engine/core/Ref.h"

namespace framework::api::tutorial {

// The base of the views that register scene objects for tutorial steps
// (BaseTutorialUtilityView.h).
class BaseTutorialUtilityView;

// Keeps track of the scene objects that tutorial steps address, by their view class.
class ITutorialUtilitiesService {
public:
    virtual ~ITutorialUtilitiesService() = default;

    virtual void AddComponent(engine::core::Ref<BaseTutorialUtilityView> component) = 0;
    virtual void RemoveComponent(std::type_index type) = 0;
    virtual bool TryGetComponent(std::type_index type,
                                 engine::core::Ref<BaseTutorialUtilityView>& component) = 0;
    virtual engine::core::Ref<BaseTutorialUtilityView> GetComponent(std::type_index type) = 0;
};

}  // namespace framework::api::tutorial
