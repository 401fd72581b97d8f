/*
 * Wraps a function over a value list as an invocable method. The invoker holds its own copy of the
 * function, so it does not depend on this delegate staying alive.
 */
#include "framework/cheats/MethodDelegate.h"

namespace framework::cheats {

CheatMethodInfo MethodDelegate::MethodProvider() const {
    CheatMethodInfo info;
    info.Parameters.push_back(
        ParameterInfo{"values", CheatParameterType::Unsupported, "list of values", {}});
    info.Invoke = [function = _function](void*, const std::vector<CheatValue>& arguments) {
        // No argument, or a first one holding no list, becomes an empty list.
        const CheatValue::List* values =
            arguments.empty() ? nullptr : arguments.front().Find<CheatValue::List>();
        return function(values != nullptr ? *values : CheatValue::List{});
    };
    return info;
}

}  // namespace framework::cheats
