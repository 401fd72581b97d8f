#pragma once

#include <optional>
#include <string>

namespace engine::core {

// Replaces a file's contents so that a crash, a power cut or a full disk leaves either the old
// file or the new one, never a part: the text goes to a temporary file in the same folder, is
// flushed to disk, renamed over the old file, and the folder is flushed. On failure the old
// file is untouched and the reason is returned in error.
bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& error);

// The whole file, or nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace engine::core
