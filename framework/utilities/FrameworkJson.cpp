/*
 * Finds a JSON file in one of two folders and parses it, reporting the path it used so that
 * DeserializeData can name the file if the typed conversion fails.
 */
#include "framework/utilities/FrameworkJson.h"

#include <system_error>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace framework::utilities {

namespace fs = std::filesystem;

std::optional<nlohmann::json> FrameworkJson::ReadDocument(const fs::path& defaultPath,
                                                          const fs::path& packagePath,
                                                          const std::string& fileName,
                                                          fs::path& foundPath) {
    std::error_code error;
    foundPath = fs::absolute(defaultPath / fileName, error);
    // The path errors need no check of their own: a path that can't be resolved fails this test as
    // a missing file does.
    if (!fs::is_regular_file(foundPath, error)) {
        foundPath = fs::absolute(packagePath / fileName, error);
        if (!fs::is_regular_file(foundPath, error)) {
            // A file missing from both folders is not logged here.
            return std::nullopt;
        }
    }
    nlohmann::json document;
    std::string readError;
    // A default file that exists but can't be read does not fall back to the package's copy.
    if (!engine::core::ReadJsonFile(foundPath.string(), MaxFileBytes, document, readError)) {
        engine::core::Log::Error("Can't read JSON file " + foundPath.string() + ": " + readError);
        return std::nullopt;
    }
    return document;
}

void FrameworkJson::LogConversionFailure(const fs::path& path, const char* what) {
    engine::core::Log::Error("Can't read data from " + path.string() + ": " + what);
}

}  // namespace framework::utilities
