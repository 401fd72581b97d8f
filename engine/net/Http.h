#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/HttpCall.h"
#include "engine/net/HttpRequest.h"

namespace engine::net {

// HTTP on the main thread: sending returns at once, and every frame at FramePhase::Input one
// poll moves the exchanges on without waiting, so a call is done on the frame its answer is
// complete. No threads of our own. The transport is libcurl's multi interface on the desktop
// (curl/HttpCurl.cpp) and the browser's fetch in a browser (fetch/HttpFetch.cpp).
//
// Every exchange has a time limit in real time, measured from sending to the answer's last
// byte (not game time, which headless runs step far faster than the clock),
// and a cap on the answer's size: a longer answer fails as soon as it is announced or passes
// the cap, and the rest is never read. Redirects are followed (at most five) and only http and
// https are spoken.
class Http final : public core::RuntimeSystem {
public:
    struct Settings {
        double timeLimitSeconds = 10.0;
        size_t maxResponseBytes = 64 * 1024;
        // How long a closing client still runs forgotten sends (records on their way to a
        // collector), in real time, so that a quit does not drop the last of them.
        double closeSeconds = 2.0;
    };

    Http() : Http(Settings{}) {}
    explicit Http(Settings settings);
    // Forgotten sends get up to closeSeconds to finish; calls still waiting are done with an
    // error.
    ~Http() override;
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // The defaults of requests that set no limits of their own; a change applies to requests
    // sent after it.
    const Settings& GetSettings() const { return _settings; }
    void SetSettings(const Settings& settings) { _settings = settings; }

    HttpCall Send(HttpRequest request);
    // Runs the exchange to its end with nobody waiting for it; a failure is logged as a
    // warning. For records posted to a collector.
    void SendAndForget(HttpRequest request);

    void Step(core::FramePhase phase) override;
    // One poll; Step does it at FramePhase::Input.
    void Poll();

    // Exchanges still running, forgotten ones included.
    size_t InFlightCount() const { return _transfers.size(); }
    // Forgotten sends still running.
    size_t ForgottenCount() const;

private:
    // One exchange in the transport's hands, and the transport itself.
    struct Transfer;
    struct Client;

    void Start(HttpRequest request, std::shared_ptr<HttpCall::State> state, bool logFailure);
    // Hands the response to the call, or logs its failure for a forgotten send.
    static void Complete(const HttpRequest& request, bool logFailure, HttpCall::State& state,
                         HttpResponse response);

    Settings _settings;
    std::unique_ptr<Client> _client;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace engine::net
