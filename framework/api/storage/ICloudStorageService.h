#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace framework::api::storage {

// Reads files kept in cloud storage. Handles are called when the answer is there.
class ICloudStorageService {
public:
    virtual ~ICloudStorageService() = default;

    virtual void GetFileAsync(const std::string& referenceUri,
                              const std::string& destinationFilePath,
                              std::function<void()> handle) = 0;
    virtual void GetBytesAsync(const std::string& referenceUri,
                               std::function<void(const std::vector<std::byte>&)> handle) = 0;
    // The handle receives the address, or nothing when there is none.
    virtual void GetDownloadUrlAsync(
        const std::string& referenceUri,
        std::function<void(const std::optional<std::string>&)> handle) = 0;
    // The handle receives a readable stream, or nothing when there is none.
    virtual void GetStreamAsync(const std::string& referenceUri,
                                std::function<void(std::unique_ptr<std::istream>)> handle) = 0;
    virtual bool UriIsFullPath(const std::string& referenceUri) = 0;
};

}  // namespace framework::api::storage
