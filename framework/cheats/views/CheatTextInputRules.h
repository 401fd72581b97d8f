#pragma once

#include <string>
#include <string_view>

#include "engine/ui/InputField.h"
#include "framework/cheats/ParameterInfo.h"

namespace framework::cheats::views {

// How a text field takes a parameter, for both text inputs: whole numbers, decimal numbers
// and texts are taken, the first two never empty; any other type makes the field unusable.
struct CheatTextInputRules {
    // Sets the field's content type and text (the default value) for the parameter; false,
    // with the warning prefix followed by the type's name, for a type no field takes.
    static bool Configure(engine::ui::InputField& field, const ParameterInfo& info,
                          bool& canBeEmpty, std::string_view warningPrefix);
    // Whether the text may be passed: the type is supported, the text is not empty unless that
    // is allowed, and it converts to the parameter's type (so "-" or a number too large for it
    // never reaches the method).
    static bool IsValid(const std::string& text, const ParameterInfo& info, bool isTypeSupported,
                        bool canBeEmpty);
};

}  // namespace framework::cheats::views
