#pragma once

namespace engine::core {
class GameObject;
}

namespace framework::utilities {

// The scene object of the run's first context (the application root), or null when there is
// no first context or its root is not a scene object.
engine::core::GameObject* FirstContextRoot();

}  // namespace framework::utilities
