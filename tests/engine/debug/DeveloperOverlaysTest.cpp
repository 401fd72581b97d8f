// The developer overlays: nothing recorded while no panel shows, what the performance monitor
// measures, the log console's lines and filters, and both drawn with OpenGL over the frame.

#include <gtest/gtest.h>

#include <stb_image.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/debug/ImGuiLayer.h"
#include "engine/debug/LogConsole.h"
#include "engine/debug/PerfMonitor.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderHost.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TempFolder.h"

namespace engine::debug {
namespace {

// Allocates a few times in each of its updates.
class Allocating : public core::Behaviour {
protected:
    void Update() override {
        // Five separate allocations are the least an update makes. Clearing the vector frees the
        // integers but keeps its capacity, so later updates need not grow it again and the count
        // can drop to exactly five.
        for (int i = 0; i < 5; ++i) {
            _kept.push_back(std::make_unique<int>(i));
        }
        _kept.clear();
    }

private:
    std::vector<std::unique_ptr<int>> _kept;
};

// Runs the overlays against a backend that records commands instead of drawing, so tests can
// inspect a frame without OpenGL. The members are built in order: the render system needs the
// backend and the runtime's clock, and the layer is installed into that runtime last.
struct OverlayFixture : ::testing::Test {
    core::Runtime runtime;
    render::NullRenderBackend backend{{320, 200}, true};
    render::RenderSystem& render =
        runtime.AddSystem(std::make_unique<render::RenderSystem>(backend, runtime.GetTime()));
    ImGuiLayer& layer = ImGuiLayer::Install(runtime);

    OverlayFixture() { runtime.GetTime().SetFixedDeltaTime(1.0f / 60.0f); }

    // Counts the external draw commands in the backend's current frame. In these tests that is one
    // while a panel shows and none otherwise.
    int ExternalDraws() const {
        int draws = 0;
        for (const render::RenderCommand& command : backend.FrameCommands()) {
            draws += std::holds_alternative<render::DrawExternalCommand>(command) ? 1 : 0;
        }
        return draws;
    }
};

TEST_F(OverlayFixture, NothingIsRecordedOrMeasuredWhileNoPanelShows) {
    core::GameObject& monitor = runtime.CreateGameObject("PerfMonitor");
    // Switching the object off before adding the component means the monitor has not been active
    // when the first frame runs.
    monitor.SetActive(false);
    monitor.AddComponent<PerfMonitor>();
    runtime.Frame();
    EXPECT_EQ(ExternalDraws(), 0);
    EXPECT_FALSE(runtime.GetProfiler().IsEnabled());

    monitor.SetActive(true);
    runtime.Frame();
    EXPECT_EQ(ExternalDraws(), 1);
    // The profiler follows the monitor: it is on while the monitor is active and off again after
    // the deactivation below.
    EXPECT_TRUE(runtime.GetProfiler().IsEnabled());
    monitor.SetActive(false);
    runtime.Frame();
    EXPECT_EQ(ExternalDraws(), 0);
    EXPECT_FALSE(runtime.GetProfiler().IsEnabled());
    EXPECT_FALSE(layer.HasPanels());
}

TEST_F(OverlayFixture, TheMonitorMeasuresTheLastFramesStagesAllocationsAndDrawCalls) {
    runtime.CreateGameObject("Allocating").AddComponent<Allocating>();
    auto& monitor = runtime.CreateGameObject("PerfMonitor").AddComponent<PerfMonitor>();
    for (int i = 0; i < 10; ++i) {
        runtime.Frame();
    }
    const PerfMonitor::Sample& last = monitor.Last();
    // Allocations may not be counted in this build, in which case the number says nothing about
    // the allocating object.
    if (core::AllocationCounter::IsCounting()) {
        EXPECT_GE(last.allocations, 5u);
    }
    EXPECT_GT(last.frameMs, 0.0f);
    // Only the sum over the phases has to be positive, so a single phase too short to measure does
    // not fail the test.
    double measured = 0.0;
    for (const double milliseconds : last.phaseMs) {
        measured += milliseconds;
    }
    EXPECT_GT(measured, 0.0);
    EXPECT_GE(last.drawCalls, 0);
    EXPECT_GT(monitor.FramesPerSecond(), 0.0f);
    EXPECT_GT(monitor.ResidentMb(), 1.0);
}

TEST_F(OverlayFixture, TheConsoleKeepsTheLogsLinesWhileOnAndShowsWhatItsFiltersLetThrough) {
    core::GameObject& object = runtime.CreateGameObject("LogConsole");
    auto& console = object.AddComponent<LogConsole>();
    core::Log::Info("bus left the depot");
    core::Log::Warning("bus late");
    core::Log::Error("depot on fire");
    // Deactivating the object ends the listening but keeps the lines already collected, so the
    // count below is three and not four.
    object.SetActive(false);
    core::Log::Error("not heard");
    EXPECT_EQ(console.Lines().size(), 3u);
    EXPECT_EQ(console.ShownText(), "bus left the depot\nbus late\ndepot on fire\n");
    console.SetLevelFilter(core::LogLevel::Warning);
    EXPECT_EQ(console.ShownText(), "bus late\ndepot on fire\n");
    // Both filters apply together: "bus left the depot" contains the text but is below Warning,
    // and "depot on fire" has the level but not the text.
    console.SetTextFilter("bus");
    EXPECT_EQ(console.ShownText(), "bus late\n");

    object.SetActive(true);
    // The loop logs five lines more than the console may hold, numbered from 0 to MaxLines + 4.
    // The size stays at the limit, and the newest line is the last one.
    for (size_t i = 0; i < LogConsole::MaxLines + 5; ++i) {
        core::Log::Info("line " + std::to_string(i));
    }
    EXPECT_EQ(console.Lines().size(), LogConsole::MaxLines);
    EXPECT_EQ(console.Lines().back().text, "line " + std::to_string(LogConsole::MaxLines + 4));
}

// The overlays drawn by OpenGL on Mesa: the monitor's corner and the console's panel change
// the pixels of the frames they are on (ImGui shows a new window from its second frame).
TEST(OverlayPixelsTest, BothOverlaysDrawOverTheFrame) {
    std::string error;
    auto host = render::RenderHost::Create(
        {nullptr, true, {640, 480}, std::string(DEPOT_SOURCE_DIR) + "/assets/shaders"}, error);
    // A machine without a usable OpenGL context skips the test instead of failing it.
    if (!host) {
        GTEST_SKIP() << "no OpenGL context for offscreen rendering: " << error;
    }
    depot::testing::TempFolder folder("overlay-pixels");
    auto runtime = std::make_unique<core::Runtime>();
    host->Install(*runtime);
    ImGuiLayer::Install(*runtime);
    core::GameObject& monitor = runtime->CreateGameObject("PerfMonitor");
    monitor.AddComponent<PerfMonitor>();
    core::GameObject& console = runtime->CreateGameObject("LogConsole");
    console.AddComponent<LogConsole>();
    // Whether the pixels (x, y from the top left) of the last of two frames are not the sky.
    const auto covered = [&](const std::vector<std::pair<int, int>>& points) {
        runtime->Frame();
        runtime->Frame();
        const std::string path = (folder.Path() / "frame.png").string();
        std::string failure;
        EXPECT_TRUE(host->WriteScreenshot(path, failure)) << failure;
        int width = 0;
        int height = 0;
        int channels = 0;
        // The last argument makes stb_image deliver three bytes per pixel whatever the file holds,
        // and the offset below relies on that.
        unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 3);
        std::vector<bool> answers;
        if (data == nullptr) {
            ADD_FAILURE() << "no screenshot";
            // The empty answer also fails the caller's comparison, which expects two values.
            return answers;
        }
        const auto sky = render::RenderSystem::SkyColor;
        for (const auto& [x, y] : points) {
            // Rows are stored from the top without padding. In a frame 640 wide, the point (20,
            // 470) starts at byte (470 * 640 + 20) * 3 = 902460.
            const unsigned char* pixel = data + (static_cast<size_t>(y) * width + x) * 3;
            // One channel differing by more than 0.05, about 13 of 255 steps, is enough to count
            // as covered; smaller differences pass as rounding of the sky colour.
            answers.push_back(std::abs(pixel[0] / 255.0f - sky.r) > 0.05f ||
                              std::abs(pixel[1] / 255.0f - sky.g) > 0.05f ||
                              std::abs(pixel[2] / 255.0f - sky.b) > 0.05f);
        }
        stbi_image_free(data);
        return answers;
    };
    // Both points lie near the bottom of the frame, 10 and 60 rows above its lower edge.
    const std::vector<std::pair<int, int>> points{{20, 470}, {320, 420}};
    EXPECT_EQ(covered(points), (std::vector<bool>{true, true}));
    monitor.SetActive(false);
    console.SetActive(false);
    // With both objects off the same points show sky again, so it was the overlays that covered
    // them before.
    EXPECT_EQ(covered(points), (std::vector<bool>{false, false}));
    runtime.reset();
}

}  // namespace
}  // namespace engine::debug
