/*
 * Checks on the real file system that a save is either kept whole or replaced whole. Both tests
 * fork a child that saves into the fixture's folder while the parent judges the file left behind.
 * One child hits a file size limit; the other is killed at a random moment, after reporting
 * finished saves through a pipe.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "SaveFolderFixture.h"
#include "SaveTestRecord.h"
#include "engine/core/Log.h"

namespace framework::save::testing {
namespace {

namespace fs = std::filesystem;

// The counter goes into the money and into each level, so a file mixing two saves would show
// differing numbers.
SaveTestRecord RecordWithCounter(int counter, int facilities) {
    SaveTestRecord record;
    record.savedMoney = static_cast<float>(counter);
    for (int i = 0; i < facilities; ++i) {
        record.facilityLevelsKey.push_back("Facility" + std::to_string(i));
        record.facilityLevelsVal.push_back(counter);
    }
    return record;
}

using SaveDurabilityTest = SaveFolderFixture;

TEST_F(SaveDurabilityTest, FailedWriteKeepsTheOldFile) {
    _service->Save(RecordWithCounter(1, 2), "SaveData");
    const std::string before = ReadSaveFile("SaveData.data");

    // The size limit and ignored signal are set in a child because they hold for a whole process
    // and would break later tests.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A file size limit makes the write fail part-way, as a full disk would.
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit is in bytes; the 100 facility names alone come to 990 characters.
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        engine::core::LogCapture log;
        _service->Save(RecordWithCounter(2, 100), "SaveData");
        ::_exit(log.Contains("Can't write save file") && !log.Contains("Saved:") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failure was not reported as an error";

    EXPECT_EQ(ReadSaveFile("SaveData.data"), before);
    EXPECT_FALSE(fs::exists(SaveFolder() / "SaveData.data.tmp"));
    std::optional<SaveTestRecord> loaded;
    // A new service has to read the file itself, whatever the first one still holds in memory.
    EXPECT_TRUE(MakeService()->TryToLoad("SaveData", loaded));
    EXPECT_EQ(loaded, RecordWithCounter(1, 2));
}

// Reads every counter the child acknowledged until its end of the pipe closes.
int LastAcknowledged(int fd, int previous) {
    int last = previous;
    std::int32_t value = 0;
    size_t filled = 0;
    while (true) {
        const ssize_t got =
            ::read(fd, reinterpret_cast<char*>(&value) + filled, sizeof value - filled);
        // Zero means every write end is closed, so the caller must close its own first or this
        // read would block forever. A counter cut short is dropped.
        if (got <= 0) {
            return last;
        }
        filled += static_cast<size_t>(got);
        if (filled == sizeof value) {
            last = value;
            filled = 0;
        }
    }
}

TEST_F(SaveDurabilityTest, KilledWhileSavingNeverLosesAnAcknowledgedSave) {
    _service->Save(RecordWithCounter(0, 20), "SaveData");
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> delayMicroseconds(0, 6000);
    int acknowledged = 0;
    constexpr int Kills = 300;
    for (int round = 0; round < Kills; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(pipeFds[0]);
            auto service = std::make_unique<LocalStorageSaveService>(_dataPath);
            service->Initialize("1.2.3", "42");
            for (std::int32_t counter = acknowledged + 1;; ++counter) {
                service->Save(RecordWithCounter(counter, 20), "SaveData");
                // Written only after Save returns, so a counter in the pipe stands for a finished
                // save.
                if (::write(pipeFds[1], &counter, sizeof counter) != sizeof counter) {
                    ::_exit(1);
                }
            }
        }
        ::close(pipeFds[1]);
        // Wait for the first save, so that every kill lands inside the saving loop.
        std::int32_t first = 0;
        ASSERT_EQ(::read(pipeFds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        acknowledged = first;
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Drained after the child is reaped, when no more counters can arrive.
        acknowledged = LastAcknowledged(pipeFds[0], acknowledged);
        ::close(pipeFds[0]);

        std::optional<SaveTestRecord> loaded;
        engine::core::LogCapture log;
        ASSERT_TRUE(MakeService()->TryToLoad("SaveData", loaded)) << "round " << round;
        ASSERT_TRUE(loaded) << "round " << round;
        const int saved = static_cast<int>(loaded->savedMoney);
        // The save in flight at the kill may or may not have landed; nothing older may show.
        ASSERT_GE(saved, acknowledged) << "round " << round;
        // A kill between Save and the pipe write leaves the file one ahead: with 7 acknowledged, 8
        // may be on disk, but not 9.
        ASSERT_LE(saved, acknowledged + 1) << "round " << round;
        ASSERT_EQ(loaded->facilityLevelsVal, std::vector<int>(20, saved));
        ASSERT_FALSE(log.Contains("Can't parse")) << "round " << round;
        // The next child counts on from what is on disk, so an unacknowledged 8 is followed by 9.
        acknowledged = saved;
    }
    // Each round acknowledges at least one new counter, so 300 rounds reach at least 300.
    EXPECT_GE(acknowledged, Kills);
}

}  // namespace
}  // namespace framework::save::testing
