#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine::core {

// Base of everything that lives in a scene: a name, an instance id and the liveness anchor that
// Ref<T> observes, so references read as null once the object is gone.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int64_t GetInstanceID() const { return _instanceId; }

    // Shared with every Ref to this object; its flag drops when the object is deleted, and its
    // generation counts the lives of an object that a pool hands out again.
    struct Anchor {
        bool alive = true;
        uint32_t generation = 0;
        // Whether the object still lives the life in which generation was read.
        bool Holds(uint32_t life) const { return alive && generation == life; }
    };
    const std::shared_ptr<Anchor>& GetAnchor() const { return _anchor; }
    uint32_t GetGeneration() const { return _anchor->generation; }

protected:
    explicit Object(std::string name = {});
    void SetInstanceID(int64_t id) { _instanceId = id; }

private:
    friend class Runtime;
    // Ends this life for everyone who took a reference in it: Refs, tweens and routines read
    // the object as gone, as if it had been destroyed.
    void Renew() { ++_anchor->generation; }

    std::string _name;
    int64_t _instanceId = 0;
    std::shared_ptr<Anchor> _anchor;
};

}  // namespace engine::core
