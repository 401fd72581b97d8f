#pragma once

#include <span>

#include "engine/core/Behaviour.h"
#include "engine/render/CommandBuffer.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// A behaviour that reshapes or recolours the quads of the graphic on its object each time the
// UI is batched, while it is enabled. Effects register with the UI system while enabled, so a
// UI without any costs nothing; several on one object run in the order they were enabled.
// Subclasses that override OnEnable or OnDisable call these first.
class BaseMeshEffect : public core::Behaviour {
public:
    // The graphic's vertices in the local space of its rect (y up), four per quad, before they
    // are placed on the screen.
    virtual void ModifyMesh(std::span<render::UiVertex> vertices, const Rect& rect) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
