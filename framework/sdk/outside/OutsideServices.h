#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace framework::sdk::outside {

class FacebookStandIn;
class TenjinStandIn;

// The outside analytics and attribution services as this platform has them: small stand-ins
// with the operations the bundle calls, each call recorded as one JSON line
// {"t", "service", "call", "args"} in the outbox file (and traced as "sdk-call"), and posted to
// the collector when one is set, without waiting for its answer. Records hold no keys.
class OutsideServices final : public engine::core::RuntimeSystem {
public:
    static constexpr std::string_view OutboxFileName = "sdk-outbox.jsonl";

    // The runtime borrows nothing from us; the outbox file is opened at the first record.
    OutsideServices(engine::core::Runtime& runtime, std::string outboxPath);
    ~OutsideServices() override;
    OutsideServices(const OutsideServices&) = delete;
    OutsideServices& operator=(const OutsideServices&) = delete;

    // The runtime's services, added at the first use with the outbox in the application's
    // persistent-data folder.
    static OutsideServices& Of(engine::core::Runtime& runtime);

    // Where records are posted from now on; empty posts nothing.
    void SetCollector(std::string url) { _collector = std::move(url); }
    const std::string& Collector() const { return _collector; }
    const std::string& OutboxPath() const { return _outboxPath; }

    FacebookStandIn& Facebook();
    // The Tenjin instance of a key: the same key gives the same instance.
    TenjinStandIn& Tenjin(const std::string& apiKey);

    void Record(std::string_view service, std::string_view call,
                nlohmann::ordered_json args = nlohmann::ordered_json::object());

private:
    engine::core::Runtime& _runtime;
    std::string _outboxPath;
    std::string _collector;
    std::FILE* _outbox = nullptr;
    bool _outboxFailed = false;
    std::unique_ptr<FacebookStandIn> _facebook;
    std::map<std::string, std::unique_ptr<TenjinStandIn>> _tenjin;
};

}  // namespace framework::sdk::outside
