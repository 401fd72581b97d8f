// The chart as a designer opens it: a PNG that decodes at the chart's size and an SVG of the
// same drawing, with every purchase labelled and the stalls shaded.

#include <stb_image.h>

#include <string>

#include "engine/core/FileIO.h"
#include "tests/tools/balance/BalanceFixture.h"
#include "tools/balance/Chart.h"
#include "tools/balance/Summary.h"

namespace tools::balance {
namespace {

// What these tests read back is small; a limit keeps a runaway file from costing the run.
constexpr size_t TestFileBytes = size_t{64} << 20;

namespace fs = std::filesystem;
using ChartTest = testing::BalanceFixture;

// The width and height of a PNG file, decoded in full; {0, 0} when it does not decode.
std::pair<int, int> Decode(const fs::path& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        return {0, 0};
    }
    stbi_image_free(pixels);
    return {width, height};
}

TEST_F(ChartTest, WritesAPngAndAnSvgOfOneRunWithEveryPurchaseLabelled) {
    Define("Bus", R"({"facilityClass": {"module": 1, "type": 0}, "BuyCost": 2000,
                      "PassiveEarn": 10, "PassiveEarnFactor": 5, "UpgradeCost": 100,
                      "UpgradeCostFactor": 2, "MaxLevel": 2})");
    Define("Seat", R"({"facilityClass": {"module": 1, "type": 1}, "BuyCost": 50,
                       "PassiveEarn": 1, "MaxLevel": 1, "masterScriptable": "Facilities/Bus"})");
    const FacilitySet facilities = Load();
    const RunRecord record = Play(facilities, "cheapest", 3600.0);
    const Summary summary = Summary::Of(record, 150.0);
    std::string error;
    // The extension given is replaced: both pictures are written.
    ASSERT_TRUE(Chart::Write(File("pace.png"), {{&record, &summary}}, 150.0, error)) << error;
    EXPECT_EQ(Decode(File("pace.png")), std::make_pair(Chart::MinimumWidth, Chart::Height));

    const std::string svg = *engine::core::ReadFile(File("pace.svg").string(), TestFileBytes);
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1600\" height=\"900\"",
                        0),
              0u);
    for (const char* label : {">Bus 1<", ">Seat 1<", ">Bus 2<", ">wait over 150 s of play<"}) {
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    }
    // One stall, from the seat to the upgrade: shaded in the stall colour.
    EXPECT_NE(svg.find("fill=\"#f4a261\" fill-opacity=\"0.25\""), std::string::npos);
}

TEST_F(ChartTest, GrowsWideEnoughForItsLabelsAndDrawsTwoRunsTogether) {
    const FacilitySet shipped = testing::Shipped().Load();
    const RunRecord record = Play(shipped, "cheapest", 12 * 3600.0);
    const RunRecord other = Play(shipped, "payback", 12 * 3600.0);
    const Summary summary = Summary::Of(record, 180.0);
    const Summary otherSummary = Summary::Of(other, 180.0);
    std::string error;
    ASSERT_TRUE(Chart::Write(File("both"), {{&record, &summary}, {&other, &otherSummary}}, 180.0,
                             error))
        << error;
    const auto [width, height] = Decode(File("both.png"));
    EXPECT_EQ(height, Chart::Height);
    // Labels of both runs side by side, a line (13 px) apart at least.
    EXPECT_GE(width, 13 * static_cast<int>(record.purchases.size() + other.purchases.size()));
    const std::string svg = *engine::core::ReadFile(File("both.svg").string(), TestFileBytes);
    EXPECT_NE(svg.find("width=\"" + std::to_string(width) + "\""), std::string::npos);
    EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);
    EXPECT_NE(svg.find(">" + other.folder + "<"), std::string::npos);
}

TEST_F(ChartTest, AFileThatCannotBeWrittenIsAnErrorAndLeavesNothing) {
    Define("Bus", R"({"facilityClass": {"module": 1, "type": 0}, "CurrentLevel": 1})");
    const RunRecord record = Play(Load(), "cheapest", 60.0);
    const Summary summary = Summary::Of(record, 180.0);
    std::string error;
    EXPECT_FALSE(Chart::Write(File("missing/pace"), {{&record, &summary}}, 180.0, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(File("missing")));
}

}  // namespace
}  // namespace tools::balance
