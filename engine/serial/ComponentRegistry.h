#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Runtime.h"
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/serial/FieldKinds.h"
#include "engine/serial/FieldReader.h"
#include "engine/serial/FieldWriter.h"
#include "engine/serial/ReferenceFollower.h"

namespace engine::serial {

// The component and data-asset types that authored files may name, each registered once under
// its name with a factory and the reading and writing of its fields (its VisitFields). Whoever
// builds the runtime owns one and registers every type; tests register their own.
class ComponentRegistry final : public core::RuntimeSystem {
public:
    // A registered component type, its fields read and written without knowing the type.
    struct ComponentType {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<core::Component>()> create;
        std::function<void(core::Component&, FieldReader&)> read;
        std::function<void(core::Component&, FieldWriter&)> write;
        std::function<void(core::Component&, ReferenceFollower&)> follow;
    };

    ComponentRegistry();
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // A component type; it must be default-constructible. Types without VisitFields have no
    // fields. A name or type registered twice is a programming error and is refused (logged).
    template <class T>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<core::Component, T>, "components derive from Component");
        if (!Claim(name, typeid(T))) {
            return;
        }
        ComponentType entry{name, typeid(T), [] { return std::make_unique<T>(); },
                            [](core::Component& component, FieldReader& reader) {
                                if constexpr (HasFields<T>) {
                                    static_cast<T&>(component).VisitFields(reader);
                                }
                            },
                            [](core::Component& component, FieldWriter& writer) {
                                if constexpr (HasFields<T>) {
                                    static_cast<T&>(component).VisitFields(writer);
                                }
                            },
                            [](core::Component& component, ReferenceFollower& follower) {
                                if constexpr (HasFields<T>) {
                                    static_cast<T&>(component).VisitFields(follower);
                                }
                            }};
        _components.push_back(std::move(entry));
    }

    // A data-asset type: files {"type": name, "fields": {...}} under the resource folder load as
    // std::shared_ptr<const T> once AddAssetLoaders has run.
    template <class T>
    void RegisterAsset(std::string name) {
        static_assert(HasFields<T>, "data assets list their fields with VisitFields");
        if (!Claim(name, typeid(T))) {
            return;
        }
        _assets.push_back(
            {name, typeid(T), [this, name](core::Resources& resources) {
                 resources.AddLoader<T>(
                     {".json"}, [this, name, &resources](const core::Resources::AssetFile& file) {
                         std::shared_ptr<T> asset;
                         ReadDataAsset(file, name, resources, [&](FieldReader& reader) {
                             asset = std::make_shared<T>();
                             asset->VisitFields(reader);
                         });
                         return std::shared_ptr<const T>(std::move(asset));
                     });
             }});
    }

    // Adds a loader to the resource folder for each data-asset type registered so far.
    void AddAssetLoaders(core::Resources& resources) const;

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;

    // The registered name of a type ("Transform" for transforms), or its C++ name.
    std::string NameOf(std::type_index type) const;
    static std::string CppName(std::type_index type);

private:
    struct AssetType {
        std::string name;
        std::type_index type;
        std::function<void(core::Resources&)> addLoader;
    };

    bool Claim(const std::string& name, std::type_index type);
    // Reads the file; calls read with the fields when it is an asset of the named type, and
    // leaves it alone when it holds something else.
    void ReadDataAsset(const core::Resources::AssetFile& file, const std::string& name,
                       core::Resources& resources,
                       const std::function<void(FieldReader&)>& read) const;

    std::vector<ComponentType> _components;
    std::vector<AssetType> _assets;
    std::unordered_map<std::type_index, std::string> _names;
};

}  // namespace engine::serial
