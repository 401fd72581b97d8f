/*
 * Picks the next purchase from the candidates the caller offers, by the strategy's kind. Three
 * kinds rank candidates by a key through Best, while a build order walks its steps through
 * NextStep. The chosen module, the current step and its target level persist between calls, so one
 * Player serves one run and has to be asked in the order the run unfolds.
 */
#include "tools/balance/Player.h"

#include <limits>
#include <random>
#include <utility>

namespace tools::balance {

Player::Player(const Strategy& strategy, const std::vector<std::string>& paths,
               std::vector<int> maxLevels, uint64_t seed)
    : _strategy(strategy), _maxLevels(std::move(maxLevels)) {
    // The engine's raw output is fixed by the standard, unlike its distributions and shuffles.
    std::mt19937_64 random(seed);
    // One draw per facility, in definition order, so the tie ranks depend on the seed and on that
    // order.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        _tieOrder.push_back(random());
    }
    for (const Strategy::Step& step : _strategy.Steps()) {
        std::size_t found = std::string::npos;
        for (std::size_t i = 0; i < paths.size() && found == std::string::npos; ++i) {
            const std::string& path = paths[i];
            // A step may give the full path or the part after the last slash. Without a slash
            // rfind gives npos, and adding 1 wraps to 0, so the whole path is compared.
            if (path == step.facility || path.substr(path.rfind('/') + 1) == step.facility) {
                found = i;
            }
        }
        _stepFacilities.push_back(found);
    }
}

template <class Key, class Filter>
std::optional<std::size_t> Player::Best(const std::vector<Candidate>& candidates, Key key,
                                        Filter filter) const {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& candidate = candidates[i];
        if (!candidate.reachable || !filter(candidate)) {
            continue;
        }
        if (!best) {
            best = i;
            continue;
        }
        const Candidate& other = candidates[*best];
        const auto a = key(candidate);
        const auto b = key(other);
        // Keys need only operator<; neither being smaller counts as a tie, and the lower seeded
        // rank wins whatever the order of the candidates.
        if (a < b || (!(b < a) && _tieOrder[candidate.facility] < _tieOrder[other.facility])) {
            best = i;
        }
    }
    return best;
}

std::optional<std::size_t> Player::Choose(const std::vector<Candidate>& candidates,
                                          const std::vector<int>& levels) {
    const auto any = [](const Candidate&) { return true; };
    const auto price = [](const Candidate& c) { return c.price; };
    switch (_strategy.GetKind()) {
        case Strategy::Kind::Cheapest:
            return Best(candidates, price, any);
        case Strategy::Kind::Payback:
            // Seconds of income that repay the price; what earns nothing comes last, cheapest
            // first.
            return Best(
                candidates,
                [](const Candidate& c) {
                    // Price 300 with gain 2 gives 150 and beats price 100 with gain 0.5, which
                    // gives 200. Infinite paybacks compare equal, which leaves the price in the
                    // pair to decide.
                    const float payback =
                        c.gain > 0.0f ? c.price / c.gain : std::numeric_limits<float>::infinity();
                    return std::pair{payback, c.price};
                },
                any);
        case Strategy::Kind::Module: {
            // The player stays with a module while it has a reachable candidate, even if another
            // module offers something cheaper. Otherwise the cheapest candidate overall sets the
            // new module.
            if (_module) {
                const int module = *_module;
                if (auto inModule = Best(candidates, price,
                                         [module](const Candidate& c) { return c.module == module; })) {
                    return inModule;
                }
            }
            auto next = Best(candidates, price, any);
            if (next) {
                _module = candidates[*next].module;
            }
            return next;
        }
        case Strategy::Kind::Order:
            return NextStep(candidates, levels);
    }
    return std::nullopt;
}

std::optional<std::size_t> Player::NextStep(const std::vector<Candidate>& candidates,
                                            const std::vector<int>& levels) {
    const std::vector<Strategy::Step>& steps = _strategy.Steps();
    // A step is finished when the levels passed in show it, not when its candidate is returned.
    // The same step is therefore returned again until the purchase has happened, and several
    // finished steps can be passed in one call.
    while (_step < steps.size()) {
        const Strategy::Step& step = steps[_step];
        const std::string where = _strategy.File() + ":" + std::to_string(step.line) + ": ";
        const std::size_t facility = _stepFacilities[_step];
        if (facility == std::string::npos) {
            _note = where + "no facility " + step.facility;
            return std::nullopt;
        }
        const int level = levels.at(facility);
        if (_stepTarget == 0) {
            // A step without a level means one more than now. The target is fixed when the step
            // begins: at level 3 it becomes 4, whereas recomputing it on each call would keep it
            // one ahead forever.
            _stepTarget = step.level > 0 ? step.level : level + 1;
        }
        // A target above the facility's maximum counts as done at the maximum, so the order can't
        // get stuck there.
        if (level >= _stepTarget || level >= _maxLevels.at(facility)) {
            ++_step;
            _stepTarget = 0;
            continue;
        }
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (candidates[i].facility != facility) {
                continue;
            }
            if (candidates[i].reachable) {
                _note.clear();
                return i;
            }
            _note = where + step.facility + " costs more than the money, and nothing earns";
            return std::nullopt;
        }
        // Only the order raises levels, so a master it has not raised stays where it is.
        _note = where + step.facility + " waits for its master, which the order does not raise";
        return std::nullopt;
    }
    _note = "the build order " + _strategy.File() + " is done";
    return std::nullopt;
}

}  // namespace tools::balance
