#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/serial/ComponentRegistry.h"
#include "tools/balance/FacilitySet.h"
#include "tools/balance/ScratchFolder.h"

namespace tools::balance {

// A game runtime over an assets folder, built as the game builds its own and kept for what the
// tool reads through it: the money counter's list of paying facilities and folders of facility
// definitions, read by the game's loaders.
class GameAssets {
public:
    // Throws engine::core::DataError when the assets cannot be used or have no money counter.
    explicit GameAssets(const std::filesystem::path& assets);

    // The resource paths the money counter pays ("Facilities/RedBus"), in its order, from the
    // window templates as the game's window cache finds them.
    const std::vector<std::string>& CounterList() const { return _counterList; }
    // The definitions of a resource folder (see FacilitySet::FindResourceRoot), paid by the
    // counter's list; the assets' own by default.
    FacilitySet Load(const std::filesystem::path& resourceRoot) const;
    FacilitySet Load() const;
    // The game's loaders, for definitions paid by another list.
    const engine::serial::ComponentRegistry& Registry() const;

private:
    std::filesystem::path _assets;
    ScratchFolder _data{"depot_balance-data"};
    std::unique_ptr<engine::core::Runtime> _runtime;
    std::vector<std::string> _counterList;
};

}  // namespace tools::balance
