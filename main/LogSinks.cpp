/*
 * Registers the run's sinks with the log by raw pointer and removes them before they are
 * destroyed.
 */
#include "main/LogSinks.h"

namespace depot {

using engine::core::Log;

LogSinks::~LogSinks() {
    if (_file) {
        Log::RemoveSink(_file.get());
    }
    if (_stderr) {
        Log::RemoveSink(_stderr.get());
    }
}

bool LogSinks::Open(const std::string& file, std::optional<engine::core::LogLevel> level,
                    std::string& error) {
    _stderr = std::make_unique<engine::core::StderrLogSink>();
    // With a log file the level applies to that file alone, and standard error keeps its default.
    if (level && file.empty()) {
        _stderr->minimumLevel = *level;
    }
    Log::AddSink(_stderr.get());
    if (file.empty()) {
        return true;
    }
    _file = std::make_unique<engine::core::FileLogSink>(file);
    if (!_file->IsOpen()) {
        // The sink is dropped before it was ever added, so the destructor does not remove one the
        // log never had.
        _file.reset();
        error = "--log: cannot write " + file;
        return false;
    }
    _file->minimumLevel = level.value_or(engine::core::LogLevel::Info);
    Log::AddSink(_file.get());
    return true;
}

}  // namespace depot
