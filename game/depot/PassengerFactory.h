#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/serial/Template.h"

namespace engine::core {
class GameObject;
class Runtime;
class Transform;
}  // namespace engine::core

namespace framework::utilities {
class ObjectPool;
}

namespace game::depot {

class PassengerView;

// Makes passengers from a pool of a template's copies for the queues and the out-spawner.
class PassengerFactory {
public:
    struct Look {
        const std::vector<std::shared_ptr<const engine::render::Mesh>>* meshes = nullptr;
        std::shared_ptr<const engine::render::Material> material;
    };

    // A copy of the pool's template under parent, placed at the world pose, with a mesh chosen
    // uniformly from the look's meshes and its material; destroying it gives it back to the
    // pool. Null (logged, nothing left behind) without a template, a scene reader, or a
    // PassengerView on the template's root; the message names the spawner by its view's kind
    // and its object (built only then: spawns allocate nothing for it).
    static PassengerView* Create(engine::core::Runtime& runtime,
                                 framework::utilities::ObjectPool& pool,
                                 engine::core::Transform* parent,
                                 const engine::math::Vector3& position,
                                 const engine::math::Quaternion& rotation, const Look& look,
                                 std::string_view spawnerKind,
                                 const engine::core::GameObject& spawner);
};

}  // namespace game::depot
