#include "main/AssetSearch.h"

#include <system_error>
#include <utility>

namespace depot {

namespace fs = std::filesystem;

namespace {

bool HasBuildList(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_regular_file(folder / "build.json", ignored);
}

}  // namespace

AssetSearch::AssetSearch(fs::path executable) : _executable(std::move(executable)) {}

std::optional<fs::path> AssetSearch::Find(const std::string& given, std::string& error) const {
    if (!given.empty()) {
        if (!HasBuildList(given)) {
            error = "--assets: no build.json in " + given;
            return std::nullopt;
        }
        return fs::path(given);
    }
    std::error_code ignored;
    const fs::path folder = _executable.parent_path();
    for (const fs::path& candidate :
         {folder / "assets", folder / ".." / "share" / "depot" / "assets"}) {
        if (HasBuildList(candidate)) {
            return fs::weakly_canonical(candidate, ignored);
        }
    }
    for (fs::path at = folder; !at.empty() && at != at.root_path(); at = at.parent_path()) {
        if (HasBuildList(at / "assets")) {
            return at / "assets";
        }
    }
    error = "cannot find the assets folder; give it with --assets DIR";
    return std::nullopt;
}

fs::path AssetSearch::RunningExecutable() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored);
}

}  // namespace depot
