#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/SceneReader.h"
#include "engine/serial/Template.h"

namespace framework::tutorial {

// A copy of a template as the last child of parent, answered by the view of type T on its root.
// A template without one is refused with a warning naming it, and its copy goes again.
template <class T>
engine::core::Ref<T> InstantiateView(const engine::serial::Template& original,
                                     engine::core::Transform& parent) {
    engine::core::Runtime& runtime = parent.GetRuntime();
    auto* reader = runtime.GetSystem<engine::serial::SceneReader>();
    auto* registry = runtime.GetSystem<engine::serial::ComponentRegistry>();
    if (reader == nullptr) {
        engine::core::Log::Error("Tutorial: no scene reader to copy " + original.GetFile());
        return {};
    }
    engine::core::GameObject& copy = reader->Instantiate(original, &parent);
    if (T* view = copy.GetComponent<T>()) {
        return view;
    }
    engine::core::Log::Warning("Tutorial: the template " + original.GetFile() + " has no " +
                               (registry ? registry->NameOf(typeid(T))
                                         : engine::serial::ComponentRegistry::CppName(typeid(T))) +
                               " on its root");
    runtime.Destroy(copy);
    return {};
}

}  // namespace framework::tutorial
