#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace depot {

// Finds the authored data root of a run (the folder with build.json): the --assets folder when
// one is given, else the first of these that has a build list: an assets folder beside the
// executable, the assets an install put beside it (share/depot/assets under the install
// prefix), and the assets of the source tree the program was built from. So an installed game
// uses its installed data, and a build runs from any build folder and any working folder.
class AssetSearch {
public:
    // installedAssets is relative to the executable's folder.
    AssetSearch(std::filesystem::path executable, std::filesystem::path installedAssets,
                std::filesystem::path sourceAssets);

    // The search of the running program, as its build was configured.
    static AssetSearch OfThisProgram();

    // The folders looked in when no --assets is given, in order.
    std::vector<std::filesystem::path> Candidates() const;

    // The folder, or nothing with the reason in error.
    std::optional<std::filesystem::path> Find(const std::string& given, std::string& error) const;

private:
    std::filesystem::path _executable;
    std::filesystem::path _installedAssets;
    std::filesystem::path _sourceAssets;
};

}  // namespace depot
