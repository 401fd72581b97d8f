/*
 * Wires the game data and balance models to one clock, one set of resources and one save service,
 * which stay while each launch replaces the models.
 */
#include "tools/balance/Economy.h"

#include <stdexcept>
#include <utility>

#include "framework/save/LocalStorageSaveService.h"

namespace tools::balance {

Economy::Economy(std::shared_ptr<engine::core::Resources> resources,
                 const std::filesystem::path& saveFolder)
    : _resources(std::move(resources)), _clock(std::make_shared<engine::core::WallClock>()) {
    // Reads _now at each call, so SetTime takes effect without wiring anything again.
    _clock->SetSource([this] { return _now; });
    if (!saveFolder.empty()) {
        auto service = std::make_shared<framework::save::LocalStorageSaveService>(saveFolder);
        if (!service->Initialize("1.0.0", "1")) {
            throw std::runtime_error("cannot use the save folder " + saveFolder.string());
        }
        _saveService = std::move(service);
    }
    Launch();
}

void Economy::Launch() {
    _gameData = std::make_shared<game::facilities::GameDataModel>();
    _balance = std::make_shared<game::facilities::BalanceModel>();
    _gameData->SaveService = _saveService;
    _gameData->FacilityResources = _resources;
    _gameData->Clock = _clock;
    _gameData->Balance = _balance;
    _balance->SetGameDataModel(_gameData);
    // Both models are fully linked before either starts, and the game data goes first because the
    // balance model builds on its levels.
    _gameData->Init();
    _balance->Init();
}

void Economy::Quit() {
    _gameData->Save();
}

}  // namespace tools::balance
