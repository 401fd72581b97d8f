/*
 * Makes a uniquely named folder on construction and removes it with its contents on destruction.
 */
#include "tools/balance/ScratchFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace tools::balance {

ScratchFolder::ScratchFolder(std::string_view prefix) {
    // mkdtemp writes the unique name over the X's, so the string must be writable and becomes the
    // path.
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    }
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace tools::balance
