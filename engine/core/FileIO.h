#pragma once

#include <cstddef>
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

// The whole of a regular file, or nothing if it cannot be read. Pipes, devices and folders
// are refused, so a read never blocks.
std::optional<std::string> ReadFile(const std::string& path);
// The same, saying why in error when it fails.
bool ReadFile(const std::string& path, std::string& text, std::string& error);
// The same, refusing a file of more than maxBytes without reading past them, so a file made
// huge by accident or on purpose costs no memory.
bool ReadFile(const std::string& path, std::string& text, std::string& error, size_t maxBytes);

// Makes renames in a folder durable.
void SyncFolder(const std::string& folder);

// Creates the folder if it is missing and writes, flushes and removes a small file in it; false,
// with the reason in error, when any of that fails (a read-only or full disk, no permission, a
// file in the way).
bool CheckWritableFolder(const std::string& folder, std::string& error);

}  // namespace engine::core
