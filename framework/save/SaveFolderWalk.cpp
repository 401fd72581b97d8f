/*
 * Turns a folder listing into a stream of saved objects. The constructor opens the listing, and
 * each Next reads and parses files until one gives an entry, leaving the iterator on the file
 * after it. The end iterator marks both a finished walk and a folder that could not be opened.
 */
#include "framework/save/SaveFolderWalk.h"

#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "framework/save/LocalSaveData.h"
#include "framework/save/SaveFile.h"

namespace framework::save {

namespace fs = std::filesystem;

// The error_code overload keeps a missing folder from throwing; the walk is then simply empty.
SaveFolderWalk::SaveFolderWalk(const fs::path& folder) {
    std::error_code error;
    _iterator = fs::directory_iterator(folder, error);
    if (error) {
        _iterator = fs::directory_iterator();
    }
}

bool SaveFolderWalk::Next(Entry& entry) {
    std::error_code error;
    for (; _iterator != fs::directory_iterator(); _iterator.increment(error)) {
        if (error) {
            break;
        }
        // A copy, because the path is still needed for the log after the iterator has moved on.
        const fs::path path = _iterator->path();
        std::error_code kindError;
        if (_iterator->is_directory(kindError) || SaveFile::IsCompanionFile(path)) {
            continue;
        }
        std::string text;
        std::string failure;
        LocalSaveData envelope;
        nlohmann::ordered_json document;
        const bool read = SaveFile::ReadText(path, text, failure);
        const auto status = read ? LocalSaveData::FromText(text, envelope, document, failure)
                                 : LocalSaveData::ReadStatus::Unreadable;
        if (status == LocalSaveData::ReadStatus::NotEnvelope ||
            (status == LocalSaveData::ReadStatus::Envelope && envelope.Save.is_null())) {
            continue;
        }
        // Returning skips the loop's own increment, so without this step the next call would read
        // the same file again.
        _iterator.increment(error);
        if (status == LocalSaveData::ReadStatus::Unreadable) {
            engine::core::Log::Error("Couldn't load and parse: " + path.string());
            // Callers may reuse one Entry, so the object from an earlier file has to be cleared.
            entry.save.reset();
        } else {
            entry.save = std::move(envelope.Save);
        }
        return true;
    }
    _iterator = fs::directory_iterator();
    return false;
}

}  // namespace framework::save
