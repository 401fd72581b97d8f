// The loading screen through the real boot of the shipped game: from the first presented frame
// until its fade has ended after the game scene loaded.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <stb_image.h>

#include "tests/main/GameRunFixture.h"

namespace depot {
namespace {

namespace fs = std::filesystem;
using testing::Json;

using Rgb = std::array<int, 3>;

// The "Evening" preset the shipped screen uses, and the sky the depot's camera clears to.
constexpr Rgb Top{23, 36, 77};
constexpr Rgb Bottom{237, 133, 69};

class LoadingScreenRunTest : public testing::GameRunTest {
protected:
    // The pixel at (x, y) from the top left of a screenshot.
    static Rgb Pixel(const fs::path& png, int x, int y) {
        int width = 0;
        int height = 0;
        int channels = 0;
        unsigned char* data = stbi_load(png.string().c_str(), &width, &height, &channels, 3);
        EXPECT_NE(data, nullptr) << png;
        if (data == nullptr) {
            return {};
        }
        const unsigned char* p = data + (static_cast<size_t>(y) * width + x) * 3;
        const Rgb rgb{p[0], p[1], p[2]};
        stbi_image_free(data);
        return rgb;
    }
    static bool Near(const Rgb& a, const Rgb& b, int tolerance) {
        for (size_t i = 0; i < 3; ++i) {
            if (std::abs(a[i] - b[i]) > tolerance) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(LoadingScreenRunTest, TheBootShowsTheScreenFromTheFirstFrameUntilItsFadeAfterTheGameLoads) {
    ASSERT_EQ(Run("boot", "--frames 130"), 0) << Read(folder / "boot.err");
    double firstFrame = -1;
    double gameLoaded = -1;
    double bootDone = -1;
    int commands = 0;
    std::vector<Json> screen;
    for (const Json& event : Events("boot")) {
        if (firstFrame < 0 && event["event"] == "boot-step") {
            firstFrame = event["t"];
        }
        if (event["event"] == "scene-loaded" && event["name"] == "Game") {
            gameLoaded = event["t"];
        }
        if (event["event"] == "boot-step" && event["context"] == "AppContext") {
            if (event["command"].is_null()) {
                bootDone = event["t"];
            } else {
                ++commands;
            }
        }
        if (event["event"] == "loading-screen") {
            screen.push_back(event);
        }
    }
    ASSERT_GE(screen.size(), 3u);
    // Shown in the first frame; the bars' range is one less than the application's boot
    // commands.
    EXPECT_EQ(screen.front()["state"], "shown");
    EXPECT_EQ(screen.front()["t"], firstFrame);
    ASSERT_GE(commands, 2);
    EXPECT_EQ(screen.front()["max"], commands - 1);
    for (size_t i = 1; i + 1 < screen.size(); ++i) {
        EXPECT_EQ(screen[i]["state"], "progress");
        EXPECT_LE(screen[i]["t"].get<double>(), bootDone);
    }
    // The boot ends once the game scene has loaded; the screen goes 0.5 s + 1.25 s later.
    ASSERT_GT(gameLoaded, 0);
    EXPECT_GE(bootDone, gameLoaded);
    EXPECT_EQ(screen.back()["state"], "hidden");
    EXPECT_NEAR(screen.back()["t"].get<double>() - bootDone, 1.75, 1.5 / 60);
}

TEST_F(LoadingScreenRunTest, TheFramesShowTheGradientAndTheBarsThenTheDepotThroughTheFade) {
    const fs::path first = folder / "first.png";
    ASSERT_EQ(Run("first", "--frames 1 --screenshot " + first.string()), 0)
        << Read(folder / "first.err");
    // The preset's gradient from top to bottom, over the whole screen.
    EXPECT_TRUE(Near(Pixel(first, 5, 0), Top, 6));
    EXPECT_TRUE(Near(Pixel(first, 1275, 719), Bottom, 6));
    const Rgb middle = Pixel(first, 640, 440);
    for (size_t i = 0; i < 2; ++i) {  // red and green: blue hardly changes
        EXPECT_GT(middle[i], std::min(Top[i], Bottom[i]) + 10);
        EXPECT_LT(middle[i], std::max(Top[i], Bottom[i]) - 10);
    }
    // The plain bar is full at once (the boot ran in the first frame); the animated bar has not
    // moved yet, and its right end shows the plain bar's lighter fill over the shadow.
    const Rgb bar = Pixel(first, 1000, 533);
    const Rgb beside = Pixel(first, 1000, 500);
    EXPECT_GT(bar[0] + bar[1] + bar[2], beside[0] + beside[1] + beside[2]);

    // Mid-fade the depot shows through: the top corner is between the preset and the sky.
    const fs::path fading = folder / "fading.png";
    const fs::path after = folder / "after.png";
    ASSERT_EQ(Run("fading", "--frames 55 --screenshot " + fading.string()), 0);
    ASSERT_EQ(Run("after", "--frames 130 --screenshot " + after.string()), 0);
    const Rgb sky = Pixel(after, 5, 0);
    EXPECT_FALSE(Near(sky, Top, 40));
    const Rgb blend = Pixel(fading, 5, 0);
    for (size_t i = 0; i < 3; ++i) {
        const int low = std::min(sky[i], Top[i]);
        const int high = std::max(sky[i], Top[i]);
        EXPECT_GT(blend[i], low + (high - low) / 5) << i;
        EXPECT_LT(blend[i], high - (high - low) / 5) << i;
    }
}

}  // namespace
}  // namespace depot
