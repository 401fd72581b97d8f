/*
 * Copies, clears and prunes folder trees, using the error-code forms of the file system calls so
 * that one bad entry doesn't stop the rest. Each operation first takes a listing of a folder
 * through ListEntries and then works from that list, so files added or deleted meanwhile don't
 * disturb a running iteration. Clearing has two passes: ClearFiles deletes files, then
 * EmptyDirectoryClear removes the folders left with nothing in them.
 */
#include "framework/utilities/DirectoryUtils.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"

namespace framework::utilities {

namespace fs = std::filesystem;

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void Warn(std::string_view what, const fs::path& path, const std::error_code& error) {
    engine::core::Log::Warning(std::string(what) + " " + path.string() + ": " + error.message());
}

// The folder's entries, split into files and sub-folders (symbolic links count as files, so a
// link to a folder is removed as a link and its target is never walked).
void ListEntries(const fs::path& folder, std::vector<fs::path>& files,
                 std::vector<fs::path>& folders) {
    // An iteration error ends the loop, but entries collected before it stay in the lists and are
    // still processed by the caller.
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // The type query has its own error code, so one entry that can't be examined doesn't end
        // the listing; it is put among the files.
        std::error_code kindError;
        if (it->is_directory(kindError) && !it->is_symlink(kindError)) {
            folders.push_back(it->path());
        } else {
            files.push_back(it->path());
        }
    }
    if (error) {
        Warn("Can't list", folder, error);
    }
}

// A folder that can't be examined counts as not empty, which keeps EmptyDirectoryClear from trying
// to delete it.
bool IsEmptyFolder(const fs::path& folder) {
    std::error_code error;
    return fs::is_empty(folder, error) && !error;
}

void ClearFiles(const fs::path& path, bool clearSubDirectories,
                const std::vector<std::string>& ignoreFilesList,
                const std::vector<std::string>* directoriesIgnoreList) {
    std::error_code error;
    if (!fs::is_directory(path, error)) {
        return;
    }
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    ListEntries(path, files, folders);
    for (const fs::path& file : files) {
        // remove also returns false when the file is already gone; that leaves the error clear, so
        // only real failures are warned about.
        if (!Contains(ignoreFilesList, file.filename().string()) && !fs::remove(file, error) &&
            error) {
            Warn("Can't delete", file, error);
        }
    }
    if (!clearSubDirectories) {
        return;
    }
    for (const fs::path& folder : folders) {
        if (directoriesIgnoreList == nullptr ||
            !Contains(*directoriesIgnoreList, folder.filename().string())) {
            // The file ignore list applies at every depth, but the folder list is replaced by null
            // here. With "Keep" in it, this pass skips path/Keep yet still clears the files in
            // path/A/Keep.
            ClearFiles(folder, true, ignoreFilesList, nullptr);
        }
    }
}

}  // namespace

void DirectoryUtils::DirectoryCopy(const fs::path& source, const fs::path& destination,
                                   bool copySubDirs, bool overwrite) {
    std::error_code error;
    if (!fs::is_directory(source, error)) {
        throw std::runtime_error("Source directory does not exist or could not be found: " +
                                 source.string());
    }
    // An existing destination is no error here. When the folder can't be made, its whole subtree
    // is skipped, because nothing below it could be placed.
    fs::create_directories(destination, error);
    if (error) {
        Warn("Can't create", destination, error);
        return;
    }
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    ListEntries(source, files, folders);
    // With skip_existing, a target that is already there leaves the error clear, so keeping it
    // logs no warning.
    const auto options =
        overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing;
    for (const fs::path& file : files) {
        const fs::path target = destination / file.filename();
        fs::copy_file(file, target, options, error);
        if (error) {
            Warn("Can't copy to", target, error);
        }
    }
    if (copySubDirs) {
        for (const fs::path& folder : folders) {
            DirectoryCopy(folder, destination / folder.filename(), true, overwrite);
        }
    }
}

// The order matters: folders become empty only once their files are deleted. Empty sub-folders are
// removed at any depth even when clearSubDirectories is false.
void DirectoryUtils::DirectoryClear(const fs::path& path, bool clearSubDirectories,
                                    const std::vector<std::string>& ignoreFilesList) {
    ClearFiles(path, clearSubDirectories, ignoreFilesList, nullptr);
    EmptyDirectoryClear(path);
}

void DirectoryUtils::DirectoryClear(const fs::path& path, bool clearSubDirectories,
                                    const std::vector<std::string>& ignoreFilesList,
                                    const std::vector<std::string>& directoriesIgnoreList) {
    ClearFiles(path, clearSubDirectories, ignoreFilesList, &directoriesIgnoreList);
    EmptyDirectoryClear(path);
}

void DirectoryUtils::EmptyDirectoryClear(const fs::path& startPath) {
    std::error_code error;
    if (startPath.empty() || !fs::is_directory(startPath, error)) {
        return;
    }
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    ListEntries(startPath, files, folders);
    // Children go first, so a chain of empty folders collapses in one call: for a/b/c, removing c
    // empties b, and removing b empties a.
    for (const fs::path& folder : folders) {
        EmptyDirectoryClear(folder);
    }
    if (IsEmptyFolder(startPath) && !fs::remove(startPath, error) && error) {
        Warn("Can't delete", startPath, error);
    }
}

}  // namespace framework::utilities
