#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/debug/DebugPanel.h"

namespace engine::debug {

// The log console overlay: the engine log's lines since its object became active (the last
// MaxLines of them), coloured by level, in a scrolling list that follows new lines while it is
// at the bottom, with a level filter, a text filter and a button that copies the lines shown.
// It listens to the log only while its object is active.
class LogConsole : public core::Behaviour, public DebugPanel, public core::LogSink {
public:
    static constexpr size_t MaxLines = 2000;

    struct Line {
        core::LogLevel level;
        std::string text;
    };

    const std::deque<Line>& Lines() const { return _lines; }
    // The lines the filters let through, one a line, as the copy button copies them.
    std::string ShownText() const;
    void SetLevelFilter(core::LogLevel minimum) { _minimumLevel = minimum; }
    void SetTextFilter(std::string_view text);

    void Write(core::LogLevel level, std::string_view text) override;
    void DrawPanel(float width, float height) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Shows(const Line& line) const;

    std::deque<Line> _lines;
    core::LogLevel _minimumLevel = core::LogLevel::Info;
    // The text field's buffer; ImGui edits it in place.
    char _filter[128] = {};
};

}  // namespace engine::debug
