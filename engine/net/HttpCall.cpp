/*
 * Gives the sender its side of an exchange through the state shared with Http. Nothing here stops
 * a transfer: cancelling or dropping a call only marks that state for Http to find.
 */
#include "engine/net/HttpCall.h"

#include <utility>

namespace engine::net {

namespace {

const HttpResponse& NoRequest() {
    static const HttpResponse response{0, {}, "no request was sent"};
    return response;
}

}  // namespace

HttpCall::~HttpCall() { Abandon(); }

HttpCall& HttpCall::operator=(HttpCall&& other) noexcept {
    if (this != &other) {
        // Marks the old exchange while this call can still reach it; after the move its state is
        // gone.
        Abandon();
        _state = std::move(other._state);
    }
    return *this;
}

bool HttpCall::IsDone() const { return _state == nullptr || _state->done; }

const HttpResponse& HttpCall::Response() const {
    return _state == nullptr ? NoRequest() : _state->response;
}

void HttpCall::Cancel() {
    if (_state != nullptr && !_state->done) {
        _state->abandoned = true;
        _state->done = true;
        _state->response = HttpResponse{0, {}, "cancelled"};
    }
}

void HttpCall::Abandon() {
    if (_state != nullptr && !_state->done) {
        _state->abandoned = true;
    }
}

}  // namespace engine::net
