#pragma once

#include <stdexcept>
#include <string>

namespace engine::core {

// Unusable authored data (a scene, template, asset or build list). The message is one line that
// names the file and, where there is one, the object and the field, e.g.
//   assets/scenes/Game.json: object "Depot/Bus": component "BusView": field "speed": expected a
//   number
// The main program prints it and exits with status 2.
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::core
