/*
 * Calls the operations of a NullSaveService under a log capture and checks that they yield
 * nothing: saving is not allowed, loads come back empty and the registered listener never runs.
 */
#include "framework/save/NullSaveService.h"

#include <gtest/gtest.h>

#include "SaveTestRecord.h"
#include "engine/core/Log.h"

namespace framework::save::testing {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

TEST(NullSaveServiceTest, DoesNothingAndWarnsFromEachOperation) {
    NullSaveService service;
    LogCapture log;
    EXPECT_FALSE(service.IsSaveAllowed());
    bool called = false;
    service.RemoveOnSaveAllListener(service.AddOnSaveAllListener([&] { called = true; }));
    service.Save(SaveTestRecord{}, "SaveData");
    service.SaveAll(true);
    // Starts with a value, so the empty check below proves that TryToLoad clears its output.
    std::optional<SaveTestRecord> loaded = SaveTestRecord{};
    EXPECT_FALSE(service.TryToLoad("SaveData", loaded));
    EXPECT_FALSE(loaded);
    auto all = service.LoadAll<SaveTestRecord>();
    EXPECT_EQ(all.begin(), all.end());
    service.DeleteSave("SaveData");
    service.DeleteAllSaves();
    service.SetSaveState(true);
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>(9, "NullSaveService is null class"));
    // Counts lines of all levels, so any log line besides the nine warnings fails.
    EXPECT_EQ(log.Lines().size(), 9u);
}

}  // namespace
}  // namespace framework::save::testing
