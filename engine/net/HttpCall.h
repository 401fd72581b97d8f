#pragma once

#include <memory>

#include "engine/net/HttpResponse.h"

namespace engine::net {

// One exchange sent through Http, as its sender sees it: poll IsDone (once a frame is enough;
// Http polls at FramePhase::Input, before updates and routines), then read the response. A
// call is move-only. Dropping it while the exchange runs (its owner went away) or cancelling
// it abandons the exchange: Http drops it at its next poll and nobody hears of it again.
class HttpCall {
public:
    // No exchange: done, with an error saying so.
    HttpCall() = default;
    ~HttpCall();
    HttpCall(HttpCall&& other) noexcept = default;
    HttpCall& operator=(HttpCall&& other) noexcept;
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;

    bool IsDone() const;
    // Empty until the call is done.
    const HttpResponse& Response() const;
    // Done at once, with the error "cancelled"; does nothing to a call that is already done.
    void Cancel();

private:
    friend class Http;

    // Shared by the call and Http's transfer, so either may go first.
    struct State {
        bool done = false;
        bool abandoned = false;
        HttpResponse response;
    };

    explicit HttpCall(std::shared_ptr<State> state) : _state(std::move(state)) {}
    void Abandon();

    std::shared_ptr<State> _state;
};

}  // namespace engine::net
