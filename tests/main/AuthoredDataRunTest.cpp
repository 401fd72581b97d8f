/*
 * Checks that the game refuses to start on unusable data and says which file is at fault. Each
 * case makes a new copy of the assets, damages one file, runs the game for at most 30 frames and
 * then looks at the exit status and the error output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/main/GameRunFixture.h"

namespace depot::testing {
namespace {

// Runs of a copy of the shipped assets with one file of it replaced or removed.
class AuthoredDataRunTest : public GameRunTest {
protected:
    struct Breakage {
        const char* file;  // under the assets folder
        const char* text;  // the file's new text; null removes it
        std::string line;  // the start of the line that ends the run, after "<assets>/"
    };

    // The exit status; errors gets what the run wrote on stderr.
    int RunBroken(const Breakage& breakage, std::string& errors) {
        // Points the fixture at the copy. Line builds its text from the same path, so it must be
        // called after this has been set.
        assets = folder / "assets";
        // Clears the previous case's damaged copy and the data folder, so that each case differs
        // from the shipped assets by one file only.
        fs::remove_all(assets);
        fs::remove_all(folder / "data");
        fs::copy(fs::path(DEPOT_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
        if (breakage.text != nullptr) {
            fs::create_directories((assets / breakage.file).parent_path());
            std::ofstream(assets / breakage.file) << breakage.text;
        } else {
            fs::remove(assets / breakage.file);
        }
        const int status = Run("run", "--frames 30");
        errors = Read(folder / "run.err");
        return status;
    }
    std::string Line(const Breakage& breakage) const {
        // The leading newline ties the match to the start of a line, so the same words further
        // along in a line do not count.
        return "\ndepot: " + (assets / breakage.line).string();
    }
};

TEST_F(AuthoredDataRunTest, DataThatCannotBeUsedEndsTheStartWithStatusTwoAndOneLineNamingIt) {
    // The cases range from text that does not parse to values that parse but break a rule:
    // MaxLevel 0 lies outside 1 to 1000, and Office2 repeats the module, type and index of Office.
    const Breakage cases[] = {
        {"Resources/Facilities/Zebra.json", "zebra",
         "Resources/Facilities/Zebra.json: not valid JSON ("},
        {"Resources/WindowsPackage/windows.json", "[{",
         "Resources/WindowsPackage/windows.json: not valid JSON ("},
        {"Resources/WindowsPackage/windows.json",
         R"([{"Name": "Shop", "Type": "ShopView", "LoadOnStart": true}])",
         R"(Resources/WindowsPackage/windows.json: entry 0: field "Type": unknown window class "ShopView")"},
        {"Resources/Windows/UpgradeFacilityPopupView.json", nullptr,
         "Resources/Windows: no template of the window UpgradeFacilityPopupView"},
        {"Resources/Facilities/Office.json",
         R"({"type": "FacilityScriptable", "fields": {"facilityClass": {"module": "Office",
             "type": "Office", "index": 0}, "MaxLevel": 0}})",
         R"(Resources/Facilities/Office.json: asset "Facilities/Office": field "MaxLevel": expected a number from 1 to 1000)"},
        {"Resources/Facilities/Office2.json",
         R"({"type": "FacilityScriptable", "fields": {"facilityClass": {"module": "Office",
             "type": "Office", "index": 0}}})",
         R"(Resources/Facilities/Office2.json: field "facilityClass": the same module, type and index as )"},
    };
    for (const Breakage& c : cases) {
        SCOPED_TRACE(c.line);
        std::string errors;
        EXPECT_EQ(RunBroken(c, errors), 2);
        // A newline is put in front of the output so that a message on its very first line can
        // match too.
        EXPECT_NE(("\n" + errors).find(Line(c)), std::string::npos) << errors;
    }
}

}  // namespace
}  // namespace depot::testing
