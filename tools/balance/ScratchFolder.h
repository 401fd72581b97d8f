#pragma once

#include <filesystem>
#include <string_view>

namespace tools::balance {

// A folder of the tool's own under the system's temporary folder, unique to this process and
// removed with the object: where runs with sessions keep the game's saves.
class ScratchFolder {
public:
    // Throws std::runtime_error when no folder can be made.
    explicit ScratchFolder(std::string_view prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace tools::balance
