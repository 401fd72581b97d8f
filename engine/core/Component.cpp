/*
 * Both lookups go through _gameObject, so they work only once the component is attached.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine::core {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

Runtime& Component::GetRuntime() const {
    return _gameObject->GetRuntime();
}

}  // namespace engine::core
