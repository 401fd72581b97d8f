#pragma once

#include <vector>

#include "engine/core/Runtime.h"
#include "framework/cheats/CheatClassDeclarations.h"

namespace framework::cheats {

// Every cheat class of the program with its declarations, in the order the layers added them
// (the framework's first), which is the order the service finds them in.
class CheatRegistry final : public engine::core::RuntimeSystem {
public:
    // The runtime's registry, added on first use.
    static CheatRegistry& Of(engine::core::Runtime& runtime);

    void Add(CheatClassDeclarations declarations) { _classes.push_back(std::move(declarations)); }
    const std::vector<CheatClassDeclarations>& Classes() const { return _classes; }

private:
    std::vector<CheatClassDeclarations> _classes;
};

}  // namespace framework::cheats
