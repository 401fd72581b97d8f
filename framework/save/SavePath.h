#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace framework::save {

// Where saves live, and which names may be used inside that folder.
class SavePath {
public:
    // SavePathString: the persistent-data folder followed by "/Saves".
    static std::filesystem::path SavePathString(const std::filesystem::path& persistentDataPath);

    // A relative path made of plain names separated by "/" (so sub-folders work), or nothing
    // for names that are empty, absolute, hold "." or ".." parts, empty parts, a backslash or a
    // NUL, or end like the files kept beside a save.
    static std::optional<std::filesystem::path> SafeRelativePath(std::string_view name,
                                                                 bool allowEmpty);
};

}  // namespace framework::save
