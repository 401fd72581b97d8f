#pragma once

#include <map>
#include <string>

#include "framework/api/acquisition/IAcquisition.h"

namespace framework::api::acquisition {

// Reports nothing: every event only warns.
class NullAcquisition final : public IAcquisition {
public:
    void TrackEvent(const std::string& eventName,
                    const std::map<std::string, std::string>& parameters) override;
};

}  // namespace framework::api::acquisition
