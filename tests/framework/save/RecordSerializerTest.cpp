#include "framework/save/RecordSerializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/framework/save/SaveTestRecord.h"

namespace framework::save {
namespace {

using Json = nlohmann::ordered_json;

// Each float is written as its shortest decimal, and that text reads back to the same float.
TEST(RecordSerializerTest, FloatsAreWrittenShortAndReadBackToTheSameFloat) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{2003.6f, "2003.6"}, Case{0.1f, "0.1"}, Case{1450.0f, "1450.0"},
                          Case{-57.5f, "-57.5"}, Case{1.15f, "1.15"}, Case{1e10f, "10000000000.0"},
                          Case{3.4028235e38f, "3.4028235e+38"}, Case{1e-45f, "1e-45"}}) {
        SCOPED_TRACE(c.text);
        const std::string written = RecordJson(c.value).dump();
        EXPECT_EQ(written, c.text);
        EXPECT_EQ(Json::parse(written).get<float>(), c.value);
    }
    // No JSON form, as before.
    EXPECT_EQ(RecordJson(std::numeric_limits<float>::quiet_NaN()).dump(), "null");
}

TEST(RecordSerializerTest, FloatsInsideArraysAndRecordsAreShortAndOtherNumbersUnchanged) {
    const testing::SaveTestRecord record{2003.6f, {"RedBus"}, {2}};
    EXPECT_EQ(Json(RecordJson(record)).dump(),
              R"({"savedMoney":2003.6,"facilityLevelsKey":["RedBus"],"facilityLevelsVal":[2]})");
    EXPECT_EQ(RecordJson(std::vector<float>{0.3f, 1.3f}).dump(), "[0.3,1.3]");
    // Doubles keep every digit they have.
    EXPECT_EQ(RecordJson(2003.5999755859375).dump(), "2003.5999755859375");
    EXPECT_EQ(RecordJson(0.1).dump(), "0.1");
}

}  // namespace
}  // namespace framework::save
