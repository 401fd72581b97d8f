/*
 * Picks the assets folder by probing for build.json: Find accepts or refuses a given folder, and
 * only without one does it walk Candidates in order and return the first match.
 */
#include "main/AssetSearch.h"

#include <system_error>
#include <utility>

namespace depot {

namespace fs = std::filesystem;

namespace {

bool HasBuildList(const fs::path& folder) {
    // The error_code overload reports failure instead of throwing, so a missing or unreadable
    // folder counts as having no list.
    std::error_code ignored;
    return fs::is_regular_file(folder / "build.json", ignored);
}

}  // namespace

AssetSearch::AssetSearch(fs::path executable, fs::path installedAssets, fs::path sourceAssets)
    : _executable(std::move(executable)),
      _installedAssets(std::move(installedAssets)),
      _sourceAssets(std::move(sourceAssets)) {}

AssetSearch AssetSearch::OfThisProgram() {
    std::error_code ignored;
    return AssetSearch(fs::read_symlink("/proc/self/exe", ignored), DEPOT_INSTALLED_ASSETS,
                       DEPOT_SOURCE_ASSETS);
}

std::vector<fs::path> AssetSearch::Candidates() const {
    const fs::path folder = _executable.parent_path();
    std::error_code ignored;
    // weakly_canonical resolves ".." even where the end of the path does not exist: /opt/bin with
    // ../share/x becomes /opt/share/x.
    return {fs::weakly_canonical(folder / "assets", ignored),
            fs::weakly_canonical(folder / _installedAssets, ignored), _sourceAssets};
}

std::optional<fs::path> AssetSearch::Find(const std::string& given, std::string& error) const {
    if (!given.empty()) {
        // A wrong --assets is an error, not a reason to fall back to the candidates.
        if (!HasBuildList(given)) {
            error = "--assets: no build.json in " + given;
            return std::nullopt;
        }
        return fs::path(given);
    }
    std::string looked;
    for (const fs::path& candidate : Candidates()) {
        if (HasBuildList(candidate)) {
            return candidate;
        }
        looked += (looked.empty() ? "" : ", ") + candidate.string();
    }
    error = "cannot find the assets folder (no build.json in " + looked +
            "); give it with --assets DIR";
    return std::nullopt;
}

}  // namespace depot
