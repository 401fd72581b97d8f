#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine::serial {

// A template (prefab): a hierarchy with one root, read from a file {"object": {...}} under the
// resource folder (Load<Template>("Windows/UpgradeFacilityPopupView")), that
// SceneReader::Instantiate copies. Its own objects are dormant: they carry every component and
// field, so they can be inspected, but no lifecycle hook ever runs on them.
class Template {
public:
    using Json = nlohmann::ordered_json;

    // Made by SceneReader; holder owns the dormant objects, root among them.
    Template(std::string file, Json object, std::unique_ptr<core::Scene> holder,
             core::GameObject& root)
        : _file(std::move(file)),
          _object(std::move(object)),
          _holder(std::move(holder)),
          _root(root) {}
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // The file it was read from, as shown in messages.
    const std::string& GetFile() const { return _file; }
    // The root object in the file format.
    const Json& GetObject() const { return _object; }
    // The dormant root: for looking at, never for changing.
    const core::GameObject& Root() const { return _root; }

private:
    std::string _file;
    Json _object;
    std::unique_ptr<core::Scene> _holder;
    core::GameObject& _root;
};

}  // namespace engine::serial
