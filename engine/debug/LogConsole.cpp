/*
 * Keeps the engine log's recent lines in a queue and shows them in an ImGui window. While enabled,
 * the console is both a log sink, whose Write fills the queue, and a panel of the ImGui layer,
 * whose DrawPanel reads it. The filters act when lines are shown or copied, not when they are
 * stored, so loosening a filter brings older lines back. The list and the copied text use the same
 * test and therefore agree.
 */
#include "engine/debug/LogConsole.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Runtime.h"
#include "engine/debug/ImGuiLayer.h"
#include "engine/debug/PerfMonitor.h"

namespace engine::debug {

namespace {

ImVec4 LevelColor(core::LogLevel level) {
    switch (level) {
        case core::LogLevel::Warning:
            return ImVec4(1.0f, 0.8f, 0.3f, 1.0f);
        case core::LogLevel::Error:
            return ImVec4(1.0f, 0.4f, 0.4f, 1.0f);
        case core::LogLevel::Info:
            break;
    }
    return ImVec4(0.85f, 0.85f, 0.85f, 1.0f);
}

}  // namespace

void LogConsole::OnEnable() {
    core::Log::AddSink(this);
    // A runtime may have no ImGui layer; the console then still collects lines for Lines and
    // ShownText.
    if (auto* layer = GetRuntime().GetSystem<ImGuiLayer>()) {
        layer->AddPanel(*this);
    }
}

void LogConsole::OnDisable() {
    core::Log::RemoveSink(this);
    // The layer only borrows its panels, so this one has to leave before it goes away.
    if (auto* layer = GetRuntime().GetSystem<ImGuiLayer>()) {
        layer->RemovePanel(*this);
    }
}

void LogConsole::Write(core::LogLevel level, std::string_view text) {
    if (_lines.size() == MaxLines) {
        _lines.pop_front();
    }
    _lines.push_back({level, std::string(text)});
}

void LogConsole::SetTextFilter(std::string_view text) {
    // One byte is kept for the terminator that ImGui and Shows rely on: a text of 200 bytes is cut
    // to 127.
    const size_t length = std::min(text.size(), sizeof(_filter) - 1);
    std::memcpy(_filter, text.data(), length);
    _filter[length] = '\0';
}

// The comparison relies on the LogLevel values rising with severity. The text filter is a plain,
// case-sensitive substring search, and an empty one lets every text through.
bool LogConsole::Shows(const Line& line) const {
    return line.level >= _minimumLevel &&
           (_filter[0] == '\0' || line.text.find(_filter) != std::string::npos);
}

std::string LogConsole::ShownText() const {
    std::string text;
    for (const Line& line : _lines) {
        if (Shows(line)) {
            text += line.text;
            text += '\n';
        }
    }
    return text;
}

void LogConsole::DrawPanel(float width, float height) {
    // It opens in the lower part of the screen, right of the performance monitor's corner and
    // short of the right edge, where the cheat menu's buttons are, and may be moved.
    constexpr float margin = 8.0f;
    // At width 1000 the window starts at max(200, 292) = 292 and is min(600, 700) = 600 wide; at
    // width 400 it starts at 200, capped at half the screen, and is 192 wide.
    const float left = std::min(std::max(width * 0.2f, PerfMonitor::CornerWidth), width * 0.5f);
    const float wide = std::min(width * 0.6f, width - left - margin);
    ImGui::SetNextWindowPos(ImVec2(left, height * 0.55f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(wide, height * 0.4f), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Log console", nullptr, ImGuiWindowFlags_NoSavedSettings)) {
        // ImGui wants an End for each Begin, even when Begin returns false because the window is
        // collapsed.
        ImGui::End();
        return;
    }
    // The radio buttons edit an int, so the level goes through a local copy and back.
    int level = static_cast<int>(_minimumLevel);
    ImGui::RadioButton("all", &level, static_cast<int>(core::LogLevel::Info));
    ImGui::SameLine();
    ImGui::RadioButton("warnings", &level, static_cast<int>(core::LogLevel::Warning));
    ImGui::SameLine();
    ImGui::RadioButton("errors", &level, static_cast<int>(core::LogLevel::Error));
    _minimumLevel = static_cast<core::LogLevel>(level);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(std::max(80.0f, ImGui::GetContentRegionAvail().x - 70.0f));
    ImGui::InputTextWithHint("##filter", "filter", _filter, sizeof(_filter));
    ImGui::SameLine();
    if (ImGui::Button("copy")) {
        ImGui::SetClipboardText(ShownText().c_str());
    }
    ImGui::Separator();
    ImGui::BeginChild("lines", ImVec2(0.0f, 0.0f), false, ImGuiWindowFlags_HorizontalScrollbar);
    for (const Line& line : _lines) {
        if (!Shows(line)) {
            continue;
        }
        ImGui::PushStyleColor(ImGuiCol_Text, LevelColor(line.level));
        // Printed without a format string, so a percent sign in a log line stays as it is.
        ImGui::TextUnformatted(line.text.data(), line.text.data() + line.text.size());
        ImGui::PopStyleColor();
    }
    // Follow new lines while scrolled to the bottom (as of the last frame); scrolling up stops
    // following.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) {
        ImGui::SetScrollHereY(1.0f);
    }
    ImGui::EndChild();
    ImGui::End();
}

}  // namespace engine::debug
