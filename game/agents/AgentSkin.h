#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "game/agents/CharacterType.h"
#include "game/agents/ViewVariety.h"
#include "ioc/View.h"

namespace game::agents {

// The character an agent looks like: gives its renderer the mesh its variety lists for the
// type. A type the variety has no look for wears the variety's first look.
class AgentSkin final : public ioc::View {
public:
    std::shared_ptr<const ViewVariety> viewVarieties;
    CharacterType currentType = CharacterType::barista_01;
    engine::core::Ref<engine::render::SkinnedMeshRenderer> meshRenderer;

    void SetView(CharacterType type);

    template <class V>
    void VisitFields(V& v) {
        v("viewVarieties", viewVarieties);
        v("currentType", currentType);
        v("meshRenderer", meshRenderer);
    }

protected:
    void Awake() override { Apply(); }

private:
    void Apply();
};

}  // namespace game::agents
