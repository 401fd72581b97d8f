#pragma once

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

namespace framework::save {

// Reads the save files directly inside one folder, one file per step, in the order the file
// system lists them. Backups, temporary and moved-aside files are passed over.
class SaveFolderWalk {
public:
    // One file: the saved object of a readable envelope, or nothing for a file that could not be
    // read or parsed (already logged).
    struct Entry {
        std::optional<nlohmann::ordered_json> save;
    };

    // A walk over nothing.
    SaveFolderWalk() = default;
    explicit SaveFolderWalk(const std::filesystem::path& folder);

    // Advances to the next file that gives an entry; false once the folder is done.
    // Files of another JSON shape, and envelopes without an object, give no entry.
    bool Next(Entry& entry);

private:
    std::filesystem::directory_iterator _iterator;
};

}  // namespace framework::save
