#pragma once

#include <span>

#include "engine/core/Behaviour.h"
#include "engine/render/CommandBuffer.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// A behaviour that reshapes or recolours the quads of the graphic on its object each time the
// UI is batched, while it is enabled. Several effects on one object run in component order.
class BaseMeshEffect : public core::Behaviour {
public:
    // The graphic's vertices in the local space of its rect (y up), four per quad, before they
    // are placed on the screen.
    virtual void ModifyMesh(std::span<render::UiVertex> vertices, const Rect& rect) = 0;
};

}  // namespace engine::ui
