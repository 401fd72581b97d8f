/*
 * Bundles a group's declaration with the methods registered under it and the context they belong
 * to. All of it is handed over at construction and only read afterwards.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/cheats/CheatContext.h"
#include "framework/cheats/CheatGroup.h"
#include "framework/cheats/CheatMethodReference.h"

namespace framework::cheats {

// One group of a registered class (a section of its page): the group's declaration and its
// method references in display order.
class CheatGroupReference {
public:
    CheatGroupReference(CheatGroup group, std::vector<std::shared_ptr<CheatMethodReference>> cheats,
                        std::optional<framework::cheats::CheatContext> context)
        : _group(std::move(group)),
          _cheatReferences(std::move(cheats)),
          _cheatContext(std::move(context)) {}

    const CheatGroup& Group() const { return _group; }
    const std::string& Id() const { return _group.Id; }
    const std::string& Name() const { return _group.Name; }
    // The order is the one the constructor was given: nothing here sorts, so the caller must pass
    // the list already ordered.
    const std::vector<std::shared_ptr<CheatMethodReference>>& CheatReferences() const {
        return _cheatReferences;
    }
    // This accessor hides the type of the same name inside the class, so the type is written with
    // its full namespace here.
    const std::optional<framework::cheats::CheatContext>& CheatContext() const {
        return _cheatContext;
    }

private:
    CheatGroup _group;
    std::vector<std::shared_ptr<CheatMethodReference>> _cheatReferences;
    std::optional<framework::cheats::CheatContext> _cheatContext;
};

}  // namespace framework::cheats
