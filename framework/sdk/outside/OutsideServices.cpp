#include "framework/sdk/outside/OutsideServices.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/net/Http.h"
#include "framework/sdk/outside/FacebookStandIn.h"
#include "framework/sdk/outside/TenjinStandIn.h"

namespace framework::sdk::outside {

OutsideServices::OutsideServices(engine::core::Runtime& runtime, std::string outboxPath)
    : _runtime(runtime), _outboxPath(std::move(outboxPath)) {}

OutsideServices::~OutsideServices() {
    if (_outbox != nullptr) {
        std::fclose(_outbox);
    }
}

OutsideServices& OutsideServices::Of(engine::core::Runtime& runtime) {
    if (auto* services = runtime.GetSystem<OutsideServices>()) {
        return *services;
    }
    std::string folder;
    if (const auto* application = runtime.GetSystem<engine::core::Application>()) {
        folder = application->PersistentDataPath();
    }
    // Without an Application system the folder is empty and the path is just "sdk-outbox.jsonl",
    // relative to the working directory.
    return runtime.AddSystem(std::make_unique<OutsideServices>(
        runtime, (std::filesystem::path(folder) / OutboxFileName).string()));
}

FacebookStandIn& OutsideServices::Facebook() {
    if (!_facebook) {
        _facebook = std::make_unique<FacebookStandIn>(*this);
    }
    return *_facebook;
}

TenjinStandIn& OutsideServices::Tenjin(const std::string& apiKey) {
    // Recorded on every request, also when the instance already exists. The key stays out of the
    // record.
    Record(TenjinStandIn::Service, "GetInstance");
    std::unique_ptr<TenjinStandIn>& instance = _tenjin[apiKey];
    if (!instance) {
        instance = std::make_unique<TenjinStandIn>(*this);
    }
    return *instance;
}

void OutsideServices::Record(std::string_view service, std::string_view call,
                             nlohmann::ordered_json args) {
    nlohmann::ordered_json record;
    // Game seconds to the microsecond, as the trace has them.
    record["t"] = std::round(_runtime.GetTime().GameTime() * 1e6) / 1e6;
    record["service"] = service;
    record["call"] = call;
    record["args"] = std::move(args);
    const std::string line = record.dump();

    // Opening is tried once. After a failure the flag stops further attempts, so the error is
    // logged a single time while tracing and posting go on.
    if (_outbox == nullptr && !_outboxFailed) {
        std::error_code ignored;
        // The error code can be ignored because a folder that could not be made shows up as a
        // failed fopen just below.
        std::filesystem::create_directories(std::filesystem::path(_outboxPath).parent_path(),
                                            ignored);
        // Append mode keeps the records of earlier runs.
        _outbox = std::fopen(_outboxPath.c_str(), "a");
        if (_outbox == nullptr) {
            _outboxFailed = true;
            engine::core::Log::Error("Can't write the SDK outbox " + _outboxPath + ": " +
                                     std::strerror(errno));
        }
    }
    if (_outbox != nullptr) {
        std::fputs(line.c_str(), _outbox);
        std::fputc('\n', _outbox);
        // Flushing after each line hands it to the system at once, so a run that ends abruptly
        // does not lose it in the stream's buffer.
        std::fflush(_outbox);
    }
    if (auto* trace = _runtime.GetSystem<engine::core::Trace>()) {
        // The trace gets only the service and the call, not the arguments.
        trace->Emit("sdk-call", {{"service", service}, {"call", call}});
    }
    if (_collector.empty()) {
        return;
    }
    if (auto* http = _runtime.GetSystem<engine::net::Http>()) {
        http->SendAndForget(engine::net::HttpRequest::Post(_collector, line, "application/json"));
    } else {
        engine::core::Log::Warning("No HTTP in this run: the SDK record is not posted to " +
                                   _collector);
    }
}

}  // namespace framework::sdk::outside
