/*
 * Turns a window name and a field key into a screen point. It picks the component that owns the
 * field, serialises that component to learn what the field refers to, and asks the UI system where
 * that object is. An initialised window is preferred; a component registered under the name is the
 * fallback. When neither exists, or the field leads to no scene object, the result is nullopt.
 * Both searches visit the active scene and the persistent one.
 */
#include "framework/windows/WindowTargetResolver.h"

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQueries.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Externals.h"
#include "engine/serial/FieldWriter.h"
#include "engine/ui/UiSystem.h"
#include "framework/windows/BaseWindow.h"
#include "framework/windows/WindowClassName.h"

namespace framework::windows {

std::optional<glm::vec2> WindowTargetResolver::ScreenPointOfUi(std::string_view window,
                                                               std::string_view field) {
    engine::core::Component* owner = FindOpenWindow(window);
    if (owner == nullptr) {
        owner = FindComponent(window);
    }
    if (owner == nullptr) {
        return std::nullopt;
    }
    engine::core::GameObject* target = FindReference(*owner, field);
    if (target == nullptr) {
        return std::nullopt;
    }
    return _ui.ScreenPointOf(*target);
}

BaseWindow* WindowTargetResolver::FindOpenWindow(std::string_view window) {
    std::vector<BaseWindow*> windows;
    for (engine::core::Scene* scene :
         {&_runtime.GetActiveScene(), &_runtime.GetPersistentScene()}) {
        engine::core::FindComponentsInScene(*scene, windows);
    }
    for (BaseWindow* candidate : windows) {
        if (candidate->IsWindowInitialized() && WindowClassName(*candidate) == window) {
            return candidate;
        }
    }
    return nullptr;
}

engine::core::Component* WindowTargetResolver::FindComponent(std::string_view typeName) {
    // A runtime without a component registry is treated like an unknown name.
    const auto* registry = _runtime.GetSystem<engine::serial::ComponentRegistry>();
    const auto* type = registry != nullptr ? registry->Find(typeName) : nullptr;
    if (type == nullptr) {
        return nullptr;
    }
    std::vector<engine::core::Component*> components;
    for (engine::core::Scene* scene :
         {&_runtime.GetActiveScene(), &_runtime.GetPersistentScene()}) {
        engine::core::FindComponentsInScene(*scene, components);
    }
    for (engine::core::Component* candidate : components) {
        // typeid on the dereferenced pointer gives the concrete class, so a subclass of the
        // registered type does not match. Components waiting to be destroyed are still listed by
        // the scene and must be skipped.
        if (std::type_index(typeid(*candidate)) == type->type && !candidate->IsDestroyPending()) {
            return candidate;
        }
    }
    return nullptr;
}

engine::core::GameObject* WindowTargetResolver::FindReference(engine::core::Component& component,
                                                              std::string_view field) {
    const auto* registry = _runtime.GetSystem<engine::serial::ComponentRegistry>();
    // Looked up by concrete class, so the write function used below covers the fields of that
    // class.
    const auto* type =
        registry != nullptr ? registry->Find(std::type_index(typeid(component))) : nullptr;
    if (type == nullptr) {
        return nullptr;
    }
    // Writing the fields with nothing to name them by turns every reference into an external
    // entry: the field's value then tells which of them it is.
    engine::serial::Externals externals;
    engine::serial::FieldWriter::Context context;
    context.externals = &externals;
    engine::serial::FieldWriter::Json fields = engine::serial::FieldWriter::Json::object();
    engine::serial::FieldWriter writer(fields, context);
    type->write(component, writer);
    // An unknown key, a plain value such as a number, and an object without "external" all end
    // here.
    const auto value = fields.find(std::string(field));
    if (value == fields.end() || !value->is_object() || !value->contains("external")) {
        return nullptr;
    }
    // The number indexes externals.objects: {"external": 2} means the third entry, and with three
    // entries an index of 3 is refused.
    const auto index = (*value)["external"].get<std::size_t>();
    if (index >= externals.objects.size() || !externals.objects[index]) {
        return nullptr;
    }
    engine::core::Object* target = externals.objects[index].Get();
    if (auto* object = dynamic_cast<engine::core::GameObject*>(target)) {
        return object;
    }
    // A field may refer to a component instead of an object; its owner is what gets tapped.
    if (auto* component = dynamic_cast<engine::core::Component*>(target)) {
        return &component->GetGameObject();
    }
    return nullptr;
}

}  // namespace framework::windows
