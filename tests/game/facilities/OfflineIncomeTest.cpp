/*
 * Checks how time away turns into income: first the tick count alone, then a full start, quit and
 * restart. Each restart case begins with an empty save folder, moves the fixture's clock between
 * two starts, and compares the payment and the money with the expected ticks. The order matters,
 * since the quit records the time that the next start measures from.
 */
#include "game/facilities/OfflineIncome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/game/facilities/EconomyFixture.h"

namespace game::facilities {
namespace {

constexpr double Period = 20.0;

// A bus that earns 10 a tick from the start and a stop nobody has bought.
class OfflineIncomeTest : public testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Define("Bus", R"({"facilityClass": {"module": 1, "type": 0}, "CurrentLevel": 1,
                          "PassiveEarn": 10})");
        // With no level set, its 99 must stay out of the sum: 30 ticks pay 300, not 3270.
        Define("Stop", R"({"facilityClass": {"module": 4, "type": 2}, "PassiveEarn": 99})");
    }
    OfflineIncome::Payment Pay() {
        return OfflineIncome::Pay(*gameData, *balance, gameData->FacilityScriptableList(), Period);
    }
};

// A part of a tick pays nothing, so 19 seconds give 0. The cap is 7200 / 20 = 360 ticks, and the
// last input is too large for a signed 32-bit integer.
TEST(OfflineIncomeRuleTest, WholeTicksOfTheTimeAwayUpToTwoHours) {
    EXPECT_EQ(OfflineIncome::MissedTicks(std::nullopt, Period), 0);
    EXPECT_EQ(OfflineIncome::MissedTicks(-3600, Period), 0);
    EXPECT_EQ(OfflineIncome::MissedTicks(19, Period), 0);
    EXPECT_EQ(OfflineIncome::MissedTicks(20, Period), 1);
    EXPECT_EQ(OfflineIncome::MissedTicks(7200, Period), 360);
    EXPECT_EQ(OfflineIncome::MissedTicks(7219, Period), 360);
    EXPECT_EQ(OfflineIncome::MissedTicks(3'000'000'000LL, Period), 360);
}

// A start after a quit pays the ticks missed at the income of the levels the quit saved, once.
TEST_F(OfflineIncomeTest, AStartAfterAQuitPaysTheTicksMissedOnce) {
    struct Case {
        const char* name;
        bool quitBefore;
        int64_t away;
        int ticks;
        bool capped;
        bool damagedTime = false;
    };
    const Case cases[] = {
        {"a first start", false, 0, 0, false},
        {"ten minutes away", true, 600, 30, false},
        {"five hours away, over the cap", true, 5 * 3600, 360, true},
        {"the clock set back an hour", true, -3600, 0, false},
        {"a time that cannot be read", true, 600, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the money and time saved by the previous case would carry over into this one.
        std::filesystem::remove_all(SaveFile().parent_path());
        now = 1'700'000'000;
        Start();
        gameData->SetMoney(1234.0f);
        if (c.quitBefore) {
            events->quit.Dispatch();
            const auto saved = nlohmann::json::parse(std::ifstream(SaveTimeFile()));
            EXPECT_EQ(saved["Save"]["savedAt"], now);
        }
        if (c.damagedTime) {
            // Overwrites the saved time only; the money must still load as 1234.
            std::ofstream(SaveTimeFile()) << "{\"Save\": {\"savedAt\": \"noon\"}}";
        }
        now += c.away;
        Start();
        // Read before paying, so the sum below shows the payment alone: 1234 + 300 = 1534 after
        // ten minutes.
        const float loaded = gameData->Money();
        EXPECT_EQ(loaded, c.quitBefore ? 1234.0f : 2000.0f);
        const OfflineIncome::Payment paid = Pay();
        EXPECT_EQ(paid.ticks, c.ticks);
        EXPECT_EQ(paid.capped, c.capped);
        EXPECT_EQ(paid.money, 10.0f * c.ticks);
        EXPECT_EQ(gameData->Money(), loaded + 10.0f * c.ticks);
        EXPECT_EQ(Pay().ticks, 0);  // once per start
    }
}

}  // namespace
}  // namespace game::facilities
