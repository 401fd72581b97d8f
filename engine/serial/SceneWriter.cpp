/*
 * Turns live object hierarchies into scene-format JSON in two passes. AssignIds first numbers the
 * objects and components into a map, then Write walks the same hierarchy and builds a node for
 * each object, passing the map on to the field writers through the context. Each public call
 * starts a new map, so an id has meaning only within the document that call returns.
 */
#include "engine/serial/SceneWriter.h"

#include "engine/core/Log.h"

namespace engine::serial {

// The next id is the map's size plus one, so ids are unique but have gaps: an object adds two
// entries under one id. A root without components takes 1, and its first child takes 3.
void SceneWriter::AssignIds(const core::GameObject& object, Ids& ids) const {
    const auto id = static_cast<int64_t>(ids.size()) + 1;
    ids.emplace(&object, id);
    // A reference to a transform is written as its object's id, which reads back to it.
    ids.emplace(&object.GetTransform(), id);
    for (const auto& component : object.Components()) {
        ids.emplace(component.get(), static_cast<int64_t>(ids.size()) + 1);
    }
    for (const core::Transform* child : object.GetTransform().Children()) {
        AssignIds(child->GetGameObject(), ids);
    }
}

SceneWriter::Json SceneWriter::Write(const core::GameObject& object,
                                     const FieldWriter::Context& context) const {
    const core::Transform& transform = object.GetTransform();
    Json node = Json::object();
    // The lookup throws for an object without an id, so AssignIds must have walked this hierarchy
    // first.
    node["id"] = context.ids->at(&object);
    node["name"] = object.GetName();
    node["active"] = object.ActiveSelf();
    node["tag"] = object.GetTag();
    node["layer"] = object.GetLayer();
    FieldWriter values(node, context);
    // An ordered_json object keeps its members in a vector, so adding another member to node can
    // move this one. Finish with pose before the next new key.
    Json& pose = node["transform"] = Json::object();
    pose["position"] = values.Write(transform.GetLocalPosition());
    pose["rotation"] = values.Write(transform.GetLocalRotation());
    pose["scale"] = values.Write(transform.GetLocalScale());

    Json components = Json::array();
    for (const auto& owned : object.Components()) {
        core::Component& component = *owned;
        // typeid on the reference gives the component's runtime type, not the base class.
        const ComponentRegistry::ComponentType* type = _registry.Find(typeid(component));
        if (type == nullptr) {
            core::Log::Warning("SceneWriter: object \"" + transform.GetPath() +
                               "\": left out a component of the unregistered type " +
                               ComponentRegistry::CppName(typeid(component)));
            continue;
        }
        Json entry = Json::object();
        entry["type"] = type->name;
        entry["id"] = context.ids->at(&component);
        if (const auto* behaviour = dynamic_cast<const core::Behaviour*>(&component)) {
            entry["enabled"] = behaviour->IsEnabled();
        }
        Json fields = Json::object();
        FieldWriter writer(fields, context);
        type->write(component, writer);
        entry["fields"] = std::move(fields);
        components.push_back(std::move(entry));
    }
    node["components"] = std::move(components);

    Json children = Json::array();
    for (const core::Transform* child : transform.Children()) {
        children.push_back(Write(child->GetGameObject(), context));
    }
    node["children"] = std::move(children);
    return node;
}

SceneWriter::Json SceneWriter::WriteObject(const core::GameObject& root,
                                           Externals* externals) const {
    Ids ids;
    // Number the whole hierarchy before writing, since a field can refer to an object further
    // down.
    AssignIds(root, ids);
    const FieldWriter::Context context{_resources, &ids, externals};
    return Write(root, context);
}

SceneWriter::Json SceneWriter::WriteScene(const core::Scene& scene, Externals* externals) const {
    Ids ids;
    for (const core::Transform* root : scene.Roots()) {
        AssignIds(root->GetGameObject(), ids);
    }
    const FieldWriter::Context context{_resources, &ids, externals};
    Json objects = Json::array();
    for (const core::Transform* root : scene.Roots()) {
        objects.push_back(Write(root->GetGameObject(), context));
    }
    return Json{{"name", scene.GetName()}, {"objects", std::move(objects)}};
}

}  // namespace engine::serial
