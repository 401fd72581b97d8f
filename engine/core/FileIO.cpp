/*
 * Reads and replaces whole files through POSIX calls, handing failures back as a result plus a
 * text. WriteFileAtomically creates, writes, flushes and closes a temporary file, then renames it;
 * a failure on the way removes that file again. ReadFile does its checks on the open descriptor,
 * not on the path. Both functions that rename end in SyncFolder, because a rename is a change to
 * the folder and not to the file's own data.
 */
#include "engine/core/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/platform/Storage.h"

namespace engine::core {

namespace {

// Reads errno when called, so callers build the message before close or unlink can overwrite it.
std::string SystemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    // 5 March 2024, 14:07:09 UTC becomes "20240305T140709Z", so names with this stamp sort by
    // time.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// "16 MiB" for whole mebibytes, else bytes.
std::string SizeText(size_t bytes) {
    constexpr size_t MiB = size_t{1} << 20;
    // 16777216 gives "16 MiB", while 1500000 is no whole multiple and gives "1500000 bytes".
    return bytes % MiB == 0 ? std::to_string(bytes / MiB) + " MiB"
                            : std::to_string(bytes) + " bytes";
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& error,
                         const std::function<void()>& beforeReplace) {
    const std::filesystem::path target(path);
    // A bare file name has an empty parent path; its folder is the current one.
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const std::string temporary = path + ".tmp";

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = SystemError("cannot create", temporary);
        return false;
    }
    size_t written = 0;
    while (written < contents.size()) {
        // A write may take fewer bytes than asked: with 10 to write and 4 taken, the next round
        // starts at offset 4 and asks for 6.
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR) {
            // A signal came before any byte was written, so the same piece is tried again.
            continue;
        }
        if (n <= 0) {
            error = SystemError("cannot write", temporary);
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        written += static_cast<size_t>(n);
    }
    // Must come before the rename; otherwise the new name could reach the disk ahead of the
    // contents, and a power cut would leave an empty or partial file.
    if (::fsync(fd) != 0) {
        error = SystemError("cannot flush", temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    // Some file systems report a failed write only here, while the old file is still in place.
    if (::close(fd) != 0) {
        error = SystemError("cannot close", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (beforeReplace) {
        beforeReplace();
    }
    // Within one folder a rename swaps the name in a single step, so readers see either the old
    // file or the new one.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = SystemError("cannot replace", path);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder.string());
    return true;
}

std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes) {
    std::string text;
    std::string error;
    if (!ReadFile(path, maxBytes, text, error)) {
        return std::nullopt;
    }
    return text;
}

bool ReadFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error) {
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before the check
    // below could refuse it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return false;
    }
    const auto tooLarge = [&](uint64_t size) {
        error = "larger than " + SizeText(maxBytes) + " (" + std::to_string(size) + " bytes)";
        ::close(fd);
        return false;
    };
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        return tooLarge(static_cast<uint64_t>(info.st_size));
    }
    // Failures before this point leave the caller's text as it was; a later one can leave part of
    // the file in it.
    text.clear();
    text.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = std::string("cannot read: ") + std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (got == 0) {
            ::close(fd);
            return true;
        }
        // The file may grow while it is read.
        if (text.size() + static_cast<size_t>(got) > maxBytes) {
            // Counts the piece just read but not yet appended, so text never grows past maxBytes.
            return tooLarge(text.size() + static_cast<size_t>(got));
        }
        text.append(buffer, static_cast<size_t>(got));
    }
}

std::optional<std::string> MoveFileAside(const std::string& path, std::string& error) {
    const std::string base = path + std::string(UnreadableMarker) + UtcStamp();
    std::string target = base;
    std::error_code exists;
    // symlink_status does not follow links, so a dangling link also counts as taken; rename would
    // silently replace it.
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(target, exists)); ++n) {
        target = base + "-" + std::to_string(n);
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
        error = std::string("can't move the unreadable file aside: ") + std::strerror(errno);
        return std::nullopt;
    }
    SyncFolder(std::filesystem::path(path).parent_path().string());
    return target;
}

void SyncFolder(const std::string& folder) {
    platform::Storage::Flush(folder);
}

bool CheckWritableFolder(const std::string& folder, std::string& error) {
    std::error_code created;
    // An existing folder is no error, so the error code decides and not the returned bool.
    std::filesystem::create_directories(folder, created);
    if (created) {
        error = "cannot create " + folder + ": " + created.message();
        return false;
    }
    std::string probe = (std::filesystem::path(folder) / ".write-check-XXXXXX").string();
    // mkstemp fills in the X's in place with an unused name, so no existing file is touched and
    // probe then names the file to remove.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        error = SystemError("cannot create a file in", folder);
        return false;
    }
    const bool written = ::write(fd, "x", 1) == 1 && ::fsync(fd) == 0;
    if (!written) {
        error = SystemError("cannot write a file in", folder);
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return written;
}

}  // namespace engine::core
