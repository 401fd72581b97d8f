#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ioc/IContextRoot.h"

namespace ioc {

// A context's root as a scene object: alive while the object is.
class SceneContextRoot final : public IContextRoot {
public:
    explicit SceneContextRoot(engine::core::GameObject& object) : _object(&object) {}

    bool IsAlive() const override { return static_cast<bool>(_object); }
    engine::core::GameObject* Object() const { return _object.Get(); }

private:
    engine::core::Ref<engine::core::GameObject> _object;
};

}  // namespace ioc
