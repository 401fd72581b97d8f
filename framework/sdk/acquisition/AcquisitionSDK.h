#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "framework/sdk/ids/InternalIDHolder.h"

namespace framework::sdk::acquisition {

// Base of an attribution SDK wrapper: starts and stops the attribution service and forwards
// acquisition events, with its keys from the core's identifier provider.
class AcquisitionSDK {
public:
    virtual ~AcquisitionSDK() = default;

    virtual void InitSDK() = 0;
    virtual void OptOutSDK() = 0;
    virtual void TrackEvent(const std::string& event_name,
                            const std::map<std::string, std::string>& parameters) = 0;

    void SetIDHolder(ids::InternalIDHolder* pIDHolder) { IDHolder = pIDHolder; }

protected:
    engine::core::Ref<ids::InternalIDHolder> IDHolder;
};

}  // namespace framework::sdk::acquisition
