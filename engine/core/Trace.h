#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace engine::core {

// Writes events as JSON lines, each with the game time "t" and the "event" name first, for
// tests and tools to follow a run. Without a file it does nothing.
class Trace final : public RuntimeSystem {
public:
    Trace(const Time& time, const std::string& path);
    ~Trace() override;
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    bool IsOpen() const { return _file != nullptr; }
    void Emit(std::string_view event, const nlohmann::ordered_json& fields = {});

private:
    const Time& _time;
    std::FILE* _file = nullptr;
};

}  // namespace engine::core
