/*
 * Checks LocalStorageSaveService against real files in a save folder. A save is one JSON envelope
 * with the build version, a counter and the object; loading a key sets the counter its later saves
 * write, and each new save turns the one before into a .bak file. Many tests plant a damaged,
 * unreadable or oversized file by hand, then load or save and look at what is left on disk. The
 * rule behind them is that a file the service cannot use is kept, either set aside under an
 * .unreadable- name or left in place, and the backup is loaded where it is good. Log lines and the
 * application's list of unsaved keys are checked as well.
 */
#include "framework/save/LocalStorageSaveService.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FilePermissionsEnforced.h"
#include "SaveFolderFixture.h"
#include "SaveTestRecord.h"
#include "engine/core/Log.h"
#include "framework/save/SaveFile.h"

namespace framework::save::testing {
namespace {

namespace fs = std::filesystem;
using engine::core::LogCapture;
using engine::core::LogLevel;

// Must stay in step with RecordJson below, which is the exact text this value is written as.
const SaveTestRecord Record{5.5f, {"RedBus", "Office"}, {2, 7}};
const std::string RecordJson =
    R"({"savedMoney":5.5,"facilityLevelsKey":["RedBus","Office"],"facilityLevelsVal":[2,7]})";

// Serves both as the expected text of a save and as input to plant. Version 1.2.3 and build 42 are
// those the fixture's service runs with, and another payload can be passed to damage just the
// object inside a sound envelope.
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
    // Planted as if written by an older build, 1.1 number 40, so that both comparisons with the
    // running 1.2.3 number 42 come out unequal.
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
    // The file now holds 6, so this load moves the counter for the next save to 7.
    ASSERT_TRUE(_service->TryToLoad("SaveData", loaded));
    _service->Save(Record, "SaveData");
    EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(7));
}

// The next save writes one more than the counter read: a counter at the largest int would
// overflow there.
TEST_F(LocalStorageSaveServiceTest, ASaveVersionOutsideTheCounterIsClampedWithAWarning) {
    // The largest int is counted as one less, so that the next save can write 2147483647 without
    // overflow. A negative counter is counted as 0, and the next save writes 1.
    const struct {
        int stored;
        int reported;
    } cases[] = {{2147483647, 2147483646}, {-5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new service for each case, so that the counter loaded in one does not carry into the
        // next.
        auto service = MakeService();
        WriteSaveFile("SaveData.data", Envelope(c.stored));
        LogCapture log;
        std::optional<SaveTestRecord> loaded;
        // A value no clamped counter can have, so a callback that never ran shows up as a
        // mismatch.
        int reported = -1;
        ASSERT_TRUE(service->TryToLoad("SaveData", loaded, [&](const LocalSaveVersionData& data) {
            reported = data.SaveVersion();
        }));
        EXPECT_EQ(reported, c.reported);
        EXPECT_TRUE(
            log.Has(LogLevel::Warning, "Save file " + (SaveFolder() / "SaveData.data").string() +
                                           " holds SaveVersion " + std::to_string(c.stored) +
                                           "; counted as " + std::to_string(c.reported)));
        service->Save(Record, "SaveData");
        EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(c.reported + 1));
    }
}

// A file that holds the object without an envelope still loads. It has no version or counter to
// report, so the callback stays silent.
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

// The unreadable files set aside beside the save, by name, with their contents.
std::map<std::string, std::string> Asides(const fs::path& folder) {
    // Looks at the folder itself and not at sub folders. Contents are read in binary mode so that
    // damaged bytes can be compared exactly.
    std::map<std::string, std::string> asides;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".unreadable-") != std::string::npos) {
            std::ifstream stream(entry.path(), std::ios::binary);
            asides[name] = std::string(std::istreambuf_iterator<char>(stream), {});
        }
    }
    return asides;
}

// A stored value that does not convert is as unusable as a damaged file: loading it as nothing
// would start a new game that then replaces it and, a save later, its good backup.
TEST_F(LocalStorageSaveServiceTest, AStoredValueThatDoesNotConvertIsSetAsideAndTheBackupLoads) {
    // Differs from Record in the money, so the loaded value tells which save it came from.
    SaveTestRecord first = Record;
    first.savedMoney = 1;
    // A wrong type inside the object, no object at all, an object without its fields and an array
    // in place of an object. All four are valid JSON, so it is the conversion and not the parser
    // that must reject them.
    for (const char* stored : {R"({"savedMoney":"lots"})", "null", "{}", "[]"}) {
        SCOPED_TRACE(stored);
        // Starts each payload with an empty folder and a new service; otherwise the files set
        // aside earlier would break the count of one below.
        fs::remove_all(SaveFolder());
        auto service = MakeService();
        service->Save(first, "SaveData");
        service->Save(first, "SaveData");  // the backup
        // The envelope is sound and carries counter 3. The version report must therefore wait
        // until the object has converted, or 3 would be reported before the backup's 0.
        const std::string damaged = Envelope(3, stored);
        WriteSaveFile("SaveData.data", damaged);

        LogCapture log;
        std::optional<SaveTestRecord> loaded;
        std::vector<int> reported;
        EXPECT_TRUE(service->TryToLoad("SaveData", loaded, [&](const LocalSaveVersionData& data) {
            reported.push_back(data.SaveVersion());
        }));
        EXPECT_EQ(loaded, first);
        EXPECT_EQ(reported, std::vector<int>{0}) << "the backup's counter, not the damaged file's";
        EXPECT_TRUE(
            log.Contains("Can't parse save data: " + (SaveFolder() / "SaveData.data").string()));
        const auto asides = Asides(SaveFolder());
        ASSERT_EQ(asides.size(), 1u);
        // Set aside unchanged, so the player's data could still be recovered from it.
        EXPECT_EQ(asides.begin()->second, damaged);
    }
}

// With both files unusable the load fails, and both must be out of the way before new saves rotate
// main into backup. Otherwise the two saves below would overwrite them one after the other.
TEST_F(LocalStorageSaveServiceTest, WhenMainAndBackupAreUnreadableLaterSavesReplaceNeither) {
    WriteSaveFile("SaveData.data", Envelope(4, "null"));
    WriteSaveFile("SaveData.data.bak", Envelope(3, R"({"savedMoney":null})"));
    std::optional<SaveTestRecord> loaded;
    EXPECT_FALSE(_service->TryToLoad("SaveData", loaded));
    EXPECT_FALSE(loaded);

    // The new game that follows saves twice: its second save makes its first the backup.
    _service->Save(Record, "SaveData");
    _service->Save(Record, "SaveData");
    EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(0));
    EXPECT_EQ(ReadSaveFile("SaveData.data.bak"), Envelope(0));
    std::vector<std::string> kept;
    for (const auto& [name, text] : Asides(SaveFolder())) {
        kept.push_back(text);
    }
    // Sorted by content, so the test does not depend on how the files set aside are named. Counter
    // 3 sorts before counter 4, as the texts are equal up to that digit.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{Envelope(3, R"({"savedMoney":null})"),
                                              Envelope(4, "null")}));
}

// A missing file is the normal state of a new game, so it is logged as information and not as an
// error.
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
    // A folder that does not exist gives an empty range instead of a failure.
    EXPECT_EQ(_service->LoadAll<SaveTestRecord>("Nowhere").begin(),
              _service->LoadAll<SaveTestRecord>("Nowhere").end());
}

TEST_F(LocalStorageSaveServiceTest, LoadAllYieldsGoodFilesAndAnEmptyEntryPerBrokenFile) {
    _service->Save(Record, "Group/a");
    SaveTestRecord second = Record;
    second.savedMoney = 9;
    _service->Save(second, "Group/b");
    _service->Save(second, "Group/b");  // leaves a backup, which is not a save of its own
    // Cut off after the first key, so it does not parse. It yields an empty entry, which lets a
    // caller notice that a save was lost.
    WriteSaveFile("Group/c.data", "{\"BuildVersionData\":");
    WriteSaveFile("Group/bare.data", RecordJson);  // not an envelope: skipped
    LogCapture log;
    std::vector<std::optional<SaveTestRecord>> all;
    for (const auto& entry : _service->LoadAll<SaveTestRecord>("Group")) {
        all.push_back(entry);
    }
    // The entries are a, b and c; the backup of b and the bare object are left out. The checks
    // count values because a folder is listed in no fixed order.
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(std::count(all.begin(), all.end(), Record), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), second), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), std::nullopt), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "Couldn't load and parse: " + (SaveFolder() / "Group/c.data").string()));
}

TEST_F(LocalStorageSaveServiceTest, BlockedSavesAndSaveAll) {
    int calls = 0;
    // The listener saves through the service itself, as a game system would, so it shows whether a
    // permission given to SaveAll also reaches the Save calls made inside it.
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
    // One warning from the lost focus, which asks for a save of everything, and one from the
    // direct Save. The count of calls stays at 0, so the block stops SaveAll before its listeners
    // run.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"Save isn't allowed", "Save isn't allowed"}));
    EXPECT_FALSE(fs::exists(SaveFolder() / "SaveData.data"));

    // A forced SaveAll passes once.
    _service->SaveAll(true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(0));
    // The forced call did not lift the block: without force, the listener is not reached.
    _service->SaveAll(false);
    EXPECT_EQ(calls, 1);

    _service->SetSaveState(true);
    // Gaining focus saves nothing; losing it does. The count goes from 1 to 2 here and to 3 when
    // the application is paused.
    _service->OnApplicationFocus(true);
    EXPECT_EQ(calls, 1);
    _service->OnApplicationFocus(false);
    EXPECT_EQ(calls, 2);
    // Pausing is how a phone ends an application without a quit: it saves everything too.
    _service->OnApplicationPause(false);
    EXPECT_EQ(calls, 2);
    _service->OnApplicationPause(true);
    EXPECT_EQ(calls, 3);
    _service->RemoveOnSaveAllListener(id);
    _service->SaveAll(false);
    EXPECT_EQ(calls, 3);
}

TEST_F(LocalStorageSaveServiceTest, DeleteSaveAndDeleteAllSaves) {
    LogCapture log;
    // Deleting a key that has no file is allowed and leaves no log line.
    _service->DeleteSave("SaveData");
    EXPECT_TRUE(log.Lines().empty());

    _service->Save(Record, "SaveData");
    // The second save creates a backup, which DeleteSave has to remove too; a load would otherwise
    // bring the deleted save back.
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
    // Files and sub folders directly in the save folder are logged one by one, and the closing
    // line comes last. The save folder itself remains, but empty.
    _service->DeleteAllSaves();
    EXPECT_TRUE(log.Has(LogLevel::Info, "Save file " + file.string() + " deleted"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Save directory " + (SaveFolder() / "Folder").string() +
                                            " deleted with files."));
    EXPECT_EQ(log.Lines().back().text, "All Saves deleted");
    EXPECT_TRUE(fs::is_empty(SaveFolder()));
}

TEST_F(LocalStorageSaveServiceTest, KeysThatWouldLeaveTheSaveFolderAreRefused) {
    // Steps to the parent, an absolute path, a way out through a sub folder, a backslash, an empty
    // part and a dot part. The last key is refused for another reason: with the extension .bak it
    // would name SaveData.data.bak, the backup of the key SaveData.
    const char* keys[] = {"../escaped", "/tmp/escaped", "a/../../escaped", "a\\b",
                          "a//b",       "./a",          "SaveData.data"};
    LogCapture log;
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        log.Clear();
        _service->Save(Record, key, false, std::string(key) == "SaveData.data" ? ".bak" : ".data");
        // One error per refused save and nothing else, so no success is logged. This is checked
        // before the load, which may log lines of its own.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains("refused"));
        std::optional<SaveTestRecord> loaded;
        EXPECT_FALSE(_service->TryToLoad(key, loaded));
    }
    // Where the keys that climb out of the folder would have written.
    EXPECT_FALSE(fs::exists(_dataPath / "escaped.data"));
    EXPECT_FALSE(fs::exists("/tmp/escaped.data"));
    // Refused keys must not leave anything behind either, such as the sub folder a.
    EXPECT_TRUE(fs::is_empty(SaveFolder()));
    EXPECT_EQ(_service->LoadAll<SaveTestRecord>("..").begin(),
              _service->LoadAll<SaveTestRecord>("..").end());
}

TEST_F(LocalStorageSaveServiceTest, UnreadableFileIsSetAsideAndTheBackupLoads) {
    SaveTestRecord first = Record;
    first.savedMoney = 1;
    _service->Save(first, "SaveData");
    _service->Save(Record, "SaveData");
    // The second save moved the first into the backup. Its money is a floating point number, so 1
    // is written as 1.0.
    EXPECT_EQ(ReadSaveFile("SaveData.data.bak"),
              Envelope(0, R"({"savedMoney":1.0,)"
                          R"("facilityLevelsKey":["RedBus",)"
                          R"("Office"],"facilityLevelsVal":[2,7]})"));
    // Forty characters end just after the quote that opens BuildNumber, so the text breaks off
    // inside the version data and cannot be parsed.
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
        // The name begins with the full file name, extension included, so a file set aside can be
        // traced to the save it came from.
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

// Here no load comes first, so Save itself has to look at the file it is about to replace.
TEST_F(LocalStorageSaveServiceTest, SaveOverAnUnreadableFileSetsItAsideAndKeepsTheGoodBackup) {
    SaveTestRecord first = Record;
    first.savedMoney = 1;
    _service->Save(first, "SaveData");
    // Main and backup are now both the good first save.
    _service->Save(first, "SaveData");
    // Were this rotated like a sound save, it would replace the good backup.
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
        // The comparison adds 1 for each matching name and 0 for the rest.
        asides += entry.path().filename().string().find(".unreadable-") != std::string::npos;
    }
    EXPECT_EQ(asides, 1);
}

// A failed save leaves the old file, says whether there is one, and stays reported to the
// application until a later save of the key succeeds.
TEST_F(LocalStorageSaveServiceTest, AFailedSaveIsReportedUntilALaterOneSucceeds) {
    // A folder where the save's temporary file goes makes every write fail, also for root.
    const fs::path blocker = SaveFolder() / "SaveData.data.tmp";
    fs::create_directories(blocker);
    LogCapture log;
    _service->Save(Record, "SaveData");
    EXPECT_TRUE(log.Contains("; there is no earlier save"));
    EXPECT_FALSE(log.Contains("the previous save is kept"));
    // Fatal on failure, since the lookup on the next line throws when the key is missing.
    ASSERT_EQ(_application->Unsaved().count("SaveData"), 1u);
    EXPECT_NE(_application->Unsaved().at("SaveData").find("SaveData.data.tmp"), std::string::npos);

    // Removes the empty folder, so the temporary file can be written again.
    fs::remove(blocker);
    _service->Save(Record, "SaveData");
    // The successful save takes the key off the list of unsaved ones.
    EXPECT_TRUE(_application->Unsaved().empty());

    fs::create_directories(blocker);
    log.Clear();
    SaveTestRecord second = Record;
    second.savedMoney = 9;
    _service->Save(second, "SaveData");
    EXPECT_TRUE(log.Contains("; the previous save is kept"));
    // Still the money of the earlier save, 5.5 and not 9: the new text goes to the temporary file
    // first, so a failure there does not touch the old one.
    EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(0));
    EXPECT_EQ(_application->Unsaved().size(), 1u);
}

// A save the game may not read is not damaged: nothing is set aside, nothing saved over it, and
// the run ends as a failure that says so.
TEST_F(LocalStorageSaveServiceTest, ASaveFileThatMayNotBeReadIsLeftAloneAndEndsTheRun) {
    // Being denied the backup counts as much as being denied the main file, since a save would
    // replace the backup as well.
    for (const char* denied : {"SaveData.data", "SaveData.data.bak"}) {
        SCOPED_TRACE(denied);
        fs::remove_all(SaveFolder());
        auto service = MakeService();
        service->Save(Record, "SaveData");
        service->Save(Record, "SaveData");
        const fs::path file = SaveFolder() / denied;
        fs::permissions(file, fs::perms::none);
        {
            // Covers just the load and the save. Without it root would read the file in spite of
            // its permissions and the test would fail there.
            FilePermissionsEnforced enforced;
            std::optional<SaveTestRecord> loaded;
            EXPECT_FALSE(service->TryToLoad("SaveData", loaded));
            service->Save(Record, "SaveData");
        }
        // Given back before the check, which has to read the file itself.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadSaveFile(denied), Envelope(0));
        EXPECT_TRUE(Asides(SaveFolder()).empty());
        EXPECT_NE(_application->Error().find("permission denied"), std::string::npos)
            << _application->Error();
        // The service asks for the quit, so the game does not go on with progress it cannot store.
        EXPECT_TRUE(_application->IsQuitting());
        EXPECT_EQ(_application->Unsaved().count("SaveData"), 1u);
    }
}

// Were an unreadable file left in place, a save would replace it: the key is not saved at all.
TEST_F(LocalStorageSaveServiceTest, AnUnreadableFileThatCannotBeSetAsideBlocksTheKeysSaves) {
    WriteSaveFile("SaveData.data", Envelope(2, "null"));
    // Without write permission on the folder its files can still be read but not renamed, so
    // setting the bad file aside fails.
    fs::permissions(SaveFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    LogCapture log;
    std::optional<SaveTestRecord> loaded;
    {
        FilePermissionsEnforced enforced;
        EXPECT_FALSE(_service->TryToLoad("SaveData", loaded));
    }
    // The folder is writable again before the save, so the refusal comes from what the service
    // remembers of the failed load and not from the file system.
    fs::permissions(SaveFolder(), fs::perms::owner_all);
    _service->Save(Record, "SaveData");
    EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(2, "null"));
    EXPECT_TRUE(log.Contains("could not be moved aside"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Save SaveData refused: the unreadable file " +
                                             (SaveFolder() / "SaveData.data").string() +
                                             " is still in place"));
    // The refused save is listed for the application like one that failed to write.
    EXPECT_EQ(_application->Unsaved().count("SaveData"), 1u);
}

TEST_F(LocalStorageSaveServiceTest, ASaveTooLargeToReadIsKeptAsideAndNeverLeavesATemporaryFile) {
    // Growing an empty file by its size writes no data, so on a file system with sparse files even
    // the huge one takes hardly any space or time.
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
    // 100 GiB, which is the 107374182400 bytes named in the log line below.
    constexpr uintmax_t Huge = uintmax_t{100} << 30;

    // Refused at the load, before it is read, and set aside whole.
    writeSparse(Huge);
    LogCapture log;
    std::optional<SaveTestRecord> loaded;
    EXPECT_FALSE(_service->TryToLoad("SaveData", loaded));
    EXPECT_TRUE(log.Contains("larger than 16 MiB (107374182400 bytes)"));
    // The size is unchanged, so the file was moved and not cut or copied in part.
    EXPECT_EQ(asides(), std::vector<uintmax_t>{Huge});
    _service->Save(Record, "SaveData");
    EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(0));

    // One that appears before a save is kept aside too, not replaced.
    writeSparse(SaveFile::MaxBytes + 1);
    _service->Save(Record, "SaveData");
    EXPECT_EQ(ReadSaveFile("SaveData.data"), Envelope(0));
    auto sizes = asides();
    // The order of a folder listing is not fixed, so the sizes are sorted before they are
    // compared.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<uintmax_t>{SaveFile::MaxBytes + 1, Huge}));
    EXPECT_FALSE(fs::exists(SaveFolder() / "SaveData.data.tmp"));
}

TEST_F(LocalStorageSaveServiceTest, HostileFilesNeverCrashOrBlock) {
    // Among these are no content at all, brackets nested too deeply both unclosed and balanced,
    // numbers beyond the range of their type, a lone surrogate, and roots that are not objects.
    // The string of zero bytes is given its length because a plain literal would end at the first
    // one.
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
        // Clears what the input before left behind, so that each load sees just its own file and
        // no backup.
        fs::remove_all(SaveFolder());
        WriteSaveFile("SaveData.data", input);
        std::optional<SaveTestRecord> loaded;
        EXPECT_FALSE(_service->TryToLoad("SaveData", loaded));
        EXPECT_FALSE(loaded);
    }
    // A pipe where the save should be is refused rather than read forever.
    fs::remove_all(SaveFolder());
    // The pipe needs its folder, which the line above removed.
    fs::create_directories(SaveFolder());
    // Opening a pipe for reading waits until someone opens it for writing, which nobody does here.
    // The service has to check what kind of file it is before it reads, or the test would hang.
    ASSERT_EQ(::mkfifo((SaveFolder() / "SaveData.data").c_str(), 0600), 0);
    std::optional<SaveTestRecord> loaded;
    EXPECT_FALSE(_service->TryToLoad("SaveData", loaded));
}

TEST_F(LocalStorageSaveServiceTest, EveryTruncationOfASaveLoadsWithoutACrash) {
    _service->Save(Record, "SaveData");
    const std::string full = ReadSaveFile("SaveData.data");
    // From the empty file up to one character short of the whole. Each prefix lacks at least the
    // closing brace, so none of them may load.
    for (size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        // Removes the files set aside by earlier rounds and makes sure no backup can make the load
        // succeed.
        fs::remove_all(SaveFolder());
        WriteSaveFile("SaveData.data", full.substr(0, length));
        std::optional<SaveTestRecord> loaded;
        EXPECT_FALSE(_service->TryToLoad("SaveData", loaded));
        EXPECT_FALSE(loaded);
    }
    fs::remove_all(SaveFolder());
    // The counter-check: the complete text does load, so the failures above come from the cuts.
    WriteSaveFile("SaveData.data", full);
    std::optional<SaveTestRecord> loaded;
    EXPECT_TRUE(_service->TryToLoad("SaveData", loaded));
    EXPECT_EQ(loaded, Record);
}

TEST_F(LocalStorageSaveServiceTest, BadBuildNumberOrVersionFailsInitialize) {
    LogCapture log;
    // Built directly, without the fixture's helper, so that Initialize can be called here with bad
    // values.
    LocalStorageSaveService service(_dataPath);
    EXPECT_FALSE(service.Initialize("1.2.3", "forty-two"));
    EXPECT_FALSE(service.Initialize("one", "42"));
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);
    // A failed Initialize does not spoil the service: the same object accepts good values
    // afterwards. Spaces around the build number are ignored, so " 7 " gives 7.
    EXPECT_TRUE(service.Initialize("0.1.0", " 7 "));
    EXPECT_EQ(service.CurrentBuildVersionData(), BuildVersionData(VersionNumber(0, 1, 0), 7));
    EXPECT_TRUE(fs::is_directory(SaveFolder()));
}

}  // namespace
}  // namespace framework::save::testing
