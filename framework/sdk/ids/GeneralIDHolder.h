#pragma once

#include "framework/sdk/ids/ModuleIDHolder.h"

namespace framework::sdk::ids {

// The application's bundle identifiers and store id, category "GeneralBundleID".
class GeneralIDHolder final : public ModuleIDHolder {
public:
    explicit GeneralIDHolder(const ZorvIDHolder& asset);
};

}  // namespace framework::sdk::ids
