#pragma once

#include <string>

namespace engine::core {

class Scene;

// Turns a scene file into the active scene; the serial layer provides the reader.
class SceneLoader {
public:
    virtual ~SceneLoader() = default;
    // Replaces the active scene with the file's objects and starts their lifecycles once every
    // field is set. Throws DataError for an unusable file; a file that cannot be parsed at all
    // leaves the active scene untouched.
    virtual Scene& LoadScene(const std::string& file, int buildIndex) = 0;
    // A load of the file is coming at a later frame: the loader may start reading it now,
    // beside the frames in between. It changes nothing a load does or reports.
    virtual void ReadAhead(const std::string& /*file*/) {}
};

}  // namespace engine::core
