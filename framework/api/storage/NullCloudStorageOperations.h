#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/api/NullDebug.h"

namespace framework::api::storage {

// The do-nothing behaviour shared by the cloud storage service and adapter contracts: every
// operation warns with the name of Self, the concrete class, then answers a given handle at
// once with an empty result, so callers waiting for it go on.
template <class Contract, class Self>
class NullCloudStorageOperations : public Contract {
public:
    void GetFileAsync(const std::string& /*referenceUri*/,
                      const std::string& /*destinationFilePath*/,
                      std::function<void()> handle) override {
        Warn();
        if (handle) {
            handle();
        }
    }
    void GetBytesAsync(const std::string& /*referenceUri*/,
                       std::function<void(const std::vector<std::byte>&)> handle) override {
        Warn();
        if (handle) {
            handle({});
        }
    }
    void GetDownloadUrlAsync(
        const std::string& /*referenceUri*/,
        std::function<void(const std::optional<std::string>&)> handle) override {
        Warn();
        if (handle) {
            handle(std::nullopt);
        }
    }
    void GetStreamAsync(const std::string& /*referenceUri*/,
                        std::function<void(std::unique_ptr<std::istream>)> handle) override {
        Warn();
        if (handle) {
            handle(nullptr);
        }
    }
    bool UriIsFullPath(const std::string& /*referenceUri*/) override {
        Warn();
        return false;
    }

private:
    static void Warn() { api::NullDebug::LogWarning<Self>(); }
};

}  // namespace framework::api::storage
