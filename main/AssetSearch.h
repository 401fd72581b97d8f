#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace depot {

// Finds the authored data root of a run (the folder with build.json): the --assets folder when
// one is given, else beside the executable, in an install's share folder, or in a folder above
// it (the source tree of a build tree).
class AssetSearch {
public:
    explicit AssetSearch(std::filesystem::path executable);

    // The folder, or nothing with the reason in error.
    std::optional<std::filesystem::path> Find(const std::string& given, std::string& error) const;

    // The running program's own path.
    static std::filesystem::path RunningExecutable();

private:
    std::filesystem::path _executable;
};

}  // namespace depot
