#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine::core {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// "info", "warning" or "error".
std::string_view LogLevelName(LogLevel level);
// Parses "info", "warning" or "error"; false for anything else.
bool ParseLogLevel(std::string_view text, LogLevel& level);

// Receives every log line at or above its own minimum level.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;

    LogLevel minimumLevel = LogLevel::Info;
};

// The engine's log: information, warning and error lines handed to the registered sinks in the
// order they were added. It is the one process-wide facility of the engine, so code that is not
// wired to anything (do-nothing services, data loaders) can still report.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Sinks are borrowed: a sink removes itself before it goes away.
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
};

// Writes warnings and errors (by default) to standard error.
class StderrLogSink final : public LogSink {
public:
    StderrLogSink() { minimumLevel = LogLevel::Warning; }
    void Write(LogLevel level, std::string_view text) override;
};

// Appends lines to a file: information lines as they are, others prefixed with their level.
class FileLogSink final : public LogSink {
public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

    bool IsOpen() const { return _file != nullptr; }
    void Write(LogLevel level, std::string_view text) override;

private:
    std::FILE* _file = nullptr;
};

// Collects lines while it lives; tests use it to assert on what was logged.
class LogCapture final : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture() { Log::AddSink(this); }
    ~LogCapture() override { Log::RemoveSink(this); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view text) override;

    const std::vector<Line>& Lines() const { return _lines; }
    // True when some line of the level has exactly this text.
    bool Has(LogLevel level, std::string_view text) const;
    // True when some line contains the fragment, at any level.
    bool Contains(std::string_view fragment) const;
    std::vector<std::string> Texts(LogLevel level) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
};

}  // namespace engine::core
