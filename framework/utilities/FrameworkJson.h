#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace framework::utilities {

// Reads a JSON data file from a default folder, or from the package's own folder when the
// default has none. Unreadable or mistyped files are logged and give nothing.
class FrameworkJson {
public:
    // A data file larger than this is refused before it is read.
    static constexpr size_t MaxFileBytes = size_t{16} << 20;

    template <class T>
    static std::optional<T> DeserializeData(const std::filesystem::path& defaultPath,
                                            const std::filesystem::path& packagePath,
                                            const std::string& fileName);

private:
    // The parsed document of the first file found, or nothing (with a log line on failure).
    static std::optional<nlohmann::json> ReadDocument(const std::filesystem::path& defaultPath,
                                                      const std::filesystem::path& packagePath,
                                                      const std::string& fileName,
                                                      std::filesystem::path& foundPath);
    static void LogConversionFailure(const std::filesystem::path& path, const char* what);
};

template <class T>
std::optional<T> FrameworkJson::DeserializeData(const std::filesystem::path& defaultPath,
                                                const std::filesystem::path& packagePath,
                                                const std::string& fileName) {
    std::filesystem::path foundPath;
    std::optional<nlohmann::json> document =
        ReadDocument(defaultPath, packagePath, fileName, foundPath);
    if (!document) {
        return std::nullopt;
    }
    try {
        return document->template get<T>();
    } catch (const std::exception& failure) {
        LogConversionFailure(foundPath, failure.what());
        return std::nullopt;
    }
}

}  // namespace framework::utilities
