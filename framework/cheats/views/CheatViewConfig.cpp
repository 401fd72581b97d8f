/*
 * Serves view templates by the class of the view on their root, from a list built out of the
 * asset's entries. The first GetView call runs MapViews, which drops unusable entries with an
 * error, and later calls search only the finished list. The entries therefore have to be loaded
 * before the first lookup, since later changes to them are not picked up.
 */
#include "framework/cheats/views/CheatViewConfig.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/cheats/views/CheatViewBase.h"
#include "ioc/TypeName.h"

namespace framework::cheats::views {

namespace {

constexpr std::string_view ConfigName = "CheatViewConfig";

// The class of the cheat view on the template's root, if it has one.
std::optional<std::type_index> ViewClassOf(const engine::serial::Template& view) {
    // The first component derived from CheatViewBase decides, and typeid on the dereferenced
    // pointer gives its most derived class rather than the base.
    for (const auto& component : view.Root().Components()) {
        if (const auto* found = dynamic_cast<const CheatViewBase*>(component.get())) {
            return std::type_index(typeid(*found));
        }
    }
    return std::nullopt;
}

std::string ClassName(std::type_index type) {
    return ioc::ShortTypeName(ioc::TypeName(type));
}

}  // namespace

void CheatViewConfig::MapViews() const {
    // Set once for good, so bad entries are reported a single time and not at each lookup.
    _mapped = true;
    for (const auto& view : _views) {
        if (!view) {
            engine::core::Log::Error(std::string(ConfigName) +
                                     ": a cheat view template cannot be empty");
            continue;
        }
        const std::optional<std::type_index> type = ViewClassOf(*view);
        if (!type) {
            engine::core::Log::Error(std::string(ConfigName) + ": template " + view->GetFile() +
                                     " has no cheat view on its root object");
            continue;
        }
        // Entries are taken in asset order and the first of a class wins: for templates of A,
        // null, B and A again, the list ends up with the first A and B, and two errors are logged.
        bool listed = false;
        for (const auto& [known, first] : _viewsByType) {
            listed = listed || known == *type;
        }
        if (listed) {
            engine::core::Log::Error(std::string(ConfigName) + ": a second template of " +
                                     ClassName(*type) + " (object \"" + view->Root().GetName() +
                                     "\"); the first one stays");
            continue;
        }
        _viewsByType.emplace_back(*type, view);
    }
}

std::shared_ptr<const engine::serial::Template> CheatViewConfig::GetView(
    std::type_index type) const {
    if (!_mapped) {
        MapViews();
    }
    // Only an exact class matches; asking for a base class of a listed view gives the error and
    // null.
    for (const auto& [known, view] : _viewsByType) {
        if (known == type) {
            return view;
        }
    }
    engine::core::Log::Error(std::string(ConfigName) + ": the template of " + ClassName(type) +
                             " is missing from the view configuration");
    return nullptr;
}

}  // namespace framework::cheats::views
