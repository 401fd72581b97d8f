#pragma once

#include <string>

namespace framework::sdk::geolocation {

// The geolocation endpoint's answer: the privacy law that applies where the caller is, as the
// endpoint names it ("GDPR", "CCPA", "NONE", or anything else, kept as it comes).
struct IPLocApplicableLaw {
    std::string law;

    // How log lines show the answer: its full class name, as .NET prints such an object.
    static constexpr const char* Description = "ZorvSDK.IPGeolocation.IPLocApplicableLaw";
};

}  // namespace framework::sdk::geolocation
