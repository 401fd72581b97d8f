/*
 * Plays a new game over a facility set in simulated time and returns a record of it. Run goes from
 * session to session; PlaySession visits the start and each income tick, where Buy spends the
 * money and Record then writes a row and decides whether to go on. Run must fill the payments,
 * paths and maximum levels first, since the other methods read them. A facility is known
 * throughout by its index in the balance's list of models, so these lists, the levels and the
 * purchases share one order.
 */
#include "tools/balance/BalanceSimulation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "game/windows/MoneyCounterUIMediator.h"
#include "tools/balance/ScratchFolder.h"

namespace tools::balance {

namespace {

using game::facilities::FacilityModel;

// The money counter's period: a session's first income comes this long after its start.
constexpr double Period = game::windows::MoneyCounterUIMediator::IncomePeriod;

// With no facilities at all this is true, as all_of is for an empty range.
bool EverythingAtMax(const Economy& economy) {
    const auto& models = economy.Balance().FacilityModels();
    return std::all_of(models.begin(), models.end(), [](const auto& entry) {
        return entry.second->currentLevel() >= entry.second->facilityScriptable()->MaxLevel;
    });
}

}  // namespace

BalanceSimulation::BalanceSimulation(const FacilitySet& facilities, Settings settings)
    : _facilities(facilities),
      _settings(std::move(settings)),
      _resources(facilities.MakeResources()) {}

RunRecord BalanceSimulation::Run() {
    // Starts from an empty record, because the last run's was moved out to its caller.
    _record = RunRecord{};
    std::optional<ScratchFolder> saves;
    // Saves are needed only when the player quits and returns. The folder is declared before the
    // economy, so it is destroyed after it and exists for as long as the game may use it.
    if (!_settings.sessions.IsContinuous()) {
        saves.emplace("depot_balance-saves");
    }
    Economy economy(_resources, saves ? saves->Path() : std::filesystem::path());

    _record.folder = _facilities.Folder().string();
    _record.strategy = _settings.strategy.Describe();
    _record.sessions = _settings.sessions.Describe();
    const auto& models = economy.Balance().FacilityModels();
    _payments.assign(models.size(), 0);
    for (std::size_t i = 0; i < models.size(); ++i) {
        const auto& definition = models[i].second->facilityScriptable();
        const std::string path = _resources->PathOf(definition.get());
        _record.paths.push_back(path);
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
        _record.names.push_back(path.substr(path.rfind('/') + 1));
        _record.maxLevels.push_back(definition->MaxLevel);
        // A definition that stands twice in the paying list is paid twice per tick, and one that
        // is not in it earns nothing.
        _payments[i] = static_cast<int>(std::count(_facilities.Paying().begin(),
                                                   _facilities.Paying().end(), definition));
    }
    _record.startLevels = Levels(economy);
    Player player(_settings.strategy, _record.paths, _record.maxLevels, _settings.seed);

    double start = 0.0;
    double playStart = 0.0;
    double away = 0.0;
    float awayPaid = 0.0f;
    for (std::size_t session = 0;; ++session) {
        if (!PlaySession(economy, player, session, start, playStart, away, awayPaid)) {
            break;
        }
        const double play = _settings.sessions.PlaySeconds(session);
        // The clock moves to the end of play before the game quits. The last tick may be earlier:
        // with 50 s of play and a tick every 20 s it is at 40 s.
        economy.SetTime(start + play);
        economy.Quit();
        away = _settings.sessions.AwaySeconds(session);
        start += play + away;
        playStart += play;
        // The limit can fall in the time away. With play 40m, away 3h and a limit of 12 hours, the
        // fourth session ends at 11h40m and the next would start at 14h40m, so the time is 12
        // hours and the play time 2h40m.
        if (start >= _settings.seconds) {
            _record.time = _settings.seconds;
            _record.playTime = playStart;
            break;
        }
        awayPaid = _settings.sessions.Return(economy, _facilities.Paying(), away).money;
    }
    _record.levels = Levels(economy);
    _record.money = economy.GameData().Money();
    _record.everythingAtMax = EverythingAtMax(economy);
    _record.playerNote = player.Note();
    // The record is a member, so without the move it would be copied.
    return std::move(_record);
}

bool BalanceSimulation::PlaySession(Economy& economy, Player& player, std::size_t session,
                                    double start, double playStart, double away,
                                    float awayPaid) {
    const double play = _settings.sessions.PlaySeconds(session);
    // The money is noted before anything is bought, so the row shows both sides of the purchases.
    RunRecord::Row row{.time = start,
                       .playTime = playStart,
                       .session = session,
                       .sessionStart = true,
                       .awayBefore = away,
                       .awayPaid = awayPaid,
                       .moneyBefore = economy.GameData().Money()};
    Buy(economy, player, start, playStart, session);
    if (!Record(economy, row)) {
        return false;
    }
    for (int tick = 1;; ++tick) {
        // Multiplying from the tick number keeps rounding errors from adding up over a long run.
        const double offset = tick * Period;
        // A tick exactly at the end of the session is still played. Endless play has an infinite
        // length, so this does not end it.
        if (offset > play) {
            return true;
        }
        if (start + offset > _settings.seconds) {
            _record.time = _settings.seconds;
            // Only the part of this session up to the limit counts as played.
            _record.playTime = playStart + (_settings.seconds - start);
            return false;
        }
        // Income is paid before buying, so it can be spent at the same tick.
        economy.Balance().PayIncome(_facilities.Paying());
        RunRecord::Row tickRow{.time = start + offset,
                               .playTime = playStart + offset,
                               .session = session,
                               .moneyBefore = economy.GameData().Money()};
        Buy(economy, player, tickRow.time, tickRow.playTime, session);
        if (!Record(economy, tickRow)) {
            return false;
        }
    }
}

void BalanceSimulation::Buy(Economy& economy, Player& player, double time, double playTime,
                            std::size_t session) {
    // A purchase changes levels, prices and income, so the candidates are built anew each round
    // until the player wants nothing or cannot pay.
    while (true) {
        const std::vector<Player::Candidate> candidates = Candidates(economy);
        const auto choice = player.Choose(candidates, Levels(economy));
        if (!choice) {
            return;
        }
        const Player::Candidate& candidate = candidates[*choice];
        const float money = economy.GameData().Money();
        if (money < candidate.price) {
            return;  // saving up for it
        }
        const auto& model = economy.Balance().FacilityModels()[candidate.facility].second;
        bool isBuy = false;
        // A refusal must stop the run: nothing would have changed, and the loop could make the
        // same choice for ever.
        if (!model->TryBuyUpgrade(isBuy)) {
            throw std::logic_error("the game refused a purchase it allows: " +
                                   _record.paths[candidate.facility]);
        }
        // The money is the amount before paying, while the level and the income are those after
        // the purchase.
        _record.purchases.push_back({time, playTime, session, candidate.facility,
                                     model->currentLevel(), candidate.price, money,
                                     IncomePerTick(economy)});
    }
}

bool BalanceSimulation::Record(Economy& economy, RunRecord::Row row) {
    const float money = economy.GameData().Money();
    const float income = IncomePerTick(economy);
    const std::vector<Player::Candidate> candidates = Candidates(economy);
    row.money = money;
    row.incomePerTick = income;
    // One past the row's last purchase; its first is where the previous row ended.
    row.purchasesEnd = _record.purchases.size();
    const bool reachable = std::any_of(candidates.begin(), candidates.end(),
                                       [](const auto& c) { return c.reachable; });
    if (reachable) {
        double soonest = std::numeric_limits<double>::infinity();
        for (const Player::Candidate& candidate : candidates) {
            // The wait is in whole ticks: with 1990 in hand, a price of 3838 and 10.1 per tick,
            // 1848 / 10.1 rounds up to 183 ticks, or 3660 s. Without income a price that is too
            // high is never met.
            const double wait = money >= candidate.price ? 0.0
                                : income > 0.0f
                                    ? std::ceil((candidate.price - money) / income) * Period
                                    : std::numeric_limits<double>::infinity();
            soonest = std::min(soonest, wait);
        }
        row.nextAffordable = soonest;
    }
    _record.rows.push_back(row);
    const bool atMax = EverythingAtMax(economy);
    // Both cases end the run, but only the one short of the maximum is a dead end.
    if (atMax || !reachable) {
        if (!atMax) {
            _record.deadEnd = row.time;
        }
        _record.time = row.time;
        _record.playTime = row.playTime;
        return false;
    }
    return true;
}

std::vector<Player::Candidate> BalanceSimulation::Candidates(const Economy& economy) const {
    const float money = economy.GameData().Money();
    const float income = IncomePerTick(economy);
    std::vector<Player::Candidate> candidates;
    const auto& models = economy.Balance().FacilityModels();
    for (std::size_t i = 0; i < models.size(); ++i) {
        const FacilityModel& model = *models[i].second;
        if (!model.IsPurchaseAllowed()) {
            continue;
        }
        float gain = 0.0f;
        if (_payments[i] > 0) {
            // The income of the next level, from the game's own level data.
            FacilityModel next(model.facilityScriptable(), {}, {});
            // The next level is worked out on a throwaway model of the same definition, so the one
            // being played stays as it is. For a facility not yet bought, the gain is the full
            // income of that level.
            next.CalculateCurrentData(model.currentLevel() + 1);
            const float now = model.IsBought() ? model.currentIncome() : 0.0f;
            gain = static_cast<float>(_payments[i]) * (next.currentIncome() - now);
        }
        const float price = model.NextPrice();
        // Reachable means affordable now or, as long as something earns, at some later tick.
        candidates.push_back({i, price, gain,
                              static_cast<int>(model.facilityScriptable()->facilityClass.module),
                              money >= price || income > 0.0f});
    }
    return candidates;
}

float BalanceSimulation::IncomePerTick(const Economy& economy) const {
    float income = 0.0f;
    const auto& models = economy.Balance().FacilityModels();
    for (std::size_t i = 0; i < models.size(); ++i) {
        // A facility not yet bought is left out, whatever income its model reports.
        if (models[i].second->IsBought()) {
            income += static_cast<float>(_payments[i]) * models[i].second->currentIncome();
        }
    }
    return income;
}

std::vector<int> BalanceSimulation::Levels(const Economy& economy) const {
    std::vector<int> levels;
    for (const auto& [facilityClass, model] : economy.Balance().FacilityModels()) {
        levels.push_back(model->currentLevel());
    }
    return levels;
}

}  // namespace tools::balance
