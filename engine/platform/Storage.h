#pragma once

#include <string>

namespace engine::platform {

// Where what the game writes is kept for good. On the desktop a folder's renames are flushed
// to its disk; in a browser the persistent data folder lives in the browser's IndexedDB under
// Emscripten's file system, and each flush copies the changed files there.
class Storage {
public:
    // Makes the writes and renames done so far in the folder outlast the program. In a browser
    // it returns at once and the copy follows; flushes asked for meanwhile run after it.
    static void Flush(const std::string& folder);
};

}  // namespace engine::platform
