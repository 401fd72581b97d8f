/*
 * Checks the consent record's round trip through its file under a temporary data folder: saving
 * must give the same bytes as a stored reference, and loading merges a file into a ConsentData
 * that may already hold flags. LoadConsent ends in Loaded, Missing or Refused, and the last two
 * must leave the caller's record as it was. Place puts bytes where the manager looks for them, and
 * Folder then shows what loading left there. Every test gets its own folder through the fixture,
 * so no file passes from one to the next.
 */
#include "framework/sdk/consent/ConsentFileManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace framework::sdk::consent {
namespace {

namespace fs = std::filesystem;
using engine::core::LogCapture;
using engine::core::LogLevel;

// Binary mode keeps the bytes exact for the comparisons with the reference files; a file that
// cannot be opened reads as an empty string.
std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string Reference(const std::string& name) {
    return Read(fs::path(DEPOT_SOURCE_DIR) / "tests/data/consent" / name);
}

class ConsentFileManagerTest : public ::testing::Test {
protected:
    // The folder is created first, because an ofstream does not create missing directories.
    // Opening it truncates, so a second call replaces the earlier file.
    void Place(const std::string& bytes) const {
        fs::create_directories(fs::path(ConsentFileManager::FilePath(data)).parent_path());
        std::ofstream(ConsentFileManager::FilePath(data), std::ios::binary) << bytes;
    }
    // Needs the folder to exist, since directory_iterator throws on a missing one; here it is
    // called only after Place.
    std::vector<fs::path> Folder() const {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(fs::path(data) / ".ZorvSDK")) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    depot::testing::TempFolder temp{"depot-consent-file"};
    // Built from temp, which must therefore stay declared before it. The folder itself is not
    // created here, so the saving test also shows that SaveConsent makes the folders it needs.
    std::string data = (temp.Path() / "data").string();
};

TEST_F(ConsentFileManagerTest, SavingWritesWhatDotNetWritesForTheRecordInItsFolder) {
    ConsentData consent;
    consent.applicableLaw = "GDPR";
    consent.consentStatus = ConsentData::Status::OPTIN;
    consent.modStatus = {{"Analytics", true}, {"AdsMediationModule", true}, {"Acquisition", true}};
    std::string error;
    ASSERT_TRUE(ConsentFileManager::SaveConsent(consent, data, error)) << error;
    EXPECT_EQ(ConsentFileManager::FilePath(data), data + "/.ZorvSDK/user_consent.save");
    EXPECT_EQ(Read(ConsentFileManager::FilePath(data)), Reference("gdpr-optin.save"));

    // Loading into a fresh record proves that the values come from the file and not from the
    // object that was saved.
    ConsentData loaded;
    EXPECT_EQ(ConsentFileManager::LoadConsent(loaded, data),
              ConsentFileManager::LoadResult::Loaded);
    EXPECT_EQ(loaded.applicableLaw, "GDPR");
    EXPECT_EQ(loaded.consentStatus, ConsentData::Status::OPTIN);
    EXPECT_EQ(loaded.modStatus, consent.modStatus);
}

TEST_F(ConsentFileManagerTest, LoadingKeepsTheFlagsTheFileDoesNotMentionOrCannotPair) {
    Place(Reference("optout-five.save"));
    ConsentData consent;
    consent.modStatus = {{"Analytics", true}, {"Kept", true}};
    ASSERT_EQ(ConsentFileManager::LoadConsent(consent, data),
              ConsentFileManager::LoadResult::Loaded);
    EXPECT_EQ(consent.consentStatus, ConsentData::Status::OPTOUT);
    EXPECT_EQ(consent.modStatus.Get("Analytics"), false);
    EXPECT_EQ(consent.modStatus.Get("Kept"), true);
    EXPECT_EQ(consent.modStatus.Get("Caf\u00e9 \u65e5\u672c"), false);
    // Analytics is in both the record and the file, so six entries are the five from the file plus
    // Kept.
    EXPECT_EQ(consent.modStatus.size(), 6u);

    // Two keys and one value: law and status load, the flags stay as they were.
    Place(Reference("unequal-lists.save"));
    ConsentData unequal;
    unequal.modStatus = {{"Analytics", false}};
    ASSERT_EQ(ConsentFileManager::LoadConsent(unequal, data),
              ConsentFileManager::LoadResult::Loaded);
    EXPECT_EQ(unequal.applicableLaw, "NONE");
    EXPECT_EQ(unequal.consentStatus, ConsentData::Status::OPTIN);
    EXPECT_EQ(unequal.modStatus, (ConsentMap{{"Analytics", false}}));
}

TEST_F(ConsentFileManagerTest, AMissingFileIsSaidAndChangesNothing) {
    LogCapture log;
    ConsentData consent;
    consent.applicableLaw = "CCPA";
    EXPECT_EQ(ConsentFileManager::LoadConsent(consent, data),
              ConsentFileManager::LoadResult::Missing);
    EXPECT_EQ(consent.applicableLaw, "CCPA");
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "[ZorvLog - WARNING] File user_consent.json does not exists"));
}

TEST_F(ConsentFileManagerTest, AFileThatIsNotTheRecordIsMovedAsideAndCountsAsMissing) {
    const std::string reference = Reference("gdpr-optin.save");
    std::string unknownStatus = reference;
    // MAYBE is as long as OPTIN, so the layout of the record around it stays valid and only the
    // status itself can be the reason for the refusal.
    unknownStatus.replace(unknownStatus.find("OPTIN"), 5, "MAYBE");
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // Each reason must appear in the log, which tells the refusals apart. The oversized file has
    // 64 * 1024 + 1 = 65537 bytes, one more than the limit, so it tests the boundary itself.
    const std::vector<Case> cases = {
        {"empty", "", "truncated"},
        {"truncated", reference.substr(0, reference.size() / 2), "passes the end"},
        {"over the size limit", std::string(64 * 1024 + 1, '\0'), "larger than 65536 bytes"},
        {"another format", R"({"applicableLaw": "GDPR"})", ""},
        {"unknown status", unknownStatus, "unknown consent status \"MAYBE\""},
    };
    for (const Case& c : cases) {
        // Clears the file moved aside by the previous case; otherwise the count of one file below
        // would fail from the second case on.
        fs::remove_all(fs::path(data) / ".ZorvSDK");
        Place(c.bytes);
        LogCapture log;
        ConsentData consent;
        // A marker that no case's file contains, so a load that wrote the law before refusing the
        // file would show.
        consent.applicableLaw = "untouched";
        EXPECT_EQ(ConsentFileManager::LoadConsent(consent, data),
                  ConsentFileManager::LoadResult::Refused)
            << c.name;
        EXPECT_EQ(consent.applicableLaw, "untouched") << c.name;
        EXPECT_TRUE(log.Contains("Unreadable consent file")) << c.name;
        EXPECT_TRUE(log.Contains(c.reason)) << c.name;
        // Kept beside, byte for byte, under the unreadable-save name.
        const std::vector<fs::path> names = Folder();
        // One file in all means the original was renamed, not copied: nothing is left under the
        // name that the next load looks for.
        ASSERT_EQ(names.size(), 1u) << c.name;
        EXPECT_NE(names[0].string().find("user_consent.save.unreadable-"), std::string::npos);
        EXPECT_EQ(Read(fs::path(data) / ".ZorvSDK" / names[0]), c.bytes) << c.name;
    }
}

}  // namespace
}  // namespace framework::sdk::consent
