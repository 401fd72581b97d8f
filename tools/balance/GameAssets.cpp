/*
 * Builds a game runtime over an assets folder and takes from its window templates the resource
 * paths of the facilities that pay. The constructor fills that list once, and both Load overloads
 * pass it on with the runtime's component registry, so definitions from another folder are paid by
 * the same list.
 */
#include "tools/balance/GameAssets.h"

#include "engine/core/DataError.h"
#include "engine/core/Resources.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Template.h"
#include "game/RegisterTypes.h"
#include "game/windows/MoneyCounterUIView.h"

namespace tools::balance {

GameAssets::GameAssets(const std::filesystem::path& assets) : _assets(assets) {
    // The runtime's data path lies inside _data, which is declared before _runtime and therefore
    // outlives it on destruction.
    _runtime = engine::runtime::RuntimeBuilder(
                   {.assets = assets, .dataPath = (_data.Path() / "data").string(), .tweens = false})
                   .Register(game::RegisterTypes)
                   .Build();
    auto* resources = _runtime->GetSystem<engine::core::Resources>();
    for (const auto& source : resources->LoadAll<engine::serial::Template>("Windows")) {
        const auto* counter = source->Root().GetComponent<game::windows::MoneyCounterUIView>();
        if (counter == nullptr) {
            continue;
        }
        for (const auto& definition : counter->facilityForMoney) {
            // Empty slots in the counter's list are dropped; the other entries keep their order.
            if (definition != nullptr) {
                _counterList.push_back(resources->PathOf(definition.get()));
            }
        }
        // The first template with a counter on its root decides, even when its list is empty. The
        // error below is for finding no counter at all.
        return;
    }
    throw engine::core::DataError((resources->Root() / "Windows").string() +
                                  ": no window template with a MoneyCounterUIView, whose list "
                                  "says which facilities pay");
}

FacilitySet GameAssets::Load(const std::filesystem::path& resourceRoot) const {
    return FacilitySet::Load(Registry(), resourceRoot, _counterList);
}

const engine::serial::ComponentRegistry& GameAssets::Registry() const {
    return *_runtime->GetSystem<engine::serial::ComponentRegistry>();
}

FacilitySet GameAssets::Load() const {
    return Load(_assets / "Resources");
}

}  // namespace tools::balance
