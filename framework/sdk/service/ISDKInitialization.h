#pragma once

namespace framework::sdk::service {

// Starts the SDK layer; resolving it at boot constructs the SDK service.
class ISDKInitialization {
public:
    virtual ~ISDKInitialization() = default;
    virtual void Initialize() = 0;
};

}  // namespace framework::sdk::service
