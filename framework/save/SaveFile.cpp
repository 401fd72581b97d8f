#include "framework/save/SaveFile.h"

#include "engine/core/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace framework::save {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view BackupSuffix = ".bak";
constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::string_view UnreadableMarker = ".unreadable-";

std::string ErrnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

SaveFile::SaveFile(fs::path path) : _path(std::move(path)) {}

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
    if (!ReadText(_path, text, error)) {
        return;  // no current file (or none we could read): nothing to keep
    }
    if (!nlohmann::ordered_json::accept(text)) {
        if (auto moved = MoveAside(error)) {
            engine::core::Log::Warning("Unreadable save file " + _path.string() + " moved to " +
                                       moved->string());
        }
        return;
    }
    // A hard link keeps the current file in place until the new one is renamed over it.
    const fs::path linkPath = WithSuffix(std::string(BackupSuffix) + std::string(TemporarySuffix));
    ::unlink(linkPath.c_str());
    if (::link(_path.c_str(), linkPath.c_str()) != 0 ||
        ::rename(linkPath.c_str(), BackupPath().c_str()) != 0) {
        engine::core::Log::Warning(ErrnoText(("Can't keep a backup of " + _path.string()).c_str()));
        ::unlink(linkPath.c_str());
    }
}

std::optional<fs::path> SaveFile::MoveAside(std::string& error) const {
    const fs::path base = WithSuffix(std::string(UnreadableMarker) + UtcStamp());
    fs::path target = base;
    std::error_code exists;
    for (int n = 1; fs::exists(fs::symlink_status(target, exists)); ++n) {
        target = base;
        target += '-';
        target += std::to_string(n);
    }
    if (::rename(_path.c_str(), target.c_str()) != 0) {
        error = ErrnoText("can't move the unreadable file aside");
        return std::nullopt;
    }
    engine::core::SyncFolder(_path.parent_path().string());
    return target;
}

bool SaveFile::ReadText(const fs::path& path, std::string& text, std::string& error) {
    return engine::core::ReadFile(path.string(), text, error);
}

bool SaveFile::IsReadDenied(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

bool SaveFile::IsCompanionFile(const fs::path& path) {
    const std::string name = path.filename().string();
    auto endsWith = [&](std::string_view suffix) {
        return name.size() >= suffix.size() &&
               name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    return endsWith(BackupSuffix) || endsWith(TemporarySuffix) ||
           name.find(UnreadableMarker) != std::string::npos;
}

}  // namespace framework::save
