// What HTTP adds to a frame: one poll with no exchange in flight, and with one waiting for an
// answer that does not come (a loopback port that takes connections and never answers).
#include <benchmark/benchmark.h>

#include "bench/SilentPort.h"
#include "engine/net/Http.h"

namespace {

void BM_HttpPollNothingInFlight(benchmark::State& state) {
    engine::net::Http http;
    for (auto _ : state) {
        http.Poll();
    }
}
BENCHMARK(BM_HttpPollNothingInFlight);

void BM_HttpPollOneRequestInFlight(benchmark::State& state) {
    depot::bench::SilentPort port;
    engine::net::Http http({3600.0, 64 * 1024});
    engine::net::HttpCall call = http.Send(engine::net::HttpRequest::Get(port.Url() + "/iploc/"));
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
