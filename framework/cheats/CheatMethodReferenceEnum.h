#pragma once

#include "framework/cheats/CheatMethodReference.h"
#include "framework/cheats/MethodDelegate.h"

namespace framework::cheats {

// A template method reference instantiated for one value of an enumerator: its method is a
// delegate that puts the value before the given values and executes the template.
class CheatMethodReferenceEnum final : public CheatMethodReference {
public:
    CheatMethodReferenceEnum(const MethodDelegate& delegate, CheatMethod method, CheatGroup group,
                             std::optional<LinkedCheat> link,
                             std::optional<CustomCheatView> customView,
                             std::optional<CheatContext> context, int sortingOrder)
        : CheatMethodReference(delegate.Target(), std::move(method), std::move(group), link,
                               delegate.MethodProvider(), std::move(customView), std::move(context),
                               false, sortingOrder) {}

    // Converts each value to the type of the parameter one further on (the first is the
    // enumerator's value) and hands them, as one list, to the delegate.
    CheatValue Execute(const std::vector<CheatValue>& values = {}) const override;
};

}  // namespace framework::cheats
