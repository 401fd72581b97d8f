#pragma once

#include <memory>

namespace engine::render {

// Lets a GPU cache tell whether the CPU-side resource it mirrors still exists: the cache keeps
// a weak link to the token, which dies with its owner. A copied owner gets a token of its own,
// so a copy is never mistaken for the original.
class ResourceIdentity {
public:
    ResourceIdentity() : _token(std::make_shared<char>()) {}
    ResourceIdentity(const ResourceIdentity&) : ResourceIdentity() {}
    ResourceIdentity& operator=(const ResourceIdentity&) { return *this; }
    ResourceIdentity(ResourceIdentity&&) noexcept = default;
    ResourceIdentity& operator=(ResourceIdentity&&) noexcept = default;

    std::weak_ptr<const void> Token() const { return _token; }

private:
    std::shared_ptr<const void> _token;
};

}  // namespace engine::render
