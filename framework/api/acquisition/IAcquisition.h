#pragma once

#include <map>
#include <string>

namespace framework::api::acquisition {

// Reports events to the user-acquisition (attribution) service.
class IAcquisition {
public:
    virtual ~IAcquisition() = default;

    virtual void TrackEvent(const std::string& eventName,
                            const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace framework::api::acquisition
