#pragma once

namespace engine::physics {

class Collider;

// Implemented by components that want to hear a trigger volume start or stop overlapping another
// collider. Both objects of the pair hear it, each given the other one's collider.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider&) {}

protected:
    ~ITriggerListener() = default;
};

}  // namespace engine::physics
