/*
 * Keeps one file per key in the save folder and guards what is already there. A save passes the
 * permission check, the refused keys and the path check before it is wrapped in an envelope and
 * handed to SaveFile. A load tries the main file, then the backup, and moves aside what it cannot
 * use. Loading feeds later saves through two maps: _saveVersions gives the next counter, and
 * _refusedKeys blocks keys whose file must stay. Both go by key alone, without the extension.
 * Initialize must run before the first save for envelopes to carry the running build.
 */
#include "framework/save/LocalStorageSaveService.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/FileIO.h"
#include "engine/core/Log.h"
#include "engine/core/TextAsset.h"
#include "framework/save/LocalSaveData.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SavePath.h"

namespace framework::save {

namespace fs = std::filesystem;
using engine::core::Log;

namespace {

// A text resource often ends with a line break, which the whole-text number check in Initialize
// would otherwise reject.
std::string_view TrimSpace(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

LocalStorageSaveService::LocalStorageSaveService(
    const fs::path& persistentDataPath, std::shared_ptr<engine::core::Application> application)
    : _application(std::move(application)), _path(SavePath::SavePathString(persistentDataPath)) {}

LocalStorageSaveService::~LocalStorageSaveService() {
    // The callbacks hold a plain pointer to this service, so they must be gone before it is.
    if (EventsProvider) {
        EventsProvider->RemoveApplicationFocusEventListener(_focusListener);
        EventsProvider->RemoveApplicationPauseEventListener(_pauseListener);
    }
}

// The path is settled first because Initialize creates that folder. An injected application
// replaces a path given to the constructor. Subscribing comes last, so a focus or pause event
// finds the build stamp and folder already set up.
void LocalStorageSaveService::PostConstruct() {
    if (_application) {
        _path = SavePath::SavePathString(_application->PersistentDataPath());
    }
    std::string buildNumber;
    if (_resources) {
        if (auto text = _resources->Load<engine::core::TextAsset>("BuildPipeline/buildNumber")) {
            buildNumber = text->Text();
        }
    }
    // Without the text resource the build number is empty, which Initialize reports as an error
    // and stamps as 0.
    Initialize(_application ? _application->Version() : std::string_view{}, buildNumber);
    if (EventsProvider) {
        _focusListener = EventsProvider->AddApplicationFocusEventListener(
            [this](bool hasFocus) { OnApplicationFocus(hasFocus); });
        _pauseListener = EventsProvider->AddApplicationPauseEventListener(
            [this](bool paused) { OnApplicationPause(paused); });
    }
}

bool LocalStorageSaveService::Initialize(std::string_view applicationVersion,
                                         std::string_view buildNumberText) {
    bool ok = true;
    int buildNumber = 0;
    const std::string_view digits = TrimSpace(buildNumberText);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), buildNumber);
    // from_chars stops at the first character that is not a digit, so "12a" parses as 12 with end
    // before the "a"; comparing end refuses such text.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        Log::Error("Build number \"" + std::string(buildNumberText) +
                   "\" (BuildPipeline/buildNumber) is not a decimal integer");
        // Text such as "12a" has already put 12 here, so the value is reset.
        buildNumber = 0;
        ok = false;
    }
    std::optional<VersionNumber> version = VersionNumber::Parse(applicationVersion);
    if (!version) {
        Log::Error("Application version \"" + std::string(applicationVersion) +
                   "\" is not a dotted version number");
        ok = false;
    }
    _currentBuildVersionData =
        save::BuildVersionData(version.value_or(VersionNumber()), buildNumber);
    std::error_code folderError;
    // A folder that already exists is not an error. A failure here is only reported, and SaveJson
    // tries to create the folder again.
    fs::create_directories(_path, folderError);
    if (folderError) {
        Log::Error("Can't create the save folder " + _path.string() + ": " + folderError.message());
        ok = false;
    }
    return ok;
}

void LocalStorageSaveService::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        SaveAll(false);
    }
}

void LocalStorageSaveService::OnApplicationPause(bool paused) {
    if (paused) {
        SaveAll(false);
    }
}

ISaveService::ListenerId LocalStorageSaveService::AddOnSaveAllListener(
    std::function<void()> listener) {
    return _onSaveAll.Add(std::move(listener));
}

void LocalStorageSaveService::RemoveOnSaveAllListener(ListenerId id) {
    _onSaveAll.Remove(id);
}

// Writes nothing itself: each listener is expected to call Save for its own data, which comes back
// through SaveJson.
void LocalStorageSaveService::SaveAll(bool forceSave) {
    // Set before the listeners run, because SaveJson reads it to let their writes through while
    // saving is blocked. The early return below happens only when it is false, so it leaves no
    // force behind.
    _forceSave = forceSave;
    if (!_isSaveAllowed && !forceSave) {
        Log::Warning("Save isn't allowed");
        return;
    }
    _onSaveAll.Invoke();
    _forceSave = false;
}

std::optional<fs::path> LocalStorageSaveService::FilePath(std::string_view key,
                                                          std::string_view extension) const {
    const std::string name = std::string(key) + std::string(extension);
    std::optional<fs::path> relative = SavePath::SafeRelativePath(name, false);
    if (!relative) {
        Log::Error("Save key \"" + name +
                   "\" refused: a key is one or more plain names separated by \"/\" inside the "
                   "save folder");
        return std::nullopt;
    }
    return _path / *relative;
}

void LocalStorageSaveService::SaveJson(Json data, std::string_view key, bool,
                                       std::string_view extension) {
    if (!_isSaveAllowed && !_forceSave) {
        Log::Warning("Save isn't allowed");
        return;
    }
    // Checked after the permission test but regardless of force: a forced save must not replace a
    // protected file either.
    if (const auto refused = _refusedKeys.find(key); refused != _refusedKeys.end()) {
        Log::Error("Save " + std::string(key) + " refused: " + refused->second);
        Unsaved(key, refused->second);
        return;
    }
    const std::optional<fs::path> path = FilePath(key, extension);
    if (!path) {
        Unsaved(key, "the key is not a name inside the save folder");
        return;
    }
    const auto known = _saveVersions.find(key);
    LocalSaveData envelope;
    envelope.BuildVersionData = _currentBuildVersionData;
    // A key whose loaded envelope held 4 is written with 5, and a key with no loaded envelope with
    // 0. Writing does not change the map, so repeated saves with no load between them carry the
    // same number.
    envelope.SaveVersion = known == _saveVersions.end() ? 0 : known->second + 1;
    envelope.Save = std::move(data);
    std::string text;
    try {
        // The text is built completely before the disk is touched, so an object that cannot be
        // written as JSON, such as one with invalid UTF-8, leaves the existing file alone.
        text = envelope.ToText();
    } catch (const std::exception& failure) {
        Log::Error("Can't write save " + std::string(key) + ": " + failure.what());
        Unsaved(key, failure.what());
        return;
    }
    std::error_code folderError;
    // Asked before the write, since it decides what the failure message says about an earlier
    // save. The link itself is examined, so a link with no target counts as present.
    const bool hadSave = fs::exists(fs::symlink_status(*path, folderError));
    // Keys may contain "/", so "a/b" needs the sub-folder "a". This call also overwrites
    // folderError, so the test below sees only its own outcome.
    fs::create_directories(path->parent_path(), folderError);
    std::string error = folderError ? "can't create the folder: " + folderError.message() : "";
    // When the folder could not be made, Replace is not tried and error keeps the folder message.
    if (!folderError && SaveFile(*path).Replace(text, error)) {
        Log::Info("Saved: " + std::string(key));
        if (_application != nullptr) {
            _application->SetSaved(std::string(key));
        }
        if (_trace != nullptr) {
            _trace->Emit("save-written", {{"key", std::string(key)}});
        }
        return;
    }
    // The next save point tries again.
    Log::Error("Can't write save file " + path->string() + " (" + error + "); " +
               (hadSave ? "the previous save is kept" : "there is no earlier save"));
    Unsaved(key, error);
}

void LocalStorageSaveService::Unsaved(std::string_view key, const std::string& reason) {
    if (_application != nullptr) {
        _application->SetUnsaved(std::string(key), reason);
    }
}

// Every failed path ends at the one error line at the bottom, with the cause in error. The file is
// not moved or changed here; LoadJson decides what happens to it.
bool LocalStorageSaveService::LoadFile(const fs::path& path, std::string_view key,
                                       const ObjectReaders& read,
                                       std::optional<LocalSaveVersionData>& versionData) {
    std::string text;
    std::string error;
    LocalSaveData envelope;
    Json document;
    if (SaveFile::ReadText(path, text, error)) {
        switch (LocalSaveData::FromText(text, envelope, document, error)) {
            case LocalSaveData::ReadStatus::Envelope:
                // A record that does not convert is as unusable as a damaged file: loading it
                // as nothing would start a new game over it.
                if (!read.envelopeSave(envelope.Save)) {
                    error = "the saved object is not the record asked for";
                    break;
                }
                // Recorded only once the object has converted, so an unusable file does not affect
                // later counters. After a load from the backup, counting goes on from the backup's
                // number.
                _saveVersions.insert_or_assign(std::string(key),
                                               SaveCounter(path, envelope.SaveVersion));
                // Takes the counter from the map to report the clamped value instead of the raw
                // one.
                versionData.emplace(_currentBuildVersionData, envelope.BuildVersionData,
                                    _saveVersions.find(key)->second);
                Log::Info("Local save loaded: " + std::string(key));
                return true;
            case LocalSaveData::ReadStatus::NotEnvelope:
                // Converting a bare document throws when its shape does not fit the type asked
                // for; caught here, it counts as an unusable file and the backup still gets its
                // turn.
                try {
                    if (read.bareObject(document)) {
                        // A bare object has no build data or counter: versionData stays empty, so
                        // the caller's version callback is not run, and _saveVersions is
                        // unchanged.
                        return true;
                    }
                    error = "the file holds no object";
                } catch (const std::exception& failure) {
                    error = failure.what();
                }
                break;
            case LocalSaveData::ReadStatus::Unreadable:
                break;
        }
    }
    Log::Error("Can't parse save data: " + path.string() + ". Error " + error);
    return false;
}

int LocalStorageSaveService::SaveCounter(const fs::path& path, int saveVersion) {
    // The next save writes one more, which must still be an int.
    constexpr int highest = std::numeric_limits<int>::max() - 1;
    // For example -3 becomes 0, and 2147483647 becomes 2147483646, so that the next save writes
    // 2147483647 without overflowing.
    const int counter = std::clamp(saveVersion, 0, highest);
    if (counter != saveVersion) {
        Log::Warning("Save file " + path.string() + " holds SaveVersion " +
                     std::to_string(saveVersion) + "; counted as " + std::to_string(counter));
    }
    return counter;
}

void LocalStorageSaveService::RefuseDenied(const fs::path& path, std::string_view key) {
    const std::string reason = "the save file " + path.string() +
                               " cannot be opened: permission denied (it is left as it is; "
                               "give the game access to it)";
    Log::Error("Can't load save " + std::string(key) + ": " + reason);
    // Recorded before the application is told, so a save made from that call onwards is already
    // refused.
    _refusedKeys.insert_or_assign(std::string(key), reason);
    if (_application != nullptr) {
        _application->QuitWithError(reason);
    }
}

void LocalStorageSaveService::SetAside(const fs::path& path, std::string_view key) {
    std::string moveError;
    // Once the file is moved, the key stays open for saving and a new save takes the free name.
    if (auto moved = SaveFile(path).MoveAside(moveError)) {
        Log::Warning("Unreadable save file " + path.string() + " moved to " + moved->string());
        return;
    }
    // Saving over it would lose it: this run saves nothing under the key.
    Log::Error("Unreadable save file " + path.string() + " could not be moved aside: " + moveError);
    _refusedKeys.insert_or_assign(std::string(key),
                                  "the unreadable file " + path.string() + " is still in place");
}

// Gives true from the first file that converts, main before backup. A false result covers a bad
// key, no file, a denied file and unusable files alike; the log tells them apart.
bool LocalStorageSaveService::LoadJson(std::string_view key, bool, std::string_view extension,
                                       const ObjectReaders& read,
                                       std::optional<LocalSaveVersionData>& versionData) {
    const std::optional<fs::path> path = FilePath(key, extension);
    if (!path) {
        return false;
    }
    const SaveFile file(*path);
    std::error_code error;
    const bool hasMain = fs::exists(fs::symlink_status(*path, error));
    const bool hasBackup = fs::exists(fs::symlink_status(file.BackupPath(), error));
    // A backup alone is enough to go on, so a missing main file does not lose the save.
    if (!hasMain && !hasBackup) {
        Log::Info("File doesn't exists: " + path->string());
        return false;
    }
    // Both files are checked before either is read. A denied file may be perfectly good, and
    // LoadFile would report it like a damaged one, after which SetAside would try to move it.
    for (const fs::path& denied : {*path, file.BackupPath()}) {
        if (SaveFile::IsReadDenied(denied)) {
            RefuseDenied(denied, key);
            return false;
        }
    }
    // Every unreadable file is set aside before a later save could replace it: a new game that
    // follows a failed load then neither overwrites the main file nor becomes its backup.
    if (hasMain) {
        if (LoadFile(*path, key, read, versionData)) {
            return true;
        }
        SetAside(*path, key);
    }
    if (!hasBackup) {
        return false;
    }
    // If the main file could not be moved aside, the backup is still loaded, but the key stays
    // refused and this run cannot save over the main file.
    Log::Warning("Loading the backup of " + path->string());
    if (LoadFile(file.BackupPath(), key, read, versionData)) {
        return true;
    }
    SetAside(file.BackupPath(), key);
    return false;
}

// A refused name and a missing folder both give an empty walk, so LoadAll yields no objects; only
// the refused name is logged as an error.
SaveFolderWalk LocalStorageSaveService::WalkFolder(std::string_view folderPath, bool) {
    const std::optional<fs::path> relative = SavePath::SafeRelativePath(folderPath, true);
    if (!relative) {
        Log::Error("Save folder \"" + std::string(folderPath) +
                   "\" refused: it must be plain names separated by \"/\" inside the save folder");
        return SaveFolderWalk();
    }
    // An empty name means the save folder itself; joining an empty path would only add a trailing
    // separator.
    const fs::path folder = relative->empty() ? _path : _path / *relative;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return SaveFolderWalk();
    }
    return SaveFolderWalk(folder);
}

void LocalStorageSaveService::DeleteSave(std::string_view key, std::string_view extension) {
    const std::optional<fs::path> path = FilePath(key, extension);
    if (!path) {
        return;
    }
    std::error_code error;
    // The backup goes too, or the deleted save would come back on the next load.
    fs::remove(SaveFile(*path).BackupPath(), error);
    if (!fs::exists(fs::symlink_status(*path, error))) {
        return;
    }
    // remove gives false when it fails, and error then holds the reason for the log line.
    if (fs::remove(*path, error)) {
        Log::Info("Save file " + path->string() + " deleted");
    } else {
        Log::Error("Can't delete save file " + path->string() + ": " + error.message());
    }
    // A deletion lasts like a write (in a browser it reaches the page's storage).
    engine::core::SyncFolder(path->parent_path().string());
}

void LocalStorageSaveService::DeleteAllSaves() {
    std::error_code error;
    // On a fresh install the folder may not exist yet; creating it lets the listing below succeed
    // with no entries.
    fs::create_directories(_path, error);
    // The entries are collected first, because deleting from a folder while iterating over it
    // leaves open what the iterator returns next.
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(_path, error), end; !error && it != end; it.increment(error)) {
        entries.push_back(*it);
    }
    for (const fs::directory_entry& entry : entries) {
        std::error_code kindError;
        const std::string fullPath = fs::absolute(entry.path(), kindError).string();
        // is_directory follows links, so a link to a folder needs the second test; it then goes to
        // the plain remove, which deletes the link and not its target.
        if (entry.is_directory(kindError) && !entry.is_symlink(kindError)) {
            fs::remove_all(entry.path(), error);
            Log::Info("Save directory " + fullPath + " deleted with files.");
        } else {
            fs::remove(entry.path(), error);
            Log::Info("Save file " + fullPath + " deleted");
        }
        // error is set anew by each removal, so one entry that cannot be deleted is logged and the
        // loop goes on to the rest.
        if (error) {
            Log::Error("Can't delete " + fullPath + ": " + error.message());
        }
    }
    Log::Info("All Saves deleted");
    engine::core::SyncFolder(_path.string());
}

}  // namespace framework::save
