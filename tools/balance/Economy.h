#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Resources.h"
#include "engine/core/WallClock.h"
#include "framework/save/ISaveService.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/GameDataModel.h"

namespace tools::balance {

// The game's economy models wired the way a start of the game scene wires them: the game data
// model loads the save (or begins a new game) and the balance model builds the facility models
// from its levels.
class Economy {
public:
    // Without a save folder every launch is a new game and a quit keeps nothing.
    Economy(std::shared_ptr<engine::core::Resources> resources,
            const std::filesystem::path& saveFolder);
    // The clock reads this economy's time.
    Economy(const Economy&) = delete;
    Economy& operator=(const Economy&) = delete;

    // A start of the game: fresh models over the same resources and save.
    void Launch();
    // A quit of the game: the game data model writes its save, as it does when the
    // application quits.
    void Quit();
    // The device's clock, which dates the saves: seconds since the first start.
    double Time() const { return static_cast<double>(_now); }
    void SetTime(double seconds) { _now = static_cast<int64_t>(std::llround(seconds)); }

    game::facilities::GameDataModel& GameData() const { return *_gameData; }
    game::facilities::BalanceModel& Balance() const { return *_balance; }

private:
    std::shared_ptr<engine::core::Resources> _resources;
    std::shared_ptr<framework::save::ISaveService> _saveService;
    std::shared_ptr<game::facilities::GameDataModel> _gameData;
    std::shared_ptr<game::facilities::BalanceModel> _balance;
    int64_t _now = 0;
    std::shared_ptr<engine::core::WallClock> _clock;
};

}  // namespace tools::balance
