#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/sdk/ids/InternalIDHolder.h"
#include "framework/sdk/ids/ModuleIDHolder.h"
#include "framework/sdk/ids/ZorvIDHolder.h"

namespace framework::sdk::ids {

// The core's identifier provider: it reads the asset "ZorvIDHolder" when it is created and
// keeps one holder per category of every holder class the bundle has. Without the asset every
// identifier reads as empty.
class IDHolderManager : public InternalIDHolder {
public:
    static constexpr std::string_view AssetPath = "ZorvIDHolder";

    std::optional<std::string> GetID(std::string_view category,
                                     std::string_view id) const override;

protected:
    void Awake() override;

private:
    std::shared_ptr<const ZorvIDHolder> asset;
    std::map<std::string, std::unique_ptr<ModuleIDHolder>, std::less<>> moduleIds;
};

}  // namespace framework::sdk::ids
