/*
 * Counts the colliders inside the volume and changes the lamp only when the first enters or the
 * last leaves. With two entering and then leaving, _inside goes 1, 2, 1, 0: the lamp is lit at the
 * first step and restored at the last.
 */
#include "main/demo/DemoTriggerLight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"

namespace depot::demo {

void DemoTriggerLight::OnTriggerEnter(engine::physics::Collider& other) {
    Emit("demo-trigger-enter", other);
    if (++_inside > 1 || !_lamp || !_lamp->GetSharedMaterial()) {
        return;
    }
    _unlit = _lamp->GetSharedMaterial();
    // The colour is set on a copy, as other renderers may share the authored material.
    auto lit = std::make_shared<engine::render::Material>(*_unlit);
    lit->SetColor("_BaseColor", _litColor);
    _lamp->SetSharedMaterial(std::move(lit));
}

void DemoTriggerLight::OnTriggerExit(engine::physics::Collider& other) {
    Emit("demo-trigger-exit", other);
    if (--_inside > 0 || !_lamp || !_unlit) {
        return;
    }
    _lamp->SetSharedMaterial(std::move(_unlit));
    _unlit.reset();
}

void DemoTriggerLight::Emit(const char* event, const engine::physics::Collider& other) {
    if (auto* trace = GetRuntime().GetSystem<engine::core::Trace>()) {
        trace->Emit(event, {{"object", other.GetGameObject().GetName()}});
    }
}

}  // namespace depot::demo
