// Runs the depot executable as a user would and checks what it leaves behind.

#include "tests/support/LocalServer.h"
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <stb_image.h>
#include <nlohmann/json.hpp>

namespace depot {
namespace {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string errors;
};

class DepotRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = _temp.Path();
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs depot with the arguments (a headless run with its own data folder), capturing stderr.
    Result Run(const std::string& arguments) {
        const fs::path errors = folder / "stderr.txt";
        const std::string command = std::string(DEPOT_BINARY_DIR) + "/main/depot --headless " +
                                    "--data-dir " + (folder / "data").string() + " " + arguments +
                                    " 2>" + errors.string();
        const int raw = std::system(command.c_str());
        Result result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.errors = Read(errors);
        return result;
    }

    static std::string Read(const fs::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    ::depot::testing::TempFolder _temp{"depot-run"};
    fs::path folder;
};

TEST_F(DepotRunTest, HeadlessRunForTenFramesEndsNormallyWithStats) {
    const fs::path stats = folder / "stats.json";
    const auto monotonicMs = [] {
        return std::chrono::duration<double, std::milli>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    const double spawned = monotonicMs();
    Result result = Run("--frames 10 --stats " + stats.string());
    const double ended = monotonicMs();
    EXPECT_EQ(result.status, 0) << result.errors;
    const auto json = nlohmann::json::parse(Read(stats));
    EXPECT_EQ(json["frames"], 10);
    EXPECT_GT(json["firstFrameMs"].get<double>(), 0.0);
    // The first frame on the clock every process shares: after the spawn, before the end.
    EXPECT_GT(json["firstFrameMonotonicMs"].get<double>(), spawned);
    EXPECT_LT(json["firstFrameMonotonicMs"].get<double>(), ended);
    EXPECT_GT(json["peakRssMb"].get<double>(), 0.0);
    EXPECT_TRUE(json["frameMs"].contains("p99"));
}

// A drawing run (a screenshot is asked) profiles every frame: each line names its frame and all
// seven phases, which add up to its total, and the frames that draw spend time submitting.
TEST_F(DepotRunTest, ProfileHasALineOfPhasesForEveryFrame) {
    const fs::path profile = folder / "profile.jsonl";
    Result result = Run("--frames 5 --size 64x40 --screenshot " + (folder / "shot.png").string() +
                        " --profile " + profile.string());
    ASSERT_EQ(result.status, 0) << result.errors;
    std::ifstream lines(profile);
    int frame = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto json = nlohmann::json::parse(line);
        EXPECT_EQ(json["frame"], ++frame);
        double sum = 0.0;
        for (const char* phase : {"input", "simulation", "animation", "uiLayout",
                                  "renderRecording", "gpuSubmission", "present"}) {
            ASSERT_TRUE(json.contains(phase)) << line;
            EXPECT_GE(json[phase].get<double>(), 0.0) << line;
            sum += json[phase].get<double>();
        }
        EXPECT_NEAR(json["total"].get<double>(), sum, 0.001) << line;
        EXPECT_GT(json["gpuSubmission"].get<double>(), 0.0) << line;
    }
    EXPECT_EQ(frame, 5);
}

TEST_F(DepotRunTest, SecondsOfGameTimeFollowTheFixedStep) {
    const fs::path stats = folder / "stats.json";
    Result result = Run("--seconds 1 --fixed-dt 0.1 --stats " + stats.string());
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(nlohmann::json::parse(Read(stats))["frames"], 10);
}

TEST_F(DepotRunTest, HeadlessScreenshotIsAPngOfTheLastFrameAtTheScreenSize) {
    const fs::path shot = folder / "shot.png";
    const fs::path empty = folder / "Empty.json";
    std::ofstream(empty) << R"({"name": "Empty", "objects": []})";
    Result result =
        Run("--frames 3 --size 64x40 --scene " + empty.string() + " --screenshot " + shot.string());
    ASSERT_EQ(result.status, 0) << result.errors;
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "no PNG at " << shot;
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 40);
    // An empty scene has no camera: the frame is the sky colour.
    const unsigned char* centre = pixels + (20 * 64 + 32) * 3;
    EXPECT_NEAR(centre[0], 135, 2);
    EXPECT_NEAR(centre[1], 189, 2);
    EXPECT_NEAR(centre[2], 235, 2);
    stbi_image_free(pixels);
}

// The UI demo's slider fill (blue) reads 3 of 10 at the start; each scripted tap on the button
// adds one, so two taps take the fill past the middle of the bar.
TEST_F(DepotRunTest, ScriptedTapUiClicksTheDemoButtonAndTheScreenshotShowsIt) {
    const fs::path script = folder / "taps.jsonl";
    std::ofstream(script) << R"({"t": 0.2, "type": "tap-ui", "path": "Canvas/Panel/Button"})"
                          << "\n"
                          << R"({"t": 0.4, "type": "tap-ui", "path": "Canvas/Panel/Button"})"
                          << "\n";
    auto blueAt = [&](const std::string& input, int x, int y) {
        const fs::path shot = folder / "ui.png";
        const std::string scene = std::string(DEPOT_SOURCE_DIR) + "/assets/scenes/UiDemo.json";
        Result result =
            Run("--frames 40 --scene " + scene + " --screenshot " + shot.string() + input);
        EXPECT_EQ(result.status, 0) << result.errors;
        int width = 0;
        int height = 0;
        int channels = 0;
        unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
        EXPECT_NE(pixels, nullptr);
        if (pixels == nullptr) {
            return false;
        }
        const unsigned char* at = pixels + (y * width + x) * 3;
        const bool blue = at[2] > 150 && at[0] < 90;
        stbi_image_free(pixels);
        return blue;
    };
    EXPECT_TRUE(blueAt("", 500, 381));
    EXPECT_FALSE(blueAt("", 600, 381));
    EXPECT_TRUE(blueAt(" --input " + script.string(), 600, 381));
    EXPECT_FALSE(blueAt(" --input " + script.string(), 680, 381));
}

TEST_F(DepotRunTest, BadArgumentsEndWithStatusTwoAndOneLine) {
    Result result = Run("--frames 10 --warp 9");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.errors, "depot: unknown option '--warp' (see --help)\n");
}

TEST_F(DepotRunTest, ASceneWithABadReferenceEndsWithStatusTwoNamingFileObjectAndField) {
    const fs::path scene = folder / "Bad.json";
    std::ofstream(scene) << R"({"name": "Bad", "objects": [{"id": 1, "name": "Root",
        "children": [{"id": 2, "name": "Child", "components": [
            {"type": "InstallerContextView", "fields": {"Installers": [42]}}]}]}]})";
    Result result = Run("--frames 10 --scene " + scene.string());
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.errors, "depot: " + scene.string() +
                                 ": object \"Root/Child\": component \"InstallerContextView\": "
                                 "field \"Installers[0]\": no object or component has id 42\n");
}

TEST_F(DepotRunTest, TheTraceRecordsTheFirstSceneOfTheBuild) {
    const fs::path trace = folder / "trace.jsonl";
    Result result = Run("--frames 3 --trace " + trace.string());
    ASSERT_EQ(result.status, 0) << result.errors;
    const auto line = nlohmann::json::parse(Read(trace).substr(0, Read(trace).find('\n')));
    EXPECT_EQ(line["event"], "scene-loaded");
    EXPECT_EQ(line["index"], 0);
    EXPECT_EQ(line["name"], "App");
}

TEST_F(DepotRunTest, TheLogShowsTheWholeBootOfTheApplication) {
    // The privacy-law endpoint answers after the run, so its end does not race the boot's lines.
    testing::LocalServer endpoint;
    ASSERT_TRUE(endpoint.IsValid());
    endpoint.Silence("/iploc/");
    const fs::path log = folder / "boot.log";
    Result result =
        Run("--frames 5 --geolocation-url " + endpoint.Url("") + " --log " + log.string());
    ASSERT_EQ(result.status, 0) << result.errors;
    std::vector<std::string> lines;
    std::istringstream text(Read(log));
    for (std::string line; std::getline(text, line);) {
        lines.push_back(std::regex_replace(line, std::regex(" - [0-9]+ms$"), " - Nms"));
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "[CONTEXT::Binding] Core.Utilities.Installer.UtilitiesPackageInstaller "
                  "(Core.Utilities.Installer.UtilitiesPackageInstaller)",
                  "[CONTEXT::Binding] SavePackageInstaller "
                  "(Core.Save.Installer.SavePackageInstaller)",
                  "[CONTEXT::Binding] WindowsPackageInstaller "
                  "(Core.WindowsManager.Installer.WindowsPackageInstaller)",
                  "[CONTEXT::Binding] CameraManagerInstaller "
                  "(Core.Camera.Installer.CameraManagerInstaller)",
                  "[CONTEXT::Binding] SoundPackageInstaller "
                  "(Core.SoundService.Installer.SoundPackageInstaller)",
                  "[CONTEXT::Binding] CheatPackageInstaller "
                  "(Core.Cheats.Installer.CheatPackageInstaller)",
                  "[CONTEXT::Binding] GeneralConfigInstaller "
                  "(Core.Api.General.GeneralConfigInstaller)",
                  "[CONTEXT::Binding] SDKBundlePackageInstaller "
                  "(Core.SDKBundleProvider.SDKBundlePackageInstaller)",
                  // The SDK core starts with the application scene, before the boot.
                  "[ZorvLog - INFOS] Core initialisation",
                  "warning: [ZorvLog - WARNING] No ads mediation SDK detected",
                  "[ZorvLog - INFOS] ModuleInterpreter initialization",
                  "[ZorvLog - INFOS] Number of ConsentModule ? 3",
                  "warning: [ZorvLog - WARNING] Protocol not set yet. ProcessConsent will be "
                  "called when SetProtocol is called",
                  "[CONTEXT] PreExecuted time  - Nms",
                  "[CONTEXT::Execute] Core.WindowsManager.Installer.WindowsInitializeCommand",
                  "[AppContext] Windows Manager Command Begin",
                  "WindowCacheModel initialized",
                  "WindowService initialized",
                  "[AppContext] Windows Manager Command End",
                  "[CONTEXT::Release] Core.WindowsManager.Installer.WindowsInitializeCommand"
                  " - Nms",
                  "[CONTEXT::Execute] Core.Installers.InjectCommand<Core.Camera.ICameraManager>",
                  "[CONTEXT::Release] Core.Installers.InjectCommand<Core.Camera.ICameraManager>"
                  " - Nms",
                  "[CONTEXT::Execute] "
                  "Core.Installers.InjectCommand<Core.Api.SoundService.ISoundOperationsService>",
                  "[CONTEXT::Release] "
                  "Core.Installers.InjectCommand<Core.Api.SoundService.ISoundOperationsService>"
                  " - Nms",
                  "[CONTEXT::Execute] "
                  "Core.Installers.InjectCommand<Core.SDKBundleProvider.ISDKInitialization>",
                  "warning: [ZorvLog - WARNING] File user_consent.json does not exists",
                  "[ZorvLog - INFOS] IP Geolocation request start...",
                  "[CONTEXT::Release] "
                  "Core.Installers.InjectCommand<Core.SDKBundleProvider.ISDKInitialization>"
                  " - Nms",
                  "[CONTEXT::Execute] Core.App.LoadNextSceneCommand",
                  // The game scene binds while the application's sequence waits for its load.
                  "[CONTEXT::Binding] MyInstaller (Game.Context.MyInstaller)",
                  "[CONTEXT::Binding] WindowsInstaller (Game.Context.WindowsInstaller)",
                  "File doesn't exists: " + (folder / "data").string() + "//Saves/SaveData.data",
                  // The depot's navigation mesh ships with the assets: even a first start
                  // builds none.
                  "NavMeshCache: loaded " + std::string(DEPOT_SOURCE_DIR) +
                      "/assets/NavMeshCache/Game.navmesh",
                  "Navigation mesh for Game: 101 polygons",
                  "[CONTEXT::Release] Core.App.LoadNextSceneCommand - Nms",
                  "[CONTEXT] Launch time  - Nms",
                  "[CONTEXT] PreExecuted time  - Nms",
                  "[CONTEXT::Execute] Game.Context.InitializeWindowCommand",
                  "[CONTEXT::Release] Game.Context.InitializeWindowCommand - Nms",
                  "[CONTEXT] Launch time  - Nms",
                  // The number of level switchers in the depot.
                  "77",
                  "Saved: SaveData",
                  "Saved: LastSaveTime",
              }));
}

// The demo's walker crosses the yard on the built navigation mesh, around the crates, into the
// lamp's trigger pad and out again on its way back.
TEST_F(DepotRunTest, TheDemoWalkerReachesTheTriggerPadOnTheBuiltNavMesh) {
    const fs::path trace = folder / "trace.jsonl";
    const fs::path log = folder / "demo.log";
    Result result =
        Run("--seconds 8 --scene " + std::string(DEPOT_SOURCE_DIR) +
            "/assets/scenes/Demo.json --trace " + trace.string() + " --log " + log.string());
    ASSERT_EQ(result.status, 0) << result.errors;

    std::smatch polygons;
    const std::string logText = Read(log);
    ASSERT_TRUE(std::regex_search(logText, polygons,
                                  std::regex("Navigation mesh for Demo: ([0-9]+) polygons")))
        << logText;
    EXPECT_GT(std::stoi(polygons[1]), 0);

    std::vector<std::string> events;
    std::istringstream lines(Read(trace));
    for (std::string line; std::getline(lines, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "scene-loaded") {
            continue;
        }
        events.push_back(event["event"].get<std::string>() + " " +
                         event["object"].get<std::string>());
    }
    // Into the pad, to the patrol's first point on it, then out towards the second point.
    EXPECT_EQ(events,
              (std::vector<std::string>{"demo-trigger-enter Walker", "demo-patrol-arrived Walker",
                                        "demo-trigger-exit Walker"}));
}

// The window and camera test scene (tests/data/uitools) played from its script: a tap on a box
// opens its window, the close button and a tap on the shading close popups, a tap on a box
// behind an open popup is refused, a drag pans and wheel steps zoom the camera.
TEST_F(DepotRunTest, ScriptedTapsDragAndWheelOpenAndCloseWindowsAndMoveTheCamera) {
    // The script waits out the shading's half-second fade at start, which catches taps.
    const fs::path assets = fs::path(DEPOT_SOURCE_DIR) / "tests/data/uitools";
    const fs::path script = assets / "script.jsonl";
    const fs::path trace = folder / "trace.jsonl";
    const fs::path state = folder / "state.json";
    Result result = Run("--seconds 8 --assets " + assets.string() + " --input " + script.string() +
                        " --trace " + trace.string() + " --dump-state " + state.string());
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors.find("error"), std::string::npos) << result.errors;

    std::vector<std::string> windows;
    std::istringstream lines(Read(trace));
    for (std::string line; std::getline(lines, line);) {
        const auto event = nlohmann::json::parse(line);
        const std::string kind = event["event"];
        if (kind == "window-opened" || kind == "window-closed") {
            windows.push_back(kind + " " + event["window"].get<std::string>() + " " +
                              event["layer"].get<std::string>());
        }
    }
    EXPECT_EQ(windows, (std::vector<std::string>{
                           "window-opened DemoCounterWindow MoneyCounter",
                           "window-opened DemoPopupWindow UpgradeFacilitiesPopup",
                           "window-closed DemoPopupWindow UpgradeFacilitiesPopup",
                           "window-opened DemoOtherPopupWindow UpgradeFacilitiesPopup",
                           "window-closed DemoOtherPopupWindow UpgradeFacilitiesPopup",
                       }));

    const auto dump = nlohmann::json::parse(Read(state));
    EXPECT_EQ(dump["windows"]["MoneyCounter"], "DemoCounterWindow");
    EXPECT_TRUE(dump["windows"]["UpgradeFacilitiesPopup"].is_null());
    // A drag to the left pans the camera to the right; the camera starts at the origin with a
    // 60 degree view.
    EXPECT_GT(dump["camera"]["position"][0].get<double>(), 1.0);
    EXPECT_LT(dump["camera"]["zoom"].get<double>(), 59.0);
}

}  // namespace
}  // namespace depot
