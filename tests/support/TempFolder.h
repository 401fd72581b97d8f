#pragma once

// A folder of one test's own under the system's temporary folder (TMPDIR when set), made unique
// by mkdtemp so that two test runs on one machine never share files, and removed with the test.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace depot::testing {

class TempFolder {
public:
    // The folder's name starts with the prefix, so a folder left behind tells whose it was.
    explicit TempFolder(std::string_view prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder from " + pattern);
        }
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return _path / relative;
    }

private:
    std::filesystem::path _path;
};

}  // namespace depot::testing
