#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace depot {

// Where a run's log goes: standard error (warnings and errors, or the --log-level when there is
// no log file), and the --log file when one is given. The sinks leave the log with this object.
class LogSinks {
public:
    LogSinks() = default;
    ~LogSinks();
    LogSinks(const LogSinks&) = delete;
    LogSinks& operator=(const LogSinks&) = delete;

    // False with the reason when the log file cannot be written.
    bool Open(const std::string& file, std::optional<engine::core::LogLevel> level,
              std::string& error);

private:
    std::unique_ptr<engine::core::StderrLogSink> _stderr;
    std::unique_ptr<engine::core::FileLogSink> _file;
};

}  // namespace depot
