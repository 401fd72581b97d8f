#include "framework/save/SaveFile.h"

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

// Owns a file descriptor for the length of one operation.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _fd; }
    bool Close() {
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A rename is durable only once its folder is flushed.
void SyncFolder(const fs::path& folder) {
    Descriptor fd(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) {
        ::fsync(fd.Get());
    }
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
    const fs::path temporary = WithSuffix(TemporarySuffix);
    {
        Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.Get() < 0) {
            error = ErrnoText("can't create the temporary file");
            return false;
        }
        if (!WriteAll(fd.Get(), text) || ::fsync(fd.Get()) != 0) {
            error = ErrnoText("can't write the temporary file");
            ::unlink(temporary.c_str());
            return false;
        }
        if (!fd.Close()) {
            error = ErrnoText("can't close the temporary file");
            ::unlink(temporary.c_str());
            return false;
        }
    }
    KeepCurrentAsBackup();
    if (::rename(temporary.c_str(), _path.c_str()) != 0) {
        error = ErrnoText("can't replace the save file");
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(_path.parent_path());
    return true;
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
    SyncFolder(_path.parent_path());
    return target;
}

bool SaveFile::ReadText(const fs::path& path, std::string& text, std::string& error) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        error = ErrnoText("can't open");
        return false;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return false;
    }
    text.clear();
    text.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = ErrnoText("can't read");
            return false;
        }
        if (got == 0) {
            return true;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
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
