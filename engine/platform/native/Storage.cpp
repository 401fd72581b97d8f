/*
 * Opens the folder itself and calls fsync on it, so that its directory entries, renames included,
 * reach the disk.
 */
#include "engine/platform/Storage.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine::platform {

void Storage::Flush(const std::string& folder) {
    // An empty name stands for the current directory.
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace engine::platform
