// What HTTP adds to a frame: one poll with no exchange in flight, and with one waiting for an
// answer that does not come (a loopback port that takes connections and never answers).
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "engine/net/Http.h"

namespace {

// Listens on a free loopback port and never accepts: the kernel completes the connection and
// keeps the request unread.
class SilentPort {
public:
    SilentPort() : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(_socket, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(_socket, 4);
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(_socket); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/iploc/"; }

private:
    int _socket;
    int _port = 0;
};

void BM_HttpPollNothingInFlight(benchmark::State& state) {
    engine::net::Http http;
    for (auto _ : state) {
        http.Poll();
    }
}
BENCHMARK(BM_HttpPollNothingInFlight);

void BM_HttpPollOneRequestInFlight(benchmark::State& state) {
    SilentPort port;
    engine::net::Http http({3600.0, 64 * 1024});
    engine::net::HttpCall call = http.Send(engine::net::HttpRequest::Get(port.Url()));
    // Connected and the request sent: from here on each poll only looks for an answer.
    for (int i = 0; i < 100; ++i) {
        http.Poll();
    }
    for (auto _ : state) {
        http.Poll();
    }
    if (call.IsDone()) {
        state.SkipWithError(("the request ended: " + call.Response().Failure()).c_str());
    }
}
BENCHMARK(BM_HttpPollOneRequestInFlight);

}  // namespace
