#pragma once

#include "framework/sdk/ids/ModuleIDHolder.h"

namespace framework::sdk::ids {

// The attribution service's API key, category "TenjinSDK", identifier "API Key".
class TenjinIDHolder final : public ModuleIDHolder {
public:
    explicit TenjinIDHolder(const ZorvIDHolder& asset);
};

}  // namespace framework::sdk::ids
