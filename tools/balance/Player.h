#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/balance/Strategy.h"

namespace tools::balance {

// The simulated player: a strategy applied to the game's facilities, one choice at a time. Ties
// between equally good purchases go by an order drawn from the seed, so a seed always gives the
// same run.
class Player {
public:
    // A purchase the game allows now, money aside.
    struct Candidate {
        std::size_t facility = 0;  // position in the game's definition list
        float price = 0.0f;
        float gain = 0.0f;  // income per tick the purchase adds
        int module = 0;
        // Affordable now, or some day: false when it costs more than the money and nothing
        // earns.
        bool reachable = true;
    };

    // The facilities by resource path ("Facilities/RedBus") and maximum level, in the game's
    // definition order.
    Player(const Strategy& strategy, const std::vector<std::string>& paths,
           std::vector<int> maxLevels, uint64_t seed);

    // The purchase to make next, as an index into candidates; nothing when the player wants
    // none of them. levels are every facility's levels, in the game's order.
    std::optional<std::size_t> Choose(const std::vector<Candidate>& candidates,
                                      const std::vector<int>& levels);
    // Why the player buys nothing more although the game would allow it; empty otherwise.
    const std::string& Note() const { return _note; }

private:
    // The candidate with the smallest key, ties by the seeded order; nothing when none passes.
    template <class Key, class Filter>
    std::optional<std::size_t> Best(const std::vector<Candidate>& candidates, Key key,
                                    Filter filter) const;
    std::optional<std::size_t> NextStep(const std::vector<Candidate>& candidates,
                                        const std::vector<int>& levels);

    Strategy _strategy;
    // The facility of each build-order step; npos for a name that is not one of them.
    std::vector<std::size_t> _stepFacilities;
    std::vector<int> _maxLevels;
    std::vector<uint64_t> _tieOrder;
    std::size_t _step = 0;
    int _stepTarget = 0;  // the level the current one-level step aims at, once begun
    std::optional<int> _module;
    std::string _note;
};

}  // namespace tools::balance
