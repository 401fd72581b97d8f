// The balance note beside the shipped definitions: its generated parts are what the tool
// computes from them, and filling a note touches nothing outside its markers.

#include <sstream>
#include <string>

#include "engine/core/FileIO.h"
#include "tests/tools/balance/BalanceFixture.h"
#include "tools/balance/BalanceNote.h"

namespace tools::balance {
namespace {

// What these tests read back is small; a limit keeps a runaway file from costing the run.
constexpr size_t TestFileBytes = size_t{64} << 20;

namespace fs = std::filesystem;

// The first line where the two texts part, "" when they are equal.
std::string FirstDifference(const std::string& a, const std::string& b) {
    // Compares line by line without the line ends, so texts that differ only in a final newline
    // count as equal.
    std::istringstream left(a);
    std::istringstream right(b);
    std::string lineA;
    std::string lineB;
    for (int number = 1;; ++number) {
        // Both texts are read before either result is tested, which keeps the two streams on the
        // same line number.
        const bool moreA = static_cast<bool>(std::getline(left, lineA));
        const bool moreB = static_cast<bool>(std::getline(right, lineB));
        if (!moreA && !moreB) {
            return "";
        }
        if (moreA != moreB || lineA != lineB) {
            return "line " + std::to_string(number) + ":\n  now:      " + lineA +
                   "\n  computed: " + lineB;
        }
    }
}

TEST(BalanceNoteTest, TheShippedNoteShowsWhatItsDefinitionsPlay) {
    const fs::path file = fs::path(DEPOT_SOURCE_DIR) / "assets/Resources/Facilities/BALANCE.md";
    const std::string committed = *engine::core::ReadFile(file.string(), TestFileBytes);
    // Fill hands back a text without markers unchanged, so a note that had lost a part would still
    // match its filled copy below. Looking for each opening marker first rules that out.
    for (const char* part : {"numbers", "pace", "strategies", "returning"}) {
        EXPECT_NE(committed.find(std::string("<!-- depot_balance:") + part + " -->"),
                  std::string::npos)
            << part;
    }
    const FacilitySet shipped = testing::Shipped().Load();
    const BalanceNote note(shipped);
    std::string error;
    const auto filled = note.Fill(committed, error);
    ASSERT_TRUE(filled) << error;
    // The committed text goes first because the helper labels its first argument "now" and its
    // second "computed".
    EXPECT_EQ(FirstDifference(committed, *filled), "")
        << "BALANCE.md no longer shows what its definitions play; rewrite its parts with\n"
           "  build/debug/tools/depot_balance --note assets/Resources/Facilities/BALANCE.md";
    // The pictures are only checked for being there; their contents are not compared with the
    // definitions.
    EXPECT_TRUE(fs::is_regular_file(file.parent_path() / "BALANCE.png"));
    EXPECT_TRUE(fs::is_regular_file(file.parent_path() / "BALANCE.svg"));
}

using BalanceNoteFillTest = testing::BalanceFixture;

TEST_F(BalanceNoteFillTest, ReplacesOnlyWhatIsBetweenTheMarkersAndNamesWhatIsWrong) {
    Define("Bus", R"({"facilityClass": {"module": 1, "type": 0}, "CurrentLevel": 1,
                      "MaxLevel": 3})");
    const FacilitySet facilities = Load();
    const BalanceNote note(facilities);
    std::string error;
    const auto filled = note.Fill(
        "Prose.\n<!-- depot_balance:strategies -->\nold\n<!-- /depot_balance:strategies -->\nEnd.\n",
        error);
    ASSERT_TRUE(filled) << error;
    EXPECT_EQ(*filled, "Prose.\n<!-- depot_balance:strategies -->\n\n" +
                           *note.Part("strategies") +
                           "\n<!-- /depot_balance:strategies -->\nEnd.\n");
    // Filling an already filled note changes nothing, so the tool can be run on the same file
    // again and again.
    EXPECT_EQ(note.Fill(*filled, error), filled);
    EXPECT_EQ(note.Fill("No parts at all.", error), "No parts at all.");

    struct Case {
        std::string note;
        std::string error;
    };
    // In order: a well-closed part with an unknown name, an opening marker cut off before its -->,
    // and a known part whose closing marker never comes.
    const Case cases[] = {
        {"<!-- depot_balance:weather -->\n<!-- /depot_balance:weather -->",
         "no part named 'weather' (numbers, pace, strategies, returning)"},
        {"<!-- depot_balance:pace", "a marker <!-- depot_balance: is not closed with -->"},
        {"<!-- depot_balance:pace -->\n",
         "the part 'pace' has no closing <!-- /depot_balance:pace -->"},
    };
    for (const Case& c : cases) {
        // The same error string serves every case, so the exact comparison also shows that each
        // failure replaced the message of the one before.
        EXPECT_FALSE(note.Fill(c.note, error)) << c.note;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace tools::balance
