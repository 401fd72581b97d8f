/*
 * Invokes the delegate with exactly one argument, a list that is empty when no values are given.
 */
#include "framework/cheats/CheatMethodReferenceEnum.h"

namespace framework::cheats {

CheatValue CheatMethodReferenceEnum::Execute(const std::vector<CheatValue>& values) const {
    return MethodInfo().Invoke(_classInstance.get(), {CheatValue(Convert(values, 1))});
}

}  // namespace framework::cheats
