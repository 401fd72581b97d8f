/*
 * Measures frames and shows the results in a small fixed window. Update takes the time between two
 * of its calls as one frame's length, gathers the profiler, allocation and draw call figures for
 * that frame into _last, and puts the length into a ring buffer. DrawPanel and FramesPerSecond
 * only read what Update left. OnEnable starts the profiler and resets the history, and OnDisable
 * stops the profiler again.
 */
#include "engine/debug/PerfMonitor.h"

#include <imgui.h>

#include <algorithm>

#include "engine/core/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/debug/ImGuiLayer.h"
#include "engine/debug/ResidentMemory.h"
#include "engine/render/RenderSystem.h"

namespace engine::debug {

namespace {

// Reading /proc takes a system call; a few times a second is enough for a number people read.
constexpr double MemoryReadSeconds = 0.25;

}  // namespace

// Divides the number of frames by their total time rather than averaging the rates of single
// frames: frames of 10 and 30 ms give 1000 * 2 / 40 = 50. It is 0 until a frame has been measured.
float PerfMonitor::FramesPerSecond() const {
    float total = 0.0f;
    for (size_t i = 0; i < _count; ++i) {
        total += _frameMs[i];
    }
    return total > 0.0f ? 1000.0f * static_cast<float>(_count) / total : 0.0f;
}

void PerfMonitor::OnEnable() {
    core::Runtime& runtime = GetRuntime();
    runtime.GetProfiler().StartProfiling();
    if (auto* layer = runtime.GetSystem<ImGuiLayer>()) {
        layer->AddPanel(*this);
    }
    // The old times may stay in the buffer, since readers look only at the first _count slots
    // until it is full.
    _count = 0;
    _next = 0;
    // A negative start means there is no frame to close yet, so the first Update only notes the
    // time and the inactive spell is not counted as one long frame.
    _lastFrameStart = -1.0;
    _lastAllocations = core::AllocationCounter::Count();
    _nextMemoryRead = 0.0;
}

void PerfMonitor::OnDisable() {
    core::Runtime& runtime = GetRuntime();
    runtime.GetProfiler().StopProfiling();
    if (auto* layer = runtime.GetSystem<ImGuiLayer>()) {
        layer->RemovePanel(*this);
    }
}

// Each Update closes the measure of the frame before it.
void PerfMonitor::Update() {
    core::Runtime& runtime = GetRuntime();
    const double now = runtime.GetTime().RealtimeSinceStartup();
    const uint64_t allocations = core::AllocationCounter::Count();
    if (_lastFrameStart >= 0.0) {
        _last.frameMs = static_cast<float>((now - _lastFrameStart) * 1000.0);
        for (size_t phase = 0; phase < core::ProfilePhaseCount; ++phase) {
            _last.phaseMs[phase] =
                runtime.GetProfiler().Milliseconds(static_cast<core::ProfilePhase>(phase));
        }
        // The counter is read once per Update and that same reading starts the next frame, so no
        // allocation falls between two frames.
        _last.allocations = allocations - _lastAllocations;
        if (auto* render = runtime.GetSystem<render::RenderSystem>()) {
            _last.drawCalls = render->GetBackend().Stats().drawCalls;
        }
        _frameMs[_next] = _last.frameMs;
        // After slot 299 the index returns to 0, and from then on each new time replaces the
        // oldest.
        _next = (_next + 1) % HistoryFrames;
        _count = std::min(_count + 1, HistoryFrames);
    }
    _lastFrameStart = now;
    _lastAllocations = allocations;
    if (now >= _nextMemoryRead) {
        _residentMb = ResidentMegabytes();
        _nextMemoryRead = now + MemoryReadSeconds;
    }
}

void PerfMonitor::DrawPanel(float, float height) {
    // The bottom left corner, clear of the windows' titles and buttons.
    ImGui::SetNextWindowPos(ImVec2(8.0f, height - 8.0f), ImGuiCond_Always, ImVec2(0.0f, 1.0f));
    ImGui::SetNextWindowBgAlpha(0.75f);
    constexpr ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
        ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    if (!ImGui::Begin("Performance", nullptr, flags)) {
        ImGui::End();
        return;
    }
    ImGui::Text("%.0f fps   %.2f ms", static_cast<double>(FramesPerSecond()),
                static_cast<double>(_last.frameMs));
    // Oldest first: the ring buffer read from the slot after the newest.
    const int count = static_cast<int>(_count);
    // Until the buffer is full the oldest time is in slot 0. Once full, _next is the slot to be
    // overwritten next and so the oldest: with _next at 5, slot 4 is the newest.
    const int offset = _count == HistoryFrames ? static_cast<int>(_next) : 0;
    float highest = 0.0f;
    for (size_t i = 0; i < _count; ++i) {
        highest = std::max(highest, _frameMs[i]);
    }
    // The scale reaches at least 20 ms, so short, steady frames stay low in the graph, while a 50
    // ms frame raises it to 50. The graph's width of 260 is part of CornerWidth; change them
    // together.
    ImGui::PlotLines("##frames", _frameMs.data(), count, offset, "frame ms", 0.0f,
                     std::max(highest, 20.0f), ImVec2(260.0f, 60.0f));
    for (size_t phase = 0; phase < core::ProfilePhaseCount; ++phase) {
        const std::string_view name =
            core::FrameProfiler::Name(static_cast<core::ProfilePhase>(phase));
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        ImGui::Text("%-15.*s %6.2f ms", static_cast<int>(name.size()), name.data(),
                    _last.phaseMs[phase]);
    }
    ImGui::Separator();
    ImGui::Text("draw calls    %d", _last.drawCalls);
    ImGui::Text("allocations   %llu", static_cast<unsigned long long>(_last.allocations));
    ImGui::Text("resident      %.1f MB", _residentMb);
    ImGui::End();
}

}  // namespace engine::debug
