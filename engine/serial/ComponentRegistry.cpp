/*
 * Holds the names under which authored files may refer to types, and loads data-asset files for
 * the types registered here. Registration passes through Claim, which keeps names and types unique
 * across components and assets alike. AddAssetLoaders then runs the stored loader functions, and
 * the loaders they add call back into ReadDataAsset. Those loaders keep a pointer to this
 * registry, so it must live as long as they can run.
 */
#include "engine/serial/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/DataError.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"

namespace engine::serial {

ComponentRegistry::ComponentRegistry() {
    // Every object has a transform; files set it through the object's "transform" key.
    _names.emplace(typeid(core::Transform), "Transform");
    _names.emplace(typeid(core::TextAsset), "TextAsset");
}

// Scans the whole map because it is keyed by type alone, while a clash of either type or name must
// be refused. Registering another type as "Transform" fails, since the constructor took that name;
// the first entry stands.
bool ComponentRegistry::Claim(const std::string& name, std::type_index type) {
    for (const auto& [known, knownName] : _names) {
        if (known == type || knownName == name) {
            core::Log::Error("ComponentRegistry: \"" + name + "\" is registered twice");
            return false;
        }
    }
    _names.emplace(type, name);
    return true;
}

void ComponentRegistry::AddAssetLoaders(core::Resources& resources) const {
    for (const AssetType& asset : _assets) {
        asset.addLoader(resources);
    }
}

// The pointer leads into _components, so a later Register may invalidate it. Data assets and
// Transform are not found here, though NameOf knows them.
const ComponentRegistry::ComponentType* ComponentRegistry::Find(std::string_view name) const {
    for (const ComponentType& entry : _components) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

const ComponentRegistry::ComponentType* ComponentRegistry::Find(std::type_index type) const {
    for (const ComponentType& entry : _components) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
    auto it = _names.find(type);
    return it != _names.end() ? it->second : CppName(type);
}

std::string ComponentRegistry::CppName(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void ComponentRegistry::ReadDataAsset(const core::Resources::AssetFile& file,
                                      const std::string& name, core::Resources& resources,
                                      const std::function<void(FieldReader&)>& read) const {
    const std::string shown = file.file.string();
    FieldReader::Json document;
    std::string error;
    if (!core::ParseJson(file.ReadText(), document, error)) {
        throw core::DataError(shown + ": " + error);
    }
    // Other JSON files (templates, plain text assets, other asset types) are not ours.
    auto type = document.is_object() ? document.find("type") : document.end();
    // The tests run in this order so that an end iterator is never dereferenced.
    if (!document.is_object() || type == document.end() || !type->is_string() || *type != name) {
        return;
    }
    FieldReader::Context context{
        shown, "asset \"" + file.resourcePath + "\"", this, &resources, nullptr, nullptr};
    FieldReader top(document, context);
    // Both keys are read by hand here, so they are claimed before WarnUnknown looks for strays
    // beside them.
    top.Claim("type");
    top.Claim("fields");
    top.WarnUnknown();
    auto fields = document.find("fields");
    if (fields == document.end()) {
        // Calling read even without fields matters: the callback creates the asset, which then
        // keeps its defaults instead of staying null.
        const FieldReader::Json empty = FieldReader::Json::object();
        FieldReader reader(empty, context);
        read(reader);
        return;
    }
    if (!fields->is_object()) {
        top.Fail("fields", "expected an object");
    }
    FieldReader reader(*fields, context);
    read(reader);
    reader.WarnUnknown();
}

}  // namespace engine::serial
