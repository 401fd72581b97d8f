#pragma once

#include <string_view>

namespace framework::windows {

// Where the windows configuration lives, relative to the resource folder, shared with the
// tooling that writes it. Only FilePath + FileJson is read at run time.
struct WindowsConstPath {
    static constexpr std::string_view FilePath = "WindowsPackage";
    static constexpr std::string_view FileJson = "/windows.json";
    // The module that holds the WindowLayers enumeration, and its source and metadata files.
    static constexpr std::string_view FileLayers = "WindowLayers";
    static constexpr std::string_view FileLayersSource = "WindowsPackage/WindowLayers.h";
    static constexpr std::string_view FileLayersMeta = "WindowsPackage/WindowLayers.json";
};

}  // namespace framework::windows
