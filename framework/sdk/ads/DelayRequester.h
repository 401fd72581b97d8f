#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/sdk/ads/AdFormat.h"

namespace framework::sdk::ads {

// Paces a mediation unit's load requests: each Ask waits twice as long as the one before
// (0, 0.5, 1, 2, 4, ... seconds of game time) before calling the request, until a Reset after
// a success starts again from 0. The waits run as routines of the host, so they end with it;
// the requester lives as long as its host.
class DelayRequester {
public:
    DelayRequester(engine::core::Behaviour& host, AdFormat pFormat);

    void Ask(std::function<void()> pRequest);
    void Reset();

private:
    float WaitTime() const;
    engine::core::Routine WaitAndRequest();

    std::function<void()> request;
    engine::core::Ref<engine::core::Behaviour> mono;
    int powerOfTwo = -2;
    AdFormat format;
};

}  // namespace framework::sdk::ads
