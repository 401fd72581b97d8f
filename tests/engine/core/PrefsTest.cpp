/*
 * Writes prefs.json files into a temporary folder and checks how Prefs loads, reports and saves
 * them. Loading happens in the Prefs constructor, so a test writes the file and starts its
 * LogCapture first, then builds the Prefs. A single bad entry costs only itself, while a file that
 * is unusable as a whole is renamed and kept, which the Asides helper detects.
 */
#include "engine/core/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace engine::core {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
protected:
    std::string File() const { return (temp / "prefs.json").string(); }
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // a Prefs reads it. Binary mode keeps the bytes identical for the comparison with Asides.
    void Write(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
    // The files set aside, with their contents.
    std::vector<std::string> Asides() const {
        // Directory iteration has no fixed order, so the contents can be compared directly only
        // while there is at most one file.
        std::vector<std::string> contents;
        for (const auto& entry : fs::directory_iterator(temp.Path())) {
            if (entry.path().filename().string().starts_with("prefs.json.unreadable-")) {
                std::ifstream in(entry.path(), std::ios::binary);
                contents.emplace_back(std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>());
            }
        }
        return contents;
    }

    depot::testing::TempFolder temp{"prefs"};
};

TEST_F(PrefsTest, ValuesSurviveASaveWithTheirKinds) {
    Prefs prefs(temp.Path().string());
    prefs.SetInt("launches", 3);
    prefs.SetFloat("volume", 2.0f);
    prefs.SetString("name", "Depot");
    ASSERT_TRUE(prefs.Save());
    Prefs again(temp.Path().string());
    EXPECT_EQ(again.GetInt("launches"), 3);
    EXPECT_EQ(again.GetFloat("volume"), 2.0f);
    EXPECT_EQ(again.GetInt("volume", -1), -1);  // a whole float stays a float
    EXPECT_EQ(again.GetString("name"), "Depot");
}

TEST_F(PrefsTest, EntriesOfTheWrongShapeAreSkippedWithAWarning) {
    struct Case {
        const char* entry;
        const char* why;
    };
    const Case cases[] = {
        {R"({"type": 5, "value": 1})", "expected {\"type\": \"int\""},
        {R"(3)", "expected {\"type\": \"int\""},
        {R"({"type": "int"})", "expected {\"type\": \"int\""},
        {R"({"type": "int", "value": "loud"})", "the value is not of the type \"int\""},
        {R"({"type": "int", "value": 3000000000})", "the integer is out of range"},
        {R"({"type": "int", "value": -3000000000})", "the integer is out of range"},
        {R"({"type": "float", "value": 1e39})", "the number is out of range for a float"},
        {R"({"type": "bool", "value": true})", "the value is not of the type \"bool\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // For the entry 3 this builds {"volume": 3, "launches": {"type": "int", "value": 7}}. The
        // valid second entry shows that loading carries on past the bad one.
        const std::string text = std::string(R"({"volume": )") + c.entry +
                                 R"(, "launches": {"type": "int", "value": 7}})";
        Write(text);
        LogCapture log;
        Prefs prefs(temp.Path().string());
        EXPECT_FALSE(prefs.HasKey("volume"));
        EXPECT_EQ(prefs.GetInt("launches"), 7);
        EXPECT_TRUE(log.Contains(File() + ": preference \"volume\" skipped: " + c.why));
        // A skipped entry must not cause the whole file to be set aside.
        EXPECT_TRUE(Asides().empty());
    }
}

TEST_F(PrefsTest, AnUnreadableFileIsMovedAsideAndTheNextSaveStartsAfresh) {
    // Each text fails as a whole: a missing closing brace, an array where an object is needed, 300
    // nested arrays, and a file one byte over the size limit.
    const std::string cases[] = {
        "{\"launches\": {\"type\": \"int\", \"value\": 7}",  // cut short
        "[1, 2]",
        std::string(300, '[') + std::string(300, ']'),
        std::string(Prefs::MaxFileBytes + 1, ' '),
    };
    for (const std::string& text : cases) {
        // Only the first 40 characters go into the trace, as the last text is longer than
        // MaxFileBytes.
        SCOPED_TRACE(text.substr(0, 40));
        // Emptying the folder removes the file set aside by the previous case, which would
        // otherwise break the comparison with exactly one text.
        fs::remove_all(temp.Path());
        fs::create_directories(temp.Path());
        Write(text);
        LogCapture log;
        Prefs prefs(temp.Path().string());
        EXPECT_FALSE(prefs.HasKey("launches"));
        EXPECT_TRUE(log.Contains("Unreadable preferences file " + File()));
        EXPECT_EQ(Asides(), std::vector<std::string>{text});
        EXPECT_FALSE(fs::exists(File()));
        prefs.SetInt("launches", 1);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Prefs(temp.Path().string()).GetInt("launches"), 1);
        // Saving wrote a new prefs.json and left the file set aside in place.
        EXPECT_EQ(Asides().size(), 1u);
    }
}

}  // namespace
}  // namespace engine::core
