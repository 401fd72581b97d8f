/*
 * Registers the surface with the navigation system while it is enabled; the kept pointer lets
 * disabling undo that registration, or do nothing without a system.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/Runtime.h"
#include "engine/nav/NavigationSystem.h"

namespace engine::nav {

void NavMeshSurface::OnEnable() {
    _system = GetRuntime().GetSystem<NavigationSystem>();
    if (_system != nullptr) {
        _system->Add(*this);
    }
}

void NavMeshSurface::OnDisable() {
    if (_system != nullptr) {
        _system->Remove(*this);
        _system = nullptr;
    }
}

}  // namespace engine::nav
