#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "game/agents/CharacterType.h"
#include "game/agents/ViewArea.h"

namespace game::agents {

// One look of a character variety: the mesh a character type wears.
struct ViewStruct {
    CharacterType Type = CharacterType::barista_01;
    ViewArea Area = ViewArea::Default;
    std::shared_ptr<const engine::render::Mesh> View;

    template <class V>
    void VisitFields(V& v) {
        v("Type", Type);
        v("Area", Area);
        v("View", View);
    }
};

}  // namespace game::agents
