#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine::core {

// Components found through a scene's root hierarchies, roots in order, each root depth first.

// The first component of type T in the scene, or null.
template <class T>
T* FindComponentInScene(const Scene& scene, bool includeInactive = false) {
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

// Appends every component of type T in the scene to out.
template <class T>
void FindComponentsInScene(const Scene& scene, std::vector<T*>& out, bool includeInactive = false) {
    for (GameObject* root : scene.GetRootGameObjects()) {
        root->GetComponentsInChildren(out, includeInactive);
    }
}

template <class T>
std::vector<T*> FindComponentsInScene(const Scene& scene, bool includeInactive = false) {
    std::vector<T*> found;
    FindComponentsInScene(scene, found, includeInactive);
    return found;
}

}  // namespace engine::core
