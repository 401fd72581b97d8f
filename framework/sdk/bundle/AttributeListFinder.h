#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/sdk/bundle/DerivedType.h"
#include "ioc/TypeName.h"

namespace framework::sdk::bundle {

// The bundle's concrete classes by base class: its modules, ad mediation units, analytics
// networks, attribution SDK wrappers, privacy laws and identifier holders. What a program links
// is registered once, base by base in the bundle's order, where the program registers its types;
// the bundle then finds the classes here instead of searching the program for them.
class AttributeListFinder final : public engine::core::RuntimeSystem {
public:
    // Adds T as the next concrete class of Base, made from Base's arguments, and records its
    // full name for log lines.
    template <class Base, class T, class... Args>
    void Register(std::string fullName) {
        static_assert(std::is_base_of_v<Base, T> && !std::is_abstract_v<T>,
                      "only concrete subclasses are found");
        ioc::RegisterTypeName<T>(fullName);
        List<Base, Args...>().push_back(
            {std::move(fullName),
             [](Args... args) -> std::unique_ptr<Base> { return std::make_unique<T>(args...); }});
    }

    // Every registered concrete class of Base, in the order of registration.
    template <class Base, class... Args>
    const std::vector<DerivedType<Base, Args...>>& GetAllDerivedTypes() const {
        const auto found = _lists.find(std::type_index(typeid(DerivedType<Base, Args...>)));
        if (found == _lists.end()) {
            static const std::vector<DerivedType<Base, Args...>> none;
            return none;
        }
        return *std::static_pointer_cast<const std::vector<DerivedType<Base, Args...>>>(
            found->second);
    }

    // The runtime's finder; a runtime without one knows no classes.
    static const AttributeListFinder& In(const engine::core::Runtime& runtime) {
        static const AttributeListFinder empty;
        const auto* finder = runtime.GetSystem<AttributeListFinder>();
        return finder != nullptr ? *finder : empty;
    }

    // A new scene object under parent, named after the component class, carrying one made by
    // type (its Awake runs before this returns on an active parent).
    template <class Base>
    static Base& CreateSceneObjectFromType(const DerivedType<Base>& type,
                                           engine::core::Transform& parent) {
        engine::core::GameObject& object =
            parent.GetGameObject().GetScene().CreateGameObject(type.fullName, &parent);
        return static_cast<Base&>(object.Attach(type.create()));
    }

private:
    template <class Base, class... Args>
    std::vector<DerivedType<Base, Args...>>& List() {
        std::shared_ptr<void>& list = _lists[std::type_index(typeid(DerivedType<Base, Args...>))];
        if (!list) {
            list = std::make_shared<std::vector<DerivedType<Base, Args...>>>();
        }
        return *std::static_pointer_cast<std::vector<DerivedType<Base, Args...>>>(list);
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> _lists;
};

}  // namespace framework::sdk::bundle
