#pragma once

#include <memory>

#include "framework/sdk/ads/DelayRequester.h"

namespace framework::sdk::ads {

// What the per-format parts of a mediation unit share: the pacing of their load requests.
class AdFormatUnit {
public:
    virtual ~AdFormatUnit() = default;

protected:
    // After a successful load: the next request goes without waiting.
    void ResetDelayer() {
        if (delayerRequester) {
            delayerRequester->Reset();
        }
    }

    std::unique_ptr<DelayRequester> delayerRequester;
};

}  // namespace framework::sdk::ads
