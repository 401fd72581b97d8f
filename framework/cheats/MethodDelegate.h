#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/cheats/CheatMethodInfo.h"
#include "framework/cheats/CheatMethodTypes.h"
#include "framework/cheats/CheatValue.h"

namespace framework::cheats {

// A function taking a list of values and answering a value, with the method type it stands for
// and the object it is bound to, made into an invocable method (of one parameter, the list):
// how the service turns an enumerator's value into a method reference.
class MethodDelegate {
public:
    using Function = std::function<CheatValue(const CheatValue::List& values)>;

    MethodDelegate(Function function, CheatMethodTypes methodType, std::shared_ptr<void> target)
        : _function(std::move(function)), _methodType(methodType), _target(std::move(target)) {}

    CheatMethodTypes CheatMethodType() const { return _methodType; }
    const std::shared_ptr<void>& Target() const { return _target; }
    CheatMethodInfo MethodProvider() const;

private:
    Function _function;
    CheatMethodTypes _methodType;
    std::shared_ptr<void> _target;
};

}  // namespace framework::cheats
