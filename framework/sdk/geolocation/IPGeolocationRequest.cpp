/*
 * Turns an endpoint into one HTTP GET and the reply into a privacy law. The coroutine Request runs
 * the exchange: EndpointUrl builds the address, the call is polled once per frame, and ParseAnswer
 * reads the body. Each failing step leaves its reason in one error string and the answer empty, so
 * a single test at the end picks the callback.
 */
#include "framework/sdk/geolocation/IPGeolocationRequest.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/net/Http.h"
#include "framework/sdk/bundle/ZorvLog.h"

namespace framework::sdk::geolocation {

using bundle::ZorvLog;
using bundle::ZorvLogLevel;

std::optional<std::string> IPGeolocationRequest::EndpointUrl(std::string_view endpoint) {
    std::string_view rest = endpoint;
    std::string_view scheme;
    for (std::string_view candidate : {"http://", "https://"}) {
        if (rest.starts_with(candidate)) {
            scheme = candidate;
        }
    }
    if (scheme.empty()) {
        return std::nullopt;
    }
    rest.remove_prefix(scheme.size());
    // Only one slash is dropped; a second one fails the character check below.
    if (rest.ends_with('/')) {
        rest.remove_suffix(1);
    }
    // A host (a name, an IPv4 address or a bracketed IPv6 one) and an optional port: no path,
    // query, user or spaces.
    if (rest.empty()) {
        return std::nullopt;
    }
    for (char c : rest) {
        // std::isalnum is undefined for negative values, which a plain char may hold for non-ASCII
        // bytes.
        const auto byte = static_cast<unsigned char>(c);
        if (!std::isalnum(byte) && c != '.' && c != '-' && c != ':' && c != '[' && c != ']') {
            return std::nullopt;
        }
    }
    return std::string(scheme) + std::string(rest) + std::string(Path);
}

std::optional<IPLocApplicableLaw> IPGeolocationRequest::ParseAnswer(std::string_view body,
                                                                    std::string& error) {
    nlohmann::json answer;
    std::string notJson;
    if (!engine::core::ParseJson(body, answer, notJson) || !answer.is_object()) {
        error = "the answer is not a JSON object";
        return std::nullopt;
    }
    IPLocApplicableLaw law;
    // A missing "law" succeeds with an empty law, while a number or null there is an error.
    if (const auto member = answer.find("law"); member != answer.end()) {
        if (!member->is_string()) {
            error = "the answer's \"law\" is not text";
            return std::nullopt;
        }
        law.law = member->get<std::string>();
    }
    return law;
}

void IPGeolocationRequest::GeolocateUser(RequestCompletion completion, RequestFailure failure) {
    ZorvLog::Log("IP Geolocation request start...", ZorvLogLevel::INFOS);
    // Request takes the callbacks by value, so the coroutine keeps them after this call has
    // returned.
    StartRoutine(Request(std::move(completion), std::move(failure)));
}

engine::core::Routine IPGeolocationRequest::Request(RequestCompletion completion,
                                                    RequestFailure failure) {
    std::string error;
    std::optional<IPLocApplicableLaw> answer;
    const std::optional<std::string> url = EndpointUrl(_endpoint);
    auto* http = GetRuntime().GetSystem<engine::net::Http>();
    if (!url) {
        error = "the geolocation endpoint \"" + _endpoint + "\" is not scheme://host[:port]";
    } else if (http == nullptr) {
        error = "no HTTP client in this run";
    } else {
        engine::net::HttpCall call = http->Send(engine::net::HttpRequest::Get(*url));
        // Yields until the next frame, so waiting does not block the run; the response is read
        // only once the call is done.
        while (!call.IsDone()) {
            co_await engine::core::NextFrame{};
        }
        error = call.Response().Failure();
        if (error.empty()) {
            answer = ParseAnswer(call.Response().body, error);
        }
    }
    if (!answer) {
        ZorvLog::Log("IP Geolocation request failed: " + error, ZorvLogLevel::INFOS);
        // Calling an empty std::function would throw, so either callback may be left out.
        if (failure) {
            failure(error);
        }
        co_return;
    }
    ZorvLog::Log("IP Geolocation request succeed with law: " + answer->law, ZorvLogLevel::INFOS);
    if (completion) {
        completion(*answer);
    }
}

}  // namespace framework::sdk::geolocation
