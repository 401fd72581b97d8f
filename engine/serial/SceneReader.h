#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/platform/BackgroundTask.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Template.h"

namespace engine::serial {

// Builds live objects from the scene file format (README.md beside this header): whole scene
// files, templates from the resource folder, and copies of live hierarchies. Every object of a
// file is made with its lifecycle held, all fields are set and all references resolved, and
// only then do the lifecycles start, root by root in file order. Unusable data throws
// core::DataError naming the file, the object and the field; nothing of a failed build stays.
class SceneReader final : public core::SceneLoader, public core::RuntimeSystem {
public:
    using Json = nlohmann::ordered_json;

    // Deeper hierarchies are refused: building, activating and destroying an object recurse
    // once per level of its children.
    static constexpr int MaxObjectDepth = 100;
    // A scene file larger than this is refused before it is read (templates are resources and
    // have the resource folder's limit).
    static constexpr size_t MaxSceneBytes = size_t{64} << 20;

    // Adds the loaders of templates and of the registry's data assets to resources. The
    // registry, resources and runtime must outlive the reader, and the reader the resources'
    // use.
    SceneReader(const ComponentRegistry& registry, core::Resources& resources,
                core::Runtime& runtime);

    // Reads a scene file in place of the active scene. A file that cannot be read or parsed,
    // or whose top level is wrong, throws before the active scene is touched.
    core::Scene& LoadScene(const std::string& file, int buildIndex) override;
    // Reads and parses the file beside the main thread (where the platform has threads) for
    // the next LoadScene of it; a file that fails there is read again by the load, which
    // reports why.
    void ReadAhead(const std::string& file) override;
    // Builds a parsed scene document's objects into a scene; file names it in messages.
    void ReadScene(const Json& document, const std::string& file, core::Scene& scene) const;

    // A template from a parsed document {"object": {...}}; null when the document is some
    // other kind of file.
    std::shared_ptr<const Template> ReadTemplate(const Json& document,
                                                 const std::string& file) const;

    // A copy of a template's hierarchy as the last child of parent, or as a root of the
    // active scene; references inside it point into the copy. Returns the new root.
    core::GameObject& Instantiate(const Template& original,
                                  core::Transform* parent = nullptr) const;
    // A copy of a live hierarchy, made by writing it and building the result: references
    // inside it point into the copy, references to anything else still point there.
    core::GameObject& Instantiate(const core::GameObject& original,
                                  core::Transform* parent = nullptr) const;

    // Reads and parses a scene file; throws DataError when it cannot.
    static Json ParseFile(const std::string& file);

private:
    // A scene file read ahead. The task is declared last, so it is done before the rest goes.
    struct Ahead {
        std::string file;
        Json document;
        bool parsed = false;
        std::unique_ptr<platform::BackgroundTask> task;
    };

    // The document of the file: the one read ahead when it was, else read now.
    Json TakeDocument(const std::string& file);

    core::GameObject& BuildCopy(const Json& object, const std::string& file,
                                const Externals* externals, core::Transform* parent) const;

    const ComponentRegistry& _registry;
    core::Resources& _resources;
    core::Runtime& _runtime;
    std::unique_ptr<Ahead> _ahead;
};

}  // namespace engine::serial
