/*
 * Hands each log line to a process-wide list of borrowed sinks, filtered by each sink's own
 * minimum level. Log::Write runs the sinks one after another on the caller's stack, so a line has
 * been through the sinks that accept it by the time the call returns. The sinks here print to
 * standard error, write to a file or keep the lines in memory.
 */
#include "engine/core/Log.h"

#include <algorithm>

namespace engine::core {

namespace {

std::vector<LogSink*>& Sinks() {
    // Built on first use, so a sink registered while other static objects are being constructed
    // finds the list ready.
    static std::vector<LogSink*> sinks;
    return sinks;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

bool ParseLogLevel(std::string_view text, LogLevel& level) {
    // Comparing against LogLevelName keeps reading and writing of levels in step. The match is
    // exact: "Info" fails and leaves level untouched.
    for (LogLevel candidate : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        if (text == LogLevelName(candidate)) {
            level = candidate;
            return true;
        }
    }
    return false;
}

void Log::Write(LogLevel level, std::string_view text) {
    // A sink may remove itself while writing; iterate over a snapshot of the count.
    auto& sinks = Sinks();
    for (size_t i = 0; i < sinks.size(); ++i) {
        LogSink* sink = sinks[i];
        if (static_cast<int>(level) >= static_cast<int>(sink->minimumLevel)) {
            sink->Write(level, text);
        }
    }
}

void Log::AddSink(LogSink* sink) {
    if (sink != nullptr) {
        Sinks().push_back(sink);
    }
}

void Log::RemoveSink(LogSink* sink) {
    auto& sinks = Sinks();
    // Drops every registration of the sink; AddSink does not check for duplicates, so one added
    // twice receives each line twice.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void StderrLogSink::Write(LogLevel level, std::string_view text) {
    // A string_view need not end in a null character, so the precision passes its length.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(LogLevelName(level).size()),
                 LogLevelName(level).data(), static_cast<int>(text.size()), text.data());
}

// Mode "w" empties an existing file. A failed open leaves null, which Write and the destructor
// both accept.
FileLogSink::FileLogSink(const std::string& path) : _file(std::fopen(path.c_str(), "w")) {}

FileLogSink::~FileLogSink() {
    if (_file != nullptr) {
        std::fclose(_file);
    }
}

void FileLogSink::Write(LogLevel level, std::string_view text) {
    if (_file == nullptr) {
        return;
    }
    if (level != LogLevel::Info) {
        std::fprintf(_file, "%.*s: ", static_cast<int>(LogLevelName(level).size()),
                     LogLevelName(level).data());
    }
    std::fwrite(text.data(), 1, text.size(), _file);
    std::fputc('\n', _file);
    // Flushing per line keeps what was logged before a crash from being lost in the stdio buffer.
    std::fflush(_file);
}

void LogCapture::Write(LogLevel level, std::string_view text) {
    _lines.push_back({level, std::string(text)});
}

bool LogCapture::Has(LogLevel level, std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const Line& line) { return line.level == level && line.text == text; });
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const Line& line) {
        return line.text.find(fragment) != std::string::npos;
    });
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const Line& line : _lines) {
        if (line.level == level) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

}  // namespace engine::core
