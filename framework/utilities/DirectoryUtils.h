#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace framework::utilities {

// Folder copy and clean-up helpers. Only a copy from a missing source throws; every other file
// system failure is logged as a warning and the rest of the work goes on.
class DirectoryUtils {
public:
    // Throws std::runtime_error when `source` is not an existing folder. Existing files are
    // replaced only when `overwrite`; otherwise they are kept.
    static void DirectoryCopy(const std::filesystem::path& source,
                              const std::filesystem::path& destination, bool copySubDirs,
                              bool overwrite);

    // Deletes the files not named in ignoreFilesList (exact names), then removes empty folders,
    // the cleared folder included.
    static void DirectoryClear(const std::filesystem::path& path, bool clearSubDirectories,
                               const std::vector<std::string>& ignoreFilesList);
    // As above; first-level sub-folders named in directoriesIgnoreList are left untouched.
    static void DirectoryClear(const std::filesystem::path& path, bool clearSubDirectories,
                               const std::vector<std::string>& ignoreFilesList,
                               const std::vector<std::string>& directoriesIgnoreList);

    // Removes every folder under startPath, and startPath itself, that holds nothing.
    static void EmptyDirectoryClear(const std::filesystem::path& startPath);
};

}  // namespace framework::utilities
