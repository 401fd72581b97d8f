#include "framework/save/LocalStorageSaveService.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "SaveFolderFixture.h"
#include "SaveTestRecord.h"
#include "engine/core/Log.h"
#include "framework/save/SaveFile.h"

namespace framework::save::testing {
namespace {

namespace fs = std::filesystem;
using engine::core::LogCapture;
using engine::core::LogLevel;

const SaveTestRecord Record{5.5f, {"RedBus", "Office"}, {2, 7}};
const std::string RecordJson =
    R"({"savedMoney":5.5,"facilityLevelsKey":["RedBus","Office"],"facilityLevelsVal":[2,7]})";

std::string Envelope(int saveVersion, const std::string& save = RecordJson) {
    return R"({"BuildVersionData":{"Version":"1.2.3","BuildNumber":42},"SaveVersion":)" +
           std::to_string(saveVersion) + R"(,"Save":)" + save + "}";
}

using LocalStorageSaveServiceTest = SaveFolderFixture;

TEST_F(LocalStorageSaveServiceTest, SaveWritesOneCompactEnvelopeLine) {
    LogCapture log;
    _service->Save(Record, "SaveData");
    EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(0));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Saved: SaveData"));
    _service->Save(Record, "Other", false, ".json");
    EXPECT_EQ(ReadSaveFile("Other.json"), Envelope(0));
}

TEST_F(LocalStorageSaveServiceTest, LoadReadsTheObjectAndReportsVersions) {
    WriteSaveFile("SaveData.data",
                  R"({"BuildVersionData":{"Version":"1.1","BuildNumber":40},"SaveVersion":5,)"
                  R"("Save":)" +
                      RecordJson + "}");
    std::optional<SaveTestRecord> loaded;
    std::vector<LocalSaveVersionData> reports;
    LogCapture log;
    ASSERT_TRUE(_service->TryToLoad(
        "SaveData", loaded, [&](const LocalSaveVersionData& data) { reports.push_back(data); }));
    EXPECT_EQ(loaded, Record);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Local save loaded: SaveData"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].SaveVersion(), 5);
    EXPECT_EQ(reports[0].PreviousBuildVersionData(), BuildVersionData(VersionNumber(1, 1), 40));
    EXPECT_EQ(reports[0].CurrentBuildVersionData(), BuildVersionData(VersionNumber(1, 2, 3), 42));
    EXPECT_FALSE(reports[0].IsVersionsEquals());
    EXPECT_FALSE(reports[0].IsBuildNumbersEquals());

    // Every save after that load writes 6, until the next load.
    _service->Save(Record, "SaveData");
    _service->Save(Record, "SaveData");
    EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(6));
    ASSERT_TRUE(_service->TryToLoad("SaveData", loaded));
    _service->Save(Record, "SaveData");
    EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(7));
}

TEST_F(LocalStorageSaveServiceTest, BareObjectLoadsWithoutVersionReport) {
    WriteSaveFile("SaveData.data", RecordJson);
    std::optional<SaveTestRecord> loaded;
    bool reported = false;
    EXPECT_TRUE(_service->TryToLoad("SaveData", loaded,
                                    [&](const LocalSaveVersionData&) { reported = true; }));
    EXPECT_EQ(loaded, Record);
    EXPECT_FALSE(reported);
    // The counter map is not updated by the fallback.
    _service->Save(Record, "SaveData");
    EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(0));
}

TEST_F(LocalStorageSaveServiceTest, StoredValueOfAnotherTypeLoadsAsNothing) {
    WriteSaveFile("SaveData.data", Envelope(3, R"({"savedMoney":"lots"})"));
    std::optional<SaveTestRecord> loaded;
    LogCapture log;
    EXPECT_TRUE(_service->TryToLoad("SaveData", loaded));
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(log.Contains("Unsupported type of reflection"));
    EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(3, R"({"savedMoney":"lots"})"));
}

TEST_F(LocalStorageSaveServiceTest, MissingFileIsReported) {
    LogCapture log;
    std::optional<SaveTestRecord> loaded;
    EXPECT_FALSE(_service->TryToLoad("SaveData", loaded));
    EXPECT_TRUE(log.Has(LogLevel::Info,
                        "File doesn't exists: " + (SaveFolder() / "SaveData.data").string()));
}

TEST_F(LocalStorageSaveServiceTest, KeysWithFoldersSaveIntoSubFoldersAndLoadAllFindsThem) {
    _service->Save(Record, "Facilities/Office");
    EXPECT_EQ(ReadSaveFile("Facilities/Office.data"), Envelope(0));
    std::vector<std::optional<SaveTestRecord>> all;
    for (const auto& entry : _service->LoadAll<SaveTestRecord>("Facilities")) {
        all.push_back(entry);
    }
    EXPECT_EQ(all, std::vector<std::optional<SaveTestRecord>>{Record});
    EXPECT_EQ(_service->LoadAll<SaveTestRecord>("Nowhere").begin(),
              _service->LoadAll<SaveTestRecord>("Nowhere").end());
}

TEST_F(LocalStorageSaveServiceTest, LoadAllYieldsGoodFilesAndAnEmptyEntryPerBrokenFile) {
    _service->Save(Record, "Group/a");
    SaveTestRecord second = Record;
    second.savedMoney = 9;
    _service->Save(second, "Group/b");
    _service->Save(second, "Group/b");  // leaves a backup, which is not a save of its own
    WriteSaveFile("Group/c.data", "{\"BuildVersionData\":");
    WriteSaveFile("Group/bare.data", RecordJson);  // not an envelope: skipped
    LogCapture log;
    std::vector<std::optional<SaveTestRecord>> all;
    for (const auto& entry : _service->LoadAll<SaveTestRecord>("Group")) {
        all.push_back(entry);
    }
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(std::count(all.begin(), all.end(), Record), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), second), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), std::nullopt), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "Couldn't load and parse: " + (SaveFolder() / "Group/c.data").string()));
}

TEST_F(LocalStorageSaveServiceTest, BlockedSavesAndSaveAll) {
    int calls = 0;
    const auto id = _service->AddOnSaveAllListener([&] {
        ++calls;
        _service->Save(Record, "SaveData");
    });
    LogCapture log;
    _service->SetSaveState(false);
    EXPECT_FALSE(_service->IsSaveAllowed());
    _service->OnApplicationFocus(false);
    _service->Save(Record, "SaveData");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"Save isn't allowed", "Save isn't allowed"}));
    EXPECT_FALSE(fs::exists(SaveFolder() / "SaveData.data"));

    // A forced SaveAll passes once.
    _service->SaveAll(true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(0));
    _service->SaveAll(false);
    EXPECT_EQ(calls, 1);

    _service->SetSaveState(true);
    _service->OnApplicationFocus(true);
    EXPECT_EQ(calls, 1);
    _service->OnApplicationFocus(false);
    EXPECT_EQ(calls, 2);
    _service->RemoveOnSaveAllListener(id);
    _service->SaveAll(false);
    EXPECT_EQ(calls, 2);
}

TEST_F(LocalStorageSaveServiceTest, DeleteSaveAndDeleteAllSaves) {
    LogCapture log;
    _service->DeleteSave("SaveData");
    EXPECT_TRUE(log.Lines().empty());

    _service->Save(Record, "SaveData");
    _service->Save(Record, "SaveData");
    _service->Save(Record, "Folder/x");
    log.Clear();
    const fs::path file = SaveFolder() / "SaveData.data";
    _service->DeleteSave("SaveData");
    EXPECT_TRUE(log.Has(LogLevel::Info, "Save file " + file.string() + " deleted"));
    std::optional<SaveTestRecord> loaded;
    EXPECT_FALSE(_service->TryToLoad("SaveData", loaded)) << "the backup went with the save";

    _service->Save(Record, "SaveData");
    log.Clear();
    _service->DeleteAllSaves();
    EXPECT_TRUE(log.Has(LogLevel::Info, "Save file " + file.string() + " deleted"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Save directory " + (SaveFolder() / "Folder").string() +
                                            " deleted with files."));
    EXPECT_EQ(log.Lines().back().text, "All Saves deleted");
    EXPECT_TRUE(fs::is_empty(SaveFolder()));
}

TEST_F(LocalStorageSaveServiceTest, KeysThatWouldLeaveTheSaveFolderAreRefused) {
    const char* keys[] = {"../escaped", "/tmp/escaped", "a/../../escaped", "a\\b",
                          "a//b",       "./a",          "SaveData.data"};
    LogCapture log;
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        log.Clear();
        _service->Save(Record, key, false, std::string(key) == "SaveData.data" ? ".bak" : ".data");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains("refused"));
        std::optional<SaveTestRecord> loaded;
        EXPECT_FALSE(_service->TryToLoad(key, loaded));
    }
    EXPECT_FALSE(fs::exists(_dataPath / "escaped.data"));
    EXPECT_FALSE(fs::exists("/tmp/escaped.data"));
    EXPECT_TRUE(fs::is_empty(SaveFolder()));
    EXPECT_EQ(_service->LoadAll<SaveTestRecord>("..").begin(),
              _service->LoadAll<SaveTestRecord>("..").end());
}

TEST_F(LocalStorageSaveServiceTest, UnreadableFileIsSetAsideAndTheBackupLoads) {
    SaveTestRecord first = Record;
    first.savedMoney = 1;
    _service->Save(first, "SaveData");
    _service->Save(Record, "SaveData");
    EXPECT_EQ(ReadSaveFile("SaveData.data.bak"),
              Envelope(0, R"({"savedMoney":1.0,)"
                          R"("facilityLevelsKey":["RedBus",)"
                          R"("Office"],"facilityLevelsVal":[2,7]})"));
    const std::string damaged = Envelope(0).substr(0, 40);
    WriteSaveFile("SaveData.data", damaged);

    LogCapture log;
    std::optional<SaveTestRecord> loaded;
    EXPECT_TRUE(_service->TryToLoad("SaveData", loaded));
    EXPECT_EQ(loaded, first);
    EXPECT_TRUE(
        log.Contains("Can't parse save data: " + (SaveFolder() / "SaveData.data").string()));
    std::vector<fs::path> asides;
    for (const auto& entry : fs::directory_iterator(SaveFolder())) {
        if (entry.path().filename().string().starts_with("SaveData.data.unreadable-")) {
            asides.push_back(entry.path());
        }
    }
    ASSERT_EQ(asides.size(), 1u);
    EXPECT_EQ(ReadSaveFile(asides[0].filename().string()), damaged);

    // With the main file gone, the next run still finds the backup.
    auto nextRun = MakeService();
    EXPECT_TRUE(nextRun->TryToLoad("SaveData", loaded));
    EXPECT_EQ(loaded, first);
}

TEST_F(LocalStorageSaveServiceTest, SaveOverAnUnreadableFileSetsItAsideAndKeepsTheGoodBackup) {
    SaveTestRecord first = Record;
    first.savedMoney = 1;
    _service->Save(first, "SaveData");
    _service->Save(first, "SaveData");
    WriteSaveFile("SaveData.data", "\x01\x02garbage");
    _service->Save(Record, "SaveData");
    EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(0));
    std::optional<SaveTestRecord> backup;
    ASSERT_EQ(fs::file_size(SaveFolder() / "SaveData.data.bak"),
              Envelope(0, R"({"savedMoney":1.0,"facilityLevelsKey":["RedBus","Office"],)"
                          R"("facilityLevelsVal":[2,7]})")
                  .size());
    int asides = 0;
    for (const auto& entry : fs::directory_iterator(SaveFolder())) {
        asides += entry.path().filename().string().find(".unreadable-") != std::string::npos;
    }
    EXPECT_EQ(asides, 1);
}

TEST_F(LocalStorageSaveServiceTest, ASaveTooLargeToReadIsKeptAsideAndNeverLeavesATemporaryFile) {
    const auto writeSparse = [&](uintmax_t size) {
        WriteSaveFile("SaveData.data", "");
        fs::resize_file(SaveFolder() / "SaveData.data", size);
    };
    const auto asides = [&] {
        std::vector<uintmax_t> sizes;
        for (const auto& entry : fs::directory_iterator(SaveFolder())) {
            if (entry.path().filename().string().starts_with("SaveData.data.unreadable-")) {
                sizes.push_back(entry.file_size());
            }
        }
        return sizes;
    };
    constexpr uintmax_t Huge = uintmax_t{100} << 30;

    // Refused at the load, before it is read, and set aside whole.
    writeSparse(Huge);
    LogCapture log;
    std::optional<SaveTestRecord> loaded;
    EXPECT_FALSE(_service->TryToLoad("SaveData", loaded));
    EXPECT_TRUE(log.Contains("larger than 16 MiB (107374182400 bytes)"));
    EXPECT_EQ(asides(), std::vector<uintmax_t>{Huge});
    _service->Save(Record, "SaveData");
    EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(0));

    // One that appears before a save is kept aside too, not replaced.
    writeSparse(SaveFile::MaxBytes + 1);
    _service->Save(Record, "SaveData");
    EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(0));
    auto sizes = asides();
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<uintmax_t>{SaveFile::MaxBytes + 1, Huge}));
    EXPECT_FALSE(fs::exists(SaveFolder() / "SaveData.data.tmp"));
}

TEST_F(LocalStorageSaveServiceTest, HostileFilesNeverCrashOrBlock) {
    const std::string inputs[] = {
        "",
        std::string("\0\0\0", 3),
        "\xff\xfe\x00\x01",
        std::string(100000, '['),
        Envelope(0, std::string(12500, '[') + std::string(12500, ']')),
        "{\"BuildVersionData\":{\"Version\":\"1.2.3\",\"BuildNumber\":1e999},\"SaveVersion\":1}",
        "{\"BuildVersionData\":{\"Version\":\"99999999999.1\",\"BuildNumber\":1},"
        "\"SaveVersion\":1,\"Save\":{}}",
        "{\"BuildVersionData\":{\"Version\":\"1.0\",\"BuildNumber\":1},\"SaveVersion\":"
        "99999999999,\"Save\":{}}",
        "{\"BuildVersionData\":{\"Version\":\"1.0\",\"BuildNumber\":1},\"SaveVersion\":1,"
        "\"Save\":\"\\ud800\"}",
        "null",
        "[1,2,3]",
    };
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input.substr(0, 40));
        fs::remove_all(SaveFolder());
        WriteSaveFile("SaveData.data", input);
        std::optional<SaveTestRecord> loaded;
        EXPECT_FALSE(_service->TryToLoad("SaveData", loaded));
        EXPECT_FALSE(loaded);
    }
    // A pipe where the save should be is refused rather than read forever.
    fs::remove_all(SaveFolder());
    fs::create_directories(SaveFolder());
    ASSERT_EQ(::mkfifo((SaveFolder() / "SaveData.data").c_str(), 0600), 0);
    std::optional<SaveTestRecord> loaded;
    EXPECT_FALSE(_service->TryToLoad("SaveData", loaded));
}

TEST_F(LocalStorageSaveServiceTest, EveryTruncationOfASaveLoadsWithoutACrash) {
    _service->Save(Record, "SaveData");
    const std::string full = ReadSaveFile("SaveData.data");
    for (size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        fs::remove_all(SaveFolder());
        WriteSaveFile("SaveData.data", full.substr(0, length));
        std::optional<SaveTestRecord> loaded;
        EXPECT_FALSE(_service->TryToLoad("SaveData", loaded));
        EXPECT_FALSE(loaded);
    }
    fs::remove_all(SaveFolder());
    WriteSaveFile("SaveData.data", full);
    std::optional<SaveTestRecord> loaded;
    EXPECT_TRUE(_service->TryToLoad("SaveData", loaded));
    EXPECT_EQ(loaded, Record);
}

TEST_F(LocalStorageSaveServiceTest, BadBuildNumberOrVersionFailsInitialize) {
    LogCapture log;
    LocalStorageSaveService service(_dataPath);
    EXPECT_FALSE(service.Initialize("1.2.3", "forty-two"));
    EXPECT_FALSE(service.Initialize("one", "42"));
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);
    EXPECT_TRUE(service.Initialize("0.1.0", " 7 "));
    EXPECT_EQ(service.CurrentBuildVersionData(), BuildVersionData(VersionNumber(0, 1, 0), 7));
    EXPECT_TRUE(fs::is_directory(SaveFolder()));
}

}  // namespace
}  // namespace framework::save::testing
