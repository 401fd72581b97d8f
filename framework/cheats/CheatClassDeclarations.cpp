/*
 * Stops a method of another class from being declared: Method calls the check before storing, so a
 * throw leaves Methods unchanged.
 */
#include "framework/cheats/CheatClassDeclarations.h"

#include <stdexcept>

namespace framework::cheats {

void CheatClassDeclarations::CheckClass(std::type_index type) const {
    if (type != Type) {
        throw std::logic_error("cheat class " + TypeName + " declares a method of " +
                               ioc::TypeName(type));
    }
}

}  // namespace framework::cheats
