#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Recycler.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/serial/Template.h"

namespace engine::core {
class Runtime;
}

namespace framework::utilities {

// Copies of one template, kept for reuse so that spawning allocates nothing once warm. Take
// hands out a parked copy (making one when none is parked) as Instantiate would place a new one;
// a copy that is destroyed comes back at the end of the frame: its life ends as destruction's
// would (engine/core/Recycler.h), its transforms go back to the template's local poses and its
// references into itself follow it, and its next Take starts a fresh life (Awake, OnEnable,
// Start). Parked copies wait, inactive, under a holder object made under home (so that their
// views find the same context); a scene load deletes them with it, and the pool makes new ones
// when asked. Each copy's components hear Component::OnPooled once it is made.
class ObjectPool final : public engine::core::Recycler {
public:
    ObjectPool(engine::core::Runtime& runtime,
               std::shared_ptr<const engine::serial::Template> original,
               engine::core::Transform& home);
    // Copies that are out stay as ordinary objects; parked ones are destroyed.
    ~ObjectPool() override;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    const std::shared_ptr<const engine::serial::Template>& Original() const { return _original; }

    // Makes copies until count are kept (out or parked).
    void Warm(int count);
    // A copy as the last child of parent (a root of the active scene without one), its
    // lifecycle started. Null without a template or a scene reader.
    engine::core::GameObject* Take(engine::core::Transform* parent);

    int Made() const { return static_cast<int>(_copies.size()); }
    int Parked() const;

    void Recycle(engine::core::GameObject& object) override;

private:
    struct Pose {
        engine::core::Transform* transform = nullptr;
        engine::math::Vector3 position{0.0f};
        engine::math::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        engine::math::Vector3 scale{1.0f};
    };
    struct Copy {
        engine::core::GameObject* object = nullptr;
        std::shared_ptr<engine::core::Object::Anchor> anchor;
        bool parked = false;
        // Every object of the copy as the template made it, parents first.
        std::vector<Pose> poses;
        // The anchors of the copy's objects and components, which its references follow.
        std::vector<const engine::core::Object::Anchor*> members;
    };

    Copy* Make();
    engine::core::Transform* Holder();
    void Forget(Copy& copy);
    static bool Lives(const Copy& copy) { return copy.anchor->alive; }

    engine::core::Runtime& _runtime;
    std::shared_ptr<const engine::serial::Template> _original;
    engine::core::Ref<engine::core::Transform> _home;
    engine::core::Ref<engine::core::GameObject> _holder;
    std::vector<std::unique_ptr<Copy>> _copies;
    std::vector<Copy*> _parked;
};

}  // namespace framework::utilities
