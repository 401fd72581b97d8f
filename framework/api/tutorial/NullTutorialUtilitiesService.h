/*
 * Lets tutorial code register and look up scene views with no effect; the object has no fields, so
 * the order of calls makes no difference.
 */
#pragma once

#include "framework/api/tutorial/ITutorialUtilitiesService.h"

namespace framework::api::tutorial {

// Tracks nothing: every operation warns, and no component is found.
class NullTutorialUtilitiesService final : public ITutorialUtilitiesService {
public:
    void AddComponent(engine::core::Ref<BaseTutorialUtilityView> component) override;
    void RemoveComponent(std::type_index type) override;
    bool TryGetComponent(std::type_index type,
                         engine::core::Ref<BaseTutorialUtilityView>& component) override;
    // There is no bool to signal failure, so callers have to test the returned reference before
    // using it.
    engine::core::Ref<BaseTutorialUtilityView> GetComponent(std::type_index type) override;
};

}  // namespace framework::api::tutorial
