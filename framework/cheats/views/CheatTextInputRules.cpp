/*
 * Decides by parameter type what a text field accepts, whether it may be left empty and whether
 * its current text may be passed on. Configure comes first; its return value and canBeEmpty are
 * what the caller later hands to IsValid along with the text.
 */
#include "framework/cheats/views/CheatTextInputRules.h"

#include "engine/core/Log.h"

namespace framework::cheats::views {

bool CheatTextInputRules::Configure(engine::ui::InputField& field, const ParameterInfo& info,
                                    bool& canBeEmpty, std::string_view warningPrefix) {
    // Set before the type is checked, so a field of an unsupported type still shows its default.
    field.SetText(info.DefaultValue.ToText());
    switch (info.ParameterType) {
        case CheatParameterType::Int8:
        case CheatParameterType::Int16:
        case CheatParameterType::Int32:
        case CheatParameterType::Int64:
        case CheatParameterType::UInt8:
        case CheatParameterType::UInt16:
        case CheatParameterType::UInt32:
        case CheatParameterType::UInt64:
            field.SetContentType(engine::ui::ContentType::IntegerNumber);
            canBeEmpty = false;
            return true;
        case CheatParameterType::Single:
        case CheatParameterType::Double:
            field.SetContentType(engine::ui::ContentType::DecimalNumber);
            canBeEmpty = false;
            return true;
        case CheatParameterType::Char:
        case CheatParameterType::String:
            field.SetContentType(engine::ui::ContentType::Standard);
            canBeEmpty = true;
            return true;
        // Named one by one with no default label, so a compiler that checks enum switches can
        // point out a newly added type. On this path canBeEmpty keeps the caller's value.
        case CheatParameterType::Boolean:
        case CheatParameterType::Callback:
        case CheatParameterType::Unsupported:
            break;
    }
    engine::core::Log::Warning(std::string(warningPrefix) + info.TypeName);
    return false;
}

bool CheatTextInputRules::IsValid(const std::string& text, const ParameterInfo& info,
                                  bool isTypeSupported, bool canBeEmpty) {
    if (!isTypeSupported) {
        return false;
    }
    // Settled before any conversion: an empty text is refused for Int32 and accepted for String.
    if (text.empty()) {
        return canBeEmpty;
    }
    // The content type alone does not check the range: "300" is a whole number but exceeds the 255
    // a UInt8 can hold, so it is refused here.
    return CheatValue(text).ConvertsTo(info.ParameterType);
}

}  // namespace framework::cheats::views
