/*
 * Puts the mesh for currentType on the renderer, at Awake and whenever SetView changes the type.
 */
#include "game/agents/AgentSkin.h"

namespace game::agents {

void AgentSkin::SetView(CharacterType type) {
    if (type == currentType) {
        return;
    }
    currentType = type;
    Apply();
}

void AgentSkin::Apply() {
    if (!viewVarieties || !meshRenderer || viewVarieties->characterViews.empty()) {
        return;
    }
    // The list is not empty here, so look is valid even when no entry matches.
    const ViewStruct* look = &viewVarieties->characterViews.front();
    for (const ViewStruct& view : viewVarieties->characterViews) {
        if (view.Type == currentType) {
            look = &view;
            break;
        }
    }
    meshRenderer->SetSharedMesh(look->View);
}

}  // namespace game::agents
