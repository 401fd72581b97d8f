#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/cheats/CheatCallback.h"
#include "framework/cheats/CheatMessageData.h"
#include "framework/cheats/CheatParameterType.h"

namespace framework::cheats {

// A value that cannot become the type a parameter asks for (text that is no number).
class CheatValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value handed to a cheat method or answered by one: nothing, a boolean, a whole or decimal
// number, text, a callback, a message, or a sequence of values (an enumerator's). Numbers, text
// and booleans convert into one another as parameters ask: the text "12" for a whole-number
// parameter gives 12.
class CheatValue {
public:
    using List = std::vector<CheatValue>;
    using Storage = std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string,
                                 CheatCallback, CheatMessageData, List>;

    CheatValue() = default;
    CheatValue(bool value) : _storage(value) {}
    CheatValue(int value) : _storage(int64_t{value}) {}
    CheatValue(int64_t value) : _storage(value) {}
    CheatValue(uint64_t value) : _storage(value) {}
    CheatValue(float value) : _storage(double{value}) {}
    CheatValue(double value) : _storage(value) {}
    CheatValue(std::string value) : _storage(std::move(value)) {}
    CheatValue(const char* value) : _storage(std::string(value)) {}
    CheatValue(CheatCallback value) : _storage(std::move(value)) {}
    CheatValue(CheatMessageData value) : _storage(std::move(value)) {}
    CheatValue(List value) : _storage(std::move(value)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(_storage); }
    const Storage& Get() const { return _storage; }
    template <class T>
    const T* Find() const {
        return std::get_if<T>(&_storage);
    }

    // The value as text: "true"/"false", numbers in their shortest exact form, the text itself;
    // "" for nothing, callbacks, messages (their text) and sequences.
    std::string ToText() const;

    // The value as the parameter type holds it (whole numbers as int64 or uint64, decimals as
    // double, characters as one-character text). Nothing stays nothing. Throws CheatValueError
    // when it cannot (wrong kind, text that is no number, a number out of the type's range).
    CheatValue ConvertTo(CheatParameterType type) const;
    // Whether ConvertTo would succeed.
    bool ConvertsTo(CheatParameterType type) const;

    friend bool operator==(const CheatValue&, const CheatValue&) = default;

private:
    Storage _storage;
};

}  // namespace framework::cheats
