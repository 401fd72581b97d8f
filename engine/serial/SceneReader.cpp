/*
 * Turns JSON into live objects: whole scenes, templates, and copies of templates or of live
 * objects, the last by way of SceneWriter. Each route builds its trees through an ObjectBuilder,
 * which gathers ids as it goes and binds the references once everything is built. Scenes and
 * copies then start the lifecycles of their roots, or on a DataError discard those roots and
 * rethrow. LoadScene can take a document that ReadAhead has already parsed in the background.
 */
#include "engine/serial/SceneReader.h"

#include <filesystem>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/JsonText.h"
#include "engine/serial/SceneWriter.h"

namespace engine::serial {

namespace {

using Json = nlohmann::ordered_json;

// Builds the objects of one file (or one copy) with their lifecycles held and keeps the ids
// that its references resolve against.
class ObjectBuilder {
public:
    ObjectBuilder(const ComponentRegistry& registry, core::Resources& resources, std::string file,
                  const Externals* externals)
        : _registry(registry),
          _resources(resources),
          _file(std::move(file)),
          _externals(externals) {}

    // Builds an object and its children; path is that of its parent in the file ("" for roots)
    // and depth the number of its ancestors in the file.
    core::GameObject& Build(const Json& node, core::Scene& scene, core::Transform* parent,
                            const std::string& parentPath, int depth = 0);
    // Call once after the last Build, since a field may name an object that comes later in the
    // file.
    void ResolveReferences() { _references.ResolveAll(); }
    // After a failure: the roots built so far go (at the end of the frame), switched off now so
    // that nothing finds them meanwhile.
    void DiscardBuilt(core::Runtime& runtime) {
        for (core::GameObject* root : _roots) {
            root->SetActive(false);
            runtime.Destroy(*root);
        }
    }
    const std::vector<core::GameObject*>& Roots() const { return _roots; }

private:
    FieldReader::Context Context(std::string owner) {
        return {_file, std::move(owner), &_registry, &_resources, &_references, _externals};
    }
    // The index names the component in messages only until its type is known; after that the type
    // name does.
    void BuildComponent(const Json& node, size_t index, core::GameObject& object,
                        const std::string& path);

    const ComponentRegistry& _registry;
    core::Resources& _resources;
    std::string _file;
    // Null for scene files and templates. Set when a live object is copied, which also lifts the
    // zero-scale check in Build.
    const Externals* _externals;
    // One table per builder, so two copies made from the same template can carry the same ids
    // without clashing.
    ReferenceTable _references;
    // The outermost objects in build order, each recorded before its children are built.
    std::vector<core::GameObject*> _roots;
};

core::GameObject& ObjectBuilder::Build(const Json& node, core::Scene& scene,
                                       core::Transform* parent, const std::string& parentPath,
                                       int depth) {
    // Names the parent, because the node's own name is not read yet: a bad child of A/B is
    // reported as object "A/B": children: expected an object.
    const std::string where = parentPath.empty() ? "" : "object \"" + parentPath + "\": children: ";
    // Roots have depth 0, so exactly MaxObjectDepth levels pass. The check also bounds the
    // recursion below.
    if (depth >= SceneReader::MaxObjectDepth) {
        throw core::DataError(_file + ": " + where + "objects nested deeper than " +
                              std::to_string(SceneReader::MaxObjectDepth) + " levels");
    }
    if (!node.is_object()) {
        throw core::DataError(_file + ": " + where + "expected an object");
    }
    // Read by hand rather than through the reader, whose context needs the path and therefore the
    // name.
    std::string name = "GameObject";
    if (auto it = node.find("name"); it != node.end()) {
        if (!it->is_string()) {
            throw core::DataError(_file + ": " + where + "field \"name\": expected a string");
        }
        name = it->get<std::string>();
    }
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    const FieldReader::Context context = Context("object \"" + path + "\"");
    FieldReader reader(node, context);
    int64_t id = 0;
    bool active = true;
    std::string tag = "Untagged";
    int layer = 0;
    // Keys handled by hand in this method are claimed, so that WarnUnknown does not take them for
    // strangers.
    reader.Claim("name");
    reader("id", id);
    reader("active", active);
    reader("tag", tag);
    reader("layer", layer);
    reader.Claim("transform");
    reader.Claim("components");
    reader.Claim("children");
    reader.WarnUnknown();

    // Created only after the header fields are read, so an error in those leaves nothing of this
    // object behind.
    core::GameObject& object = scene.CreateGameObjectDeferred(name, parent);
    // Recorded before anything below can throw, so that DiscardBuilt reaches it. The path is
    // tested and not the parent pointer: a copy placed under an existing parent is a root of this
    // build too.
    if (parentPath.empty()) {
        _roots.push_back(&object);
    }
    object.SetTag(tag);
    object.SetLayer(layer);
    // The key's presence decides, because id is 0 both when it is missing and when the file says
    // 0.
    if (node.contains("id")) {
        _references.AddObject(id, object, _file + ": " + context.owner);
    }

    if (auto it = node.find("transform"); it != node.end()) {
        if (!it->is_object()) {
            reader.Fail("transform", "expected an object");
        }
        math::Vector3 position{0.0f};
        math::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        math::Vector3 scale{1.0f};
        FieldReader pose(*it, context, "transform.");
        pose("position", position);
        pose("rotation", rotation);
        pose("scale", scale);
        pose.WarnUnknown();
        // An object scaled to nothing in one axis cannot be inverted (screen rays, local
        // points); copies of live objects may be caught mid-animation and are taken as they are.
        if (_externals == nullptr && (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f)) {
            reader.Fail("transform.scale", "expected no zero in [x, y, z]");
        }
        object.GetTransform().SetLocalPosition(position);
        object.GetTransform().SetLocalRotation(rotation);
        object.GetTransform().SetLocalScale(scale);
    }
    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) {
            reader.Fail("components", "expected an array of components");
        }
        // Components are attached in file order and before the children are built.
        for (size_t i = 0; i < it->size(); ++i) {
            BuildComponent((*it)[i], i, object, path);
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            reader.Fail("children", "expected an array of objects");
        }
        for (const Json& child : *it) {
            // With a root "A" at depth 0, its child "B" is built at depth 1 and gets the path
            // "A/B".
            Build(child, scene, &object.GetTransform(), path, depth + 1);
        }
    }
    // Lifecycles are still held here, so the object is already off when the caller starts them.
    if (!active) {
        object.SetActive(false);
    }
    return object;
}

void ObjectBuilder::BuildComponent(const Json& node, size_t index, core::GameObject& object,
                                   const std::string& path) {
    const std::string where =
        _file + ": object \"" + path + "\": component " + std::to_string(index) + ": ";
    if (!node.is_object()) {
        throw core::DataError(where + "expected an object");
    }
    auto typeName = node.find("type");
    if (typeName == node.end() || !typeName->is_string()) {
        throw core::DataError(where + "field \"type\": expected a component type name");
    }
    const ComponentRegistry::ComponentType* type = _registry.Find(typeName->get<std::string>());
    if (type == nullptr) {
        throw core::DataError(_file + ": object \"" + path + "\": unknown component type \"" +
                              typeName->get<std::string>() + "\"");
    }
    const FieldReader::Context context =
        Context("object \"" + path + "\": component \"" + type->name + "\"");
    // This reader covers the component's entry and a second one below covers "fields", so a
    // component may have a field called "id" or "enabled" of its own.
    FieldReader header(node, context);
    int64_t id = 0;
    bool enabled = true;
    header.Claim("type");
    header("id", id);
    header("enabled", enabled);
    header.Claim("fields");
    header.WarnUnknown();

    // Attached before its fields are read, since the id table and type->read both need the actual
    // component.
    core::Component& component = object.Attach(type->create());
    if (node.contains("id")) {
        _references.AddComponent(id, component, _file + ": " + context.owner);
    }
    // Only a Behaviour is switched off; for other components the key is read but changes nothing.
    if (auto* behaviour = dynamic_cast<core::Behaviour*>(&component); behaviour && !enabled) {
        behaviour->SetEnabled(false);
    }
    if (auto fields = node.find("fields"); fields != node.end()) {
        if (!fields->is_object()) {
            header.Fail("fields", "expected an object");
        }
        FieldReader reader(*fields, context);
        type->read(component, reader);
        // Has to follow type->read, which is what tells the reader the fields the component knows.
        reader.WarnUnknown();
    }
}

}  // namespace

SceneReader::SceneReader(const ComponentRegistry& registry, core::Resources& resources,
                         core::Runtime& runtime)
    : _registry(registry), _resources(resources), _runtime(runtime) {
    registry.AddAssetLoaders(resources);
    // The loader captures this, so the reader must stay alive and in place for as long as
    // resources may run it. It yields null for JSON that is not a template.
    resources.AddLoader<Template>({".json"}, [this](const core::Resources::AssetFile& file) {
        const std::string name = file.file.string();
        Json document;
        std::string error;
        if (!core::ParseJson(file.ReadText(), document, error)) {
            throw core::DataError(name + ": " + error);
        }
        return ReadTemplate(document, name);
    });
}

// A file that cannot be read and one that cannot be parsed both end as a DataError that starts
// with the file name.
Json SceneReader::ParseFile(const std::string& file) {
    Json document;
    std::string error;
    if (!core::ReadJsonFile(file, MaxSceneBytes, document, error)) {
        throw core::DataError(file + ": " + error);
    }
    return document;
}

core::GameObject& SceneReader::BuildCopy(const Json& object, const std::string& file,
                                         const Externals* externals,
                                         core::Transform* parent) const {
    // A copy joins its parent's scene, which need not be the active one.
    core::Scene& scene = parent ? parent->GetGameObject().GetScene() : _runtime.GetActiveScene();
    ObjectBuilder builder(_registry, _resources, file, externals);
    try {
        builder.Build(object, scene, parent, "");
        builder.ResolveReferences();
    } catch (const core::DataError&) {
        builder.DiscardBuilt(_runtime);
        throw;
    }
    // The outermost object is recorded before its descendants, so the front is the copy itself.
    core::GameObject& root = *builder.Roots().front();
    // Started only after the references are bound, so no lifecycle code runs on a half-built copy.
    scene.StartLifecycle(root);
    return root;
}

void SceneReader::ReadAhead(const std::string& file) {
    auto ahead = std::make_unique<Ahead>();
    ahead->file = file;
    // The task keeps a plain pointer to the heap entry, which stays put while its unique_ptr moves
    // into _ahead and later out of it.
    Ahead* slot = ahead.get();
    ahead->task = std::make_unique<platform::BackgroundTask>([slot] {
        // This text is dropped. After a failed read TakeDocument parses the file again, and
        // ParseFile reports the error.
        std::string error;
        slot->parsed = core::ReadJsonFile(slot->file, MaxSceneBytes, slot->document, error);
    });
    // One read ahead is kept: an earlier one still running is waited for as it goes.
    _ahead = std::move(ahead);
}

SceneReader::Json SceneReader::TakeDocument(const std::string& file) {
    // A read ahead for another file is left in place for a later call.
    if (_ahead && _ahead->file == file) {
        // The task writes parsed and document, so neither may be looked at before the wait is
        // over.
        _ahead->task->Wait();
        const std::unique_ptr<Ahead> ahead = std::move(_ahead);
        if (ahead->parsed) {
            return std::move(ahead->document);
        }
    }
    return ParseFile(file);
}

core::Scene& SceneReader::LoadScene(const std::string& file, int buildIndex) {
    const Json document = TakeDocument(file);
    if (!document.is_object()) {
        throw core::DataError(file + ": expected an object {\"name\": ..., \"objects\": [...]}");
    }
    auto name = document.find("name");
    if (name != document.end() && !name->is_string()) {
        throw core::DataError(file + ": field \"name\": expected a string");
    }
    // Without a name the file's stem serves: "scenes/level1.json" gives "level1".
    const std::string sceneName = name != document.end()
                                      ? name->get<std::string>()
                                      : std::filesystem::path(file).stem().string();
    // The checks above come first, so a document that fails them leaves the current scene in
    // place.
    core::Scene& scene = _runtime.ReplaceActiveScene(sceneName, file, buildIndex);
    ReadScene(document, file, scene);
    return scene;
}

void SceneReader::ReadScene(const Json& document, const std::string& file,
                            core::Scene& scene) const {
    if (!document.is_object()) {
        throw core::DataError(file + ": expected an object {\"name\": ..., \"objects\": [...]}");
    }
    // This reader only checks the top-level keys, so it gets no resources, references or
    // externals; the builder makes full contexts for the objects.
    const FieldReader::Context context{file, "", &_registry, nullptr, nullptr, nullptr};
    FieldReader top(document, context);
    top.Claim("name");
    top.Claim("objects");
    top.WarnUnknown();
    auto objects = document.find("objects");
    if (objects == document.end()) {
        return;
    }
    if (!objects->is_array()) {
        top.Fail("objects", "expected an array of objects");
    }
    // One builder serves the whole file, so ids must be unique across all roots and a reference
    // may cross from one root to another.
    ObjectBuilder builder(_registry, _resources, file, nullptr);
    try {
        for (const Json& object : *objects) {
            builder.Build(object, scene, nullptr, "");
        }
        builder.ResolveReferences();
    } catch (const core::DataError&) {
        builder.DiscardBuilt(_runtime);
        throw;
    }
    // Waits until every root is built and bound, so the first object to start finds the whole
    // scene in place.
    for (core::GameObject* root : builder.Roots()) {
        scene.StartLifecycle(*root);
    }
}

std::shared_ptr<const Template> SceneReader::ReadTemplate(const Json& document,
                                                          const std::string& file) const {
    // A template has an "object" key and no "type" key; any other document gives null instead of
    // an error.
    auto object = document.is_object() ? document.find("object") : document.end();
    if (object == document.end() || document.contains("type")) {
        return nullptr;
    }
    // The template is built in a scene of its own with its lifecycles left unstarted. Bad data
    // therefore throws here, at load, and not at the first Instantiate.
    auto holder = std::make_unique<core::Scene>(_runtime, "Template", file, -1);
    ObjectBuilder builder(_registry, _resources, file, nullptr);
    core::GameObject& root = builder.Build(*object, *holder, nullptr, "");
    builder.ResolveReferences();
    // Moving holder passes on the pointer and not the scene itself, so root stays valid.
    return std::make_shared<const Template>(file, *object, std::move(holder), root);
}

core::GameObject& SceneReader::Instantiate(const Template& original,
                                           core::Transform* parent) const {
    // Builds afresh from the stored JSON rather than from the template's built objects.
    return BuildCopy(original.GetObject(), original.GetFile(), nullptr, parent);
}

core::GameObject& SceneReader::Instantiate(const core::GameObject& original,
                                           core::Transform* parent) const {
    // Filled by the writer and read by the builder: {"external": 1} means the second entry of a
    // list in here. It must therefore outlive BuildCopy.
    Externals externals;
    const Json object = SceneWriter(_registry, &_resources).WriteObject(original, &externals);
    return BuildCopy(object, "copy of \"" + original.GetTransform().GetPath() + "\"", &externals,
                     parent);
}

}  // namespace engine::serial
