#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/balance/FacilitySet.h"

namespace tools::balance {

// How the simulated player picks its purchases, as named on the command line:
//   cheapest     the cheapest purchase the game allows, as soon as the money covers it
//   payback      the purchase that earns its price back soonest, saving up for it
//   order:FILE   a fixed build order, one step a line
//   module       one part of the depot (a facility module) to its maximum before the next
class Strategy {
public:
    enum class Kind { Cheapest, Payback, Order, Module };
    // One line of a build order: "RedBus" buys the next level, "RedBus 5" buys up to level 5.
    struct Step {
        std::string facility;
        int level = 0;  // 0: one level more
        int line = 0;
    };

    // Nothing, with a message in error, for an unknown name or a build order that cannot be
    // read (naming the file and line).
    static std::optional<Strategy> Parse(std::string_view text, std::string& error);
    // A build order's names and levels checked against a set of definitions: an empty text when
    // every step can be played, otherwise what is wrong (file and line).
    std::string Check(const FacilitySet& facilities) const;

    Kind GetKind() const { return _kind; }
    const std::vector<Step>& Steps() const { return _steps; }
    const std::string& File() const { return _file; }
    // "cheapest", "order:stops.order".
    std::string Describe() const;

private:
    Kind _kind = Kind::Cheapest;
    std::string _file;
    std::vector<Step> _steps;
};

}  // namespace tools::balance
