/*
 * Builds a map from category to holder once, in Awake, and answers every later GetID from it. All
 * holder classes are made from the same asset, and each names the category it is filed under.
 */
#include "framework/sdk/ids/IDHolderManager.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/sdk/bundle/AttributeListFinder.h"

namespace framework::sdk::ids {

void IDHolderManager::Awake() {
    if (auto* resources = GetRuntime().GetSystem<engine::core::Resources>()) {
        asset = resources->Load<ZorvIDHolder>(AssetPath);
    }
    if (!asset) {
        engine::core::Log::Warning(std::string("No identifier asset \"") +
                                   std::string(AssetPath) + "\": every identifier reads as empty");
        // An empty asset keeps the dereference in the loop below valid, and the holders then find
        // only blank values.
        asset = std::make_shared<const ZorvIDHolder>();
    }
    const auto& holders = bundle::AttributeListFinder::In(GetRuntime())
                              .GetAllDerivedTypes<ModuleIDHolder, const ZorvIDHolder&>();
    for (const auto& type : holders) {
        std::unique_ptr<ModuleIDHolder> holder = type.create(*asset);
        std::string category = holder->GetModuleIdentifier();
        // Two holders reporting the same category share one slot: the one created later replaces
        // the earlier.
        moduleIds[std::move(category)] = std::move(holder);
    }
}

std::optional<std::string> IDHolderManager::GetID(std::string_view category,
                                                  std::string_view id) const {
    const auto found = moduleIds.find(category);
    if (found == moduleIds.end()) {
        return std::nullopt;
    }
    return found->second->GetId(id);
}

}  // namespace framework::sdk::ids
