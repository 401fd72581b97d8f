/*
 * Creates the shared liveness anchor and clears its flag on destruction.
 */
#include "engine/core/Object.h"

namespace engine::core {

Object::Object(std::string name) : _name(std::move(name)), _anchor(std::make_shared<Anchor>()) {}

Object::~Object() {
    _anchor->alive = false;
}

}  // namespace engine::core
