/*
 * Runs a load request after a wait that grows with each attempt. Ask stores the request and starts
 * WaitAndRequest on the host, which waits, raises the exponent and calls whatever request is
 * stored by then.
 */
#include "framework/sdk/ads/DelayRequester.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/platform/FloatText.h"
#include "framework/sdk/bundle/ZorvLog.h"

namespace framework::sdk::ads {

namespace {

std::string Seconds(float seconds) {
    char text[32];
    const auto [end, error] =
        engine::platform::FloatText::Shortest(text, text + sizeof text, seconds);
    return error == std::errc() ? std::string(text, end) : std::string();
}

std::string Name(AdFormat format) {
    return std::string(engine::serial::EnumName(format));
}

}  // namespace

DelayRequester::DelayRequester(engine::core::Behaviour& host, AdFormat pFormat)
    : mono(&host), format(pFormat) {}

// The value -2 marks "no wait" and is not used as an exponent, where it would give 0.25. From -1
// on the power is real: -1 gives 0.5 and 3 gives 8.
float DelayRequester::WaitTime() const {
    return powerOfTwo == -2 ? 0.0f : std::pow(2.0f, static_cast<float>(powerOfTwo));
}

void DelayRequester::Ask(std::function<void()> pRequest) {
    request = std::move(pRequest);
    if (engine::core::Behaviour* host = mono.Get()) {
        host->StartRoutine(WaitAndRequest());
    }
}

engine::core::Routine DelayRequester::WaitAndRequest() {
    const float seconds = WaitTime();
    bundle::ZorvLog::Log("Waiting " + Seconds(seconds) + " seconds before requesting " + Name(format),
                         bundle::ZorvLogLevel::DEBUG);
    co_await engine::core::WaitForSeconds{seconds};
    // Raised before the call, so that a Reset made inside the request is not undone by one step.
    ++powerOfTwo;
    if (request) {
        request();
    }
}

void DelayRequester::Reset() {
    bundle::ZorvLog::Log("Ad request delayer reset for " + Name(format), bundle::ZorvLogLevel::DEBUG);
    powerOfTwo = -2;
}

}  // namespace framework::sdk::ads
