#pragma once

#include <map>
#include <string>

#include "engine/core/Runtime.h"
#include "framework/sdk/acquisition/AcquisitionSDK.h"

namespace framework::sdk::acquisition {

// The Tenjin attribution wrapper: with consent it opts in and connects the Tenjin instance of
// the API key read from the identifier provider, forwards events, and opts out when consent is
// withdrawn. The key is never written to a log or a record.
class TenjinSDK final : public AcquisitionSDK {
public:
    explicit TenjinSDK(engine::core::Runtime& runtime) : _runtime(runtime) {}

    void InitSDK() override;
    void OptOutSDK() override;
    // Sends the event with the value of the map's first entry (its key is not sent), or by
    // name alone when the map is empty.
    void TrackEvent(const std::string& event_name,
                    const std::map<std::string, std::string>& parameters) override;

private:
    engine::core::Runtime& _runtime;
    std::string apiKey;
};

}  // namespace framework::sdk::acquisition
