#pragma once

#include <string>

namespace tools::balance {

// The texts the tool writes for times and amounts, the same in every report, table and chart.
class Format {
public:
    // A moment or a span as a clock: "3:20", "1:05:20", "2d 3:04:05".
    static std::string Time(double seconds);
    // A span in short units, as sessions are written: "45s", "10m", "1h30m", "2d".
    static std::string Duration(double seconds);
    // An amount with groups of thousands ("1,640,250"); small fractions keep two decimals.
    static std::string Money(double amount);
    // A number as the game's money counter shows it ("2K", "1.23M").
    static std::string Short(double amount);
};

}  // namespace tools::balance
