#pragma once

namespace engine::core {

class GameObject;

// Takes back the objects a pool lends out. Runtime::Destroy on an object that has one ends
// the object's life as destruction would (OnDisable, OnDestroy, Component::OnRecycle, every
// reference taken to it reading null) at the end of the frame, then hands it here to keep
// instead of deleting it.
class Recycler {
public:
    virtual ~Recycler() = default;
    virtual void Recycle(GameObject& object) = 0;
};

}  // namespace engine::core
