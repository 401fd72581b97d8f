#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::core {

// Replaces a file's contents so that a crash, a power cut or a full disk leaves either the old
// file or the new one, never a part: the text goes to a temporary file in the same folder, is
// flushed to disk, renamed over the old file, and the folder is flushed. On failure the old
// file is untouched and the reason is returned in error. The temporary file is the path with
// ".tmp" added. beforeReplace, when given, runs once the new text is safely on disk and just
// before it replaces the old file (the save service keeps a backup of the old file there).
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& error,
                         const std::function<void()>& beforeReplace = {});

// The whole of a regular file of at most maxBytes, or nothing. Pipes, devices and folders are
// refused, so a read never blocks, and so is a larger file, before anything of it is read: each
// kind of file states its own limit beside its reader.
std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes);
// The same, saying why in error when it fails ("not a regular file", "larger than 16 MiB ...");
// the message leaves the path to the caller.
bool ReadFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error);

// What a file moved aside gets after its name: "<name>.unreadable-<UTC time>".
inline constexpr std::string_view UnreadableMarker = ".unreadable-";

// Renames a file that cannot be used (a damaged save or preferences file) to its unreadable name
// in the same folder, "-1", "-2", ... added when that is taken, so that nothing replaces it and
// a person can still look at it. The new path, or nothing with error saying why.
std::optional<std::string> MoveFileAside(const std::string& path, std::string& error);

// Makes writes and renames in a folder durable (engine::platform::Storage).
void SyncFolder(const std::string& folder);

// Creates the folder if it is missing and writes, flushes and removes a small file in it; false,
// with the reason in error, when any of that fails (a read-only or full disk, no permission, a
// file in the way).
bool CheckWritableFolder(const std::string& folder, std::string& error);

}  // namespace engine::core
