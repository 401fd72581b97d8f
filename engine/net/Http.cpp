/*
 * Sends requests through Start, with a shared state as the meeting point: Send gives the caller a
 * handle on it, while SendAndForget asks for failures to be logged instead. Step polls in the
 * input phase, and Complete fills the state.
 */
#include "engine/net/Http.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine::net {

namespace {

std::string MethodName(HttpRequest::Method method) {
    return method == HttpRequest::Method::Post ? "POST" : "GET";
}

}  // namespace

HttpCall Http::Send(HttpRequest request) {
    auto state = std::make_shared<HttpCall::State>();
    Start(std::move(request), state, false);
    return HttpCall(std::move(state));
}

void Http::SendAndForget(HttpRequest request) {
    Start(std::move(request), std::make_shared<HttpCall::State>(), true);
}

void Http::Step(core::FramePhase phase) {
    if (phase == core::FramePhase::Input) {
        Poll();
    }
}

void Http::Complete(const HttpRequest& request, bool logFailure, HttpCall::State& state,
                    HttpResponse response) {
    if (logFailure && !response.Failure().empty()) {
        core::Log::Warning("HTTP " + MethodName(request.method) + " " + request.url +
                           " failed: " + response.Failure());
    }
    // The failure text is read before the response is moved away, and done is set once the
    // response is in place.
    state.response = std::move(response);
    state.done = true;
}

}  // namespace engine::net
