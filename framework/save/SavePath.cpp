/*
 * Builds the saves folder path and checks names before they are joined to it. A name is accepted
 * only when every part passes, so callers get a usable relative path or nothing.
 */
#include "framework/save/SavePath.h"

#include "framework/save/SaveFile.h"

namespace framework::save {

namespace fs = std::filesystem;

fs::path SavePath::SavePathString(const fs::path& persistentDataPath) {
    return fs::path(persistentDataPath.string() + "/Saves");
}

std::optional<fs::path> SavePath::SafeRelativePath(std::string_view name, bool allowEmpty) {
    if (name.empty()) {
        return allowEmpty ? std::optional<fs::path>(fs::path()) : std::nullopt;
    }
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    fs::path path;
    std::string_view rest = name;
    while (true) {
        const size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        // This one test covers several shapes: "/a" has an empty first part, "a//b" an empty
        // middle one and "a/" an empty last one.
        if (part.empty() || part == "." || part == "..") {
            return std::nullopt;
        }
        path /= fs::path(part);
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    // A save called "hero.bak" would be taken for another save's backup and passed over by folder
    // walks.
    if (SaveFile::IsCompanionFile(path)) {
        return std::nullopt;
    }
    return path;
}

}  // namespace framework::save
