#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace depot::demo {

// On a trigger volume: lights a lamp while anything stands in the volume, by giving the lamp's
// renderer a copy of its material in the lit colour, and puts the authored material back when
// the last one leaves. Entries and exits are traced as "demo-trigger-enter" and
// "demo-trigger-exit" with the other object's name.
class DemoTriggerLight final : public engine::core::Behaviour,
                               public engine::physics::ITriggerListener {
public:
    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;

    bool IsLit() const { return _inside > 0; }

    template <class V>
    void VisitFields(V& v) {
        v("lamp", _lamp);
        v("litColor", _litColor);
    }

private:
    void Emit(const char* event, const engine::physics::Collider& other);

    engine::core::Ref<engine::render::MeshRenderer> _lamp;
    engine::math::Color _litColor{1.0f, 0.9f, 0.45f, 1.0f};
    int _inside = 0;
    std::shared_ptr<const engine::render::Material> _unlit;  // the lamp's authored material
};

}  // namespace depot::demo
