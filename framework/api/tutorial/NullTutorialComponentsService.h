#pragma once

#include "framework/api/tutorial/ITutorialComponentsService.h"

namespace framework::api::tutorial {

// Owns no component: every operation warns, and no component is found.
class NullTutorialComponentsService final : public ITutorialComponentsService {
public:
    void SetParentTransform(engine::core::Ref<engine::core::Transform> parent) override;
    bool TryGetComponent(std::type_index type,
                         engine::core::Ref<BaseTutorialView>& component) override;
    void HideAllComponents() override;
};

}  // namespace framework::api::tutorial
