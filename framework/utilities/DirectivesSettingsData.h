#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/utilities/DirectiveData.h"

namespace framework::utilities {

// Where the editor tooling keeps the build switches, and the switches a new project starts
// with: each optional package's folder with the switch that is defined while it exists.
struct DirectivesSettingsData {
    static constexpr std::string_view BasePath = "Assets/ZorvCore/Resources/Directives";
    static constexpr std::string_view BaseName = "DirectivesHolder.asset";
    static inline const std::string ObjectFullPath =
        std::string(BasePath) + "/" + std::string(BaseName);
    // The list's resource path.
    static constexpr std::string_view ResourcesFullPath = "Directives/DirectivesHolder";
    static inline const std::vector<DirectiveData> DefaultDirectivesList{
        {"Assets/ZorvCore/Tweening", "TWEENING_SAFE_MODE"},
        {"Assets/ZorvCore/WindowsPackage", "WINDOWS_LAYER_SAFE_MODE"},
        {"Assets/ZorvCore/Addressables", "ADDRESSABLES_SAFE_MODE"},
    };
};

}  // namespace framework::utilities
