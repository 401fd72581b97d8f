#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::core {
class Component;
class GameObject;
}  // namespace engine::core

namespace engine::serial {

// The ids of one file's objects and components, and the references to them that wait until
// every object of the file exists (a field may refer to an object further down the file).
class ReferenceTable {
public:
    // What an id names: an object, or a component (with its object).
    struct Target {
        core::GameObject* object = nullptr;
        core::Component* component = nullptr;
    };
    // Points a reference at a target; returns what is wrong, or nothing when it fits.
    using Binder = std::function<std::string(const Target&)>;

    // Both throw DataError for an id used twice; location names the object or component.
    void AddObject(int64_t id, core::GameObject& object, const std::string& location);
    void AddComponent(int64_t id, core::Component& component, const std::string& location);

    // Location is the whole prefix of a message about the field ('file: object "A": field "b"').
    void Defer(int64_t id, std::string location, Binder binder);
    // Binds every deferred reference; throws DataError for the first that does not fit.
    void ResolveAll();

private:
    struct Pending {
        int64_t id;
        std::string location;
        Binder binder;
    };
    void Add(int64_t id, const Target& target, const std::string& location);

    std::unordered_map<int64_t, Target> _targets;
    std::vector<Pending> _pending;
};

}  // namespace engine::serial
