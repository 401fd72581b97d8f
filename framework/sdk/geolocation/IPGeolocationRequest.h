#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "framework/sdk/geolocation/IPLocApplicableLaw.h"

namespace framework::sdk::geolocation {

using RequestCompletion = std::function<void(const IPLocApplicableLaw& answer)>;
using RequestFailure = std::function<void(const std::string& error)>;

// Asks the IP-geolocation endpoint which privacy law applies: one GET of
// "<scheme>://<host>[:<port>]/iploc/" through the runtime's HTTP client, waited for frame by
// frame, then exactly one of the two callbacks. An answer that is not a JSON object whose
// "law" is text (or absent) fails like a network error; the HTTP client's time limit and size
// cap end an endpoint that never answers or answers without end.
class IPGeolocationRequest : public engine::core::Behaviour {
public:
    static constexpr std::string_view Path = "/iploc/";

    // The request's URL for an endpoint given as scheme://host[:port] (http or https, a
    // trailing '/' allowed); nothing for anything else.
    static std::optional<std::string> EndpointUrl(std::string_view endpoint);
    // The answer's law from the body, or nothing with the reason in error.
    static std::optional<IPLocApplicableLaw> ParseAnswer(std::string_view body,
                                                         std::string& error);

    // The endpoint's scheme://host[:port]; set before GeolocateUser.
    void SetEndpoint(std::string endpoint) { _endpoint = std::move(endpoint); }

    // Starts the request and returns at once; a callback runs when the exchange ends (at once
    // when it cannot start).
    void GeolocateUser(RequestCompletion completion, RequestFailure failure);

private:
    engine::core::Routine Request(RequestCompletion completion, RequestFailure failure);

    std::string _endpoint;
};

}  // namespace framework::sdk::geolocation
