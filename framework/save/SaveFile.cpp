/*
 * Replaces a save on disk without losing the version it replaces. Replace hands the text to the
 * atomic writer together with a callback, and that callback runs KeepCurrentAsBackup, which either
 * links the current file as the backup or moves a damaged one aside. The static helpers hold no
 * state and work on whatever path they are given, so folder walks and name checks can share them.
 */
#include "framework/save/SaveFile.h"

#include "engine/core/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace framework::save {

namespace fs = std::filesystem;

namespace {

// IsCompanionFile tests for these same suffixes, so a file kept beside a save stays recognisable
// as one.
constexpr std::string_view BackupSuffix = ".bak";
constexpr std::string_view TemporarySuffix = ".tmp";

// Reads errno, so it belongs directly after the call that failed.
std::string ErrnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

SaveFile::SaveFile(fs::path path) : _path(std::move(path)) {}

// += appends plain text, so "hero.json" becomes "hero.json.bak" in the same folder; /= would name
// a child of it.
fs::path SaveFile::WithSuffix(std::string_view suffix) const {
    fs::path path = _path;
    path += suffix;
    return path;
}

fs::path SaveFile::BackupPath() const {
    return WithSuffix(BackupSuffix);
}

bool SaveFile::Replace(std::string_view text, std::string& error) const {
    return engine::core::WriteFileAtomically(_path.string(), text, error,
                                             [this] { KeepCurrentAsBackup(); });
}

void SaveFile::KeepCurrentAsBackup() const {
    std::string text;
    std::string error;
    const bool read = ReadText(_path, text, error);
    std::error_code missing;
    // symlink_status does not follow links, so a dangling link still counts as present and is
    // moved aside below.
    if (!read && !fs::exists(fs::symlink_status(_path, missing))) {
        return;  // no current file: nothing to keep
    }
    // A file that cannot be read (one too large, say) is kept aside rather than replaced.
    nlohmann::ordered_json document;
    if (!read || !engine::core::ParseJson(text, document, error)) {
        if (auto moved = MoveAside(error)) {
            engine::core::Log::Warning("Unreadable save file " + _path.string() + " moved to " +
                                       moved->string());
        }
        return;
    }
    // A hard link keeps the current file in place until the new one is renamed over it.
    const fs::path linkPath = WithSuffix(std::string(BackupSuffix) + std::string(TemporarySuffix));
    ::unlink(linkPath.c_str());
    // link cannot overwrite an existing name, hence the unlink before it and the detour through
    // ".bak.tmp". The rename then swaps the old backup for the new one in one step. A failure here
    // is only logged, because the callback has no result to stop the save with.
    if (::link(_path.c_str(), linkPath.c_str()) != 0 ||
        ::rename(linkPath.c_str(), BackupPath().c_str()) != 0) {
        engine::core::Log::Warning(ErrnoText(("Can't keep a backup of " + _path.string()).c_str()));
        ::unlink(linkPath.c_str());
    }
}

std::optional<fs::path> SaveFile::MoveAside(std::string& error) const {
    std::optional<std::string> moved = engine::core::MoveFileAside(_path.string(), error);
    if (!moved) {
        return std::nullopt;
    }
    return fs::path(*moved);
}

bool SaveFile::ReadText(const fs::path& path, std::string& text, std::string& error) {
    return engine::core::ReadFile(path.string(), MaxBytes, text, error);
}

bool SaveFile::IsReadDenied(const fs::path& path) {
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a pipe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    // Other failures, such as a file that does not exist, are not a denial and give false.
    return errno == EACCES || errno == EPERM;
}

// Looks at the last path component only. The suffixes must end the name, so "hero.bak.json" is not
// a companion, while the unreadable marker may stand anywhere because a time follows it.
bool SaveFile::IsCompanionFile(const fs::path& path) {
    const std::string name = path.filename().string();
    auto endsWith = [&](std::string_view suffix) {
        return name.size() >= suffix.size() &&
               name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    return endsWith(BackupSuffix) || endsWith(TemporarySuffix) ||
           name.find(engine::core::UnreadableMarker) != std::string::npos;
}

}  // namespace framework::save
