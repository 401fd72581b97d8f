#pragma once

#include <string>

namespace engine::net {

// How an exchange ended. When an answer came, error is empty whatever its status: a 404 or a
// 500 is an answer. Otherwise error says why none came (no connection, the time limit, the
// size cap, cancelled) and the body is empty.
struct HttpResponse {
    long status = 0;  // 0 when no answer came
    std::string body;
    std::string error;

    // Why the exchange did not succeed, as one line: the error, or the HTTP status when it
    // is one of the error statuses (400 and above); empty on success.
    std::string Failure() const {
        if (!error.empty()) {
            return error;
        }
        return status >= 400 ? "HTTP status " + std::to_string(status) : std::string();
    }
};

}  // namespace engine::net
