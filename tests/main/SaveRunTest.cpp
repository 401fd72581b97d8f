// Runs of the depot executable whose progress cannot be saved: they are refused at start, or end
// with a failure that says what was not saved, and never harm a save they may not read.

#include <csignal>
#include <string>
#include <vector>

#include "tests/main/GameRunFixture.h"

namespace depot {
namespace {

namespace fs = std::filesystem;
using testing::Json;

class SaveRunTest : public testing::GameRunTest {
protected:
    SaveRunTest() { assets = fs::path(DEPOT_SOURCE_DIR) / "tests/data/economy"; }

    // The lines the executable itself wrote to stderr (the log's lines aside).
    std::vector<std::string> Failures(const std::string& name) const {
        std::vector<std::string> lines;
        std::istringstream text(Read(folder / (name + ".err")));
        for (std::string line; std::getline(text, line);) {
            if (line.starts_with("depot: ")) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    fs::path Saves() const { return dataDir / "Saves"; }
};

TEST_F(SaveRunTest, ADataFolderThatCannotBeWrittenIsRefusedAtStart) {
    enforcePermissions = true;
    std::ofstream(folder / "file") << "not a folder";
    const struct {
        const char* name;
        fs::path data;
        fs::path readOnly;  // made read-only when given
    } cases[] = {
        {"under-a-file", folder / "file" / "data", {}},
        {"read-only", folder / "read-only", folder / "read-only"},
        {"read-only-saves", folder / "saves", folder / "saves" / "Saves"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dataDir = c.data;
        if (!c.readOnly.empty()) {
            fs::create_directories(c.readOnly);
            fs::permissions(c.readOnly, fs::perms::owner_read | fs::perms::owner_exec);
        }
        EXPECT_EQ(Run(c.name, "--seconds 1"), 2);
        const std::vector<std::string> failures = Failures(c.name);
        ASSERT_EQ(failures.size(), 1u) << Read(folder / (std::string(c.name) + ".err"));
        EXPECT_TRUE(failures[0].starts_with("depot: the data folder cannot be written: "))
            << failures[0];
        EXPECT_FALSE(fs::exists(State(c.name))) << "no game was played";
        if (!c.readOnly.empty()) {
            fs::permissions(c.readOnly, fs::perms::owner_all);
        }
    }
}

// A save that fails is tried again at the next save point; one that still fails when the run
// ends makes the run fail.
TEST_F(SaveRunTest, ASaveThatFailsIsRetriedAndFailingAtTheEndFailsTheRun) {
    // A folder where the save's temporary file goes makes each write fail, also for root.
    const fs::path blocker = Saves() / "SaveData.data.tmp";
    fs::create_directories(blocker);
    const fs::path script = folder / "blur.jsonl";
    std::ofstream(script) << R"({"t": 0.5, "type": "focus", "focused": false})"
                          << "\n";
    const fs::path log = folder / "retried.log";
    const pid_t retried =
        Start("retried", "--seconds 3600 --log " + log.string() + " --input " + script.string());
    bool failed = false;
    for (int tries = 0; tries < 6000 && !failed; ++tries) {
        failed = Read(log).find("Can't write save file") != std::string::npos;
        ::usleep(20000);
    }
    ASSERT_TRUE(failed) << Read(log);
    EXPECT_NE(Read(log).find("there is no earlier save"), std::string::npos);
    EXPECT_EQ(Read(log).find("the previous save is kept"), std::string::npos);
    fs::remove(blocker);
    ASSERT_EQ(::kill(retried, SIGTERM), 0);
    EXPECT_EQ(Wait(retried), 0) << Read(folder / "retried.err");
    EXPECT_TRUE(fs::exists(Saves() / "SaveData.data"));

    fs::create_directories(blocker);
    const pid_t lost = Start("lost", "--seconds 3600");
    ASSERT_TRUE(WaitForEvents(lost, "lost", "window-opened", 1)) << Read(folder / "lost.err");
    ASSERT_EQ(::kill(lost, SIGTERM), 0);
    EXPECT_EQ(Wait(lost), 3);
    const std::vector<std::string> failures = Failures("lost");
    ASSERT_EQ(failures.size(), 1u) << Read(folder / "lost.err");
    EXPECT_TRUE(failures[0].starts_with("depot: progress not saved: SaveData: ")) << failures[0];
    EXPECT_NE(Read(folder / "lost.err").find("the previous save is kept"), std::string::npos);
}

// A save the game may not open is not damaged: it is neither set aside nor saved over, and the
// run stops with a word instead of playing a new game.
TEST_F(SaveRunTest, ASaveTheGameMayNotReadEndsTheStartWithoutTouchingIt) {
    ASSERT_EQ(Run("first", "--frames 3"), 0) << Read(folder / "first.err");
    const fs::path save = Saves() / "SaveData.data";
    const std::string saved = Read(save);
    ASSERT_FALSE(saved.empty());
    fs::permissions(save, fs::perms::none);
    enforcePermissions = true;
    EXPECT_EQ(Run("denied", "--seconds 5"), 2);
    const std::vector<std::string> failures = Failures("denied");
    ASSERT_EQ(failures.size(), 1u) << Read(folder / "denied.err");
    EXPECT_NE(failures[0].find("cannot be opened: permission denied"), std::string::npos)
        << failures[0];
    fs::permissions(save, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Read(save), saved);
    for (const auto& entry : fs::directory_iterator(Saves())) {
        EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos)
            << entry.path();
    }
}

}  // namespace
}  // namespace depot
