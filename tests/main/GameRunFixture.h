#pragma once

// Headless runs of the depot executable on a data folder of the test's own, with their trace,
// state report and error output kept apart by run name.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace depot::testing {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = _temp.Path();
        fs::create_directories(folder);
        dataDir = folder / "data";
    }
    void TearDown() override {
        // A run a failed test left behind goes with it.
        for (const pid_t pid : _started) {
            if (::waitpid(pid, nullptr, WNOHANG) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
        fs::remove_all(folder);
    }

    // One headless run of the assets on the test's data folder; the exit status.
    int Run(const std::string& name, const std::string& arguments) {
        const int raw = std::system(Command(name, arguments).c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    // The same run started in the background; its process id.
    pid_t Start(const std::string& name, const std::string& arguments) {
        const std::string command = "exec " + Command(name, arguments);
        const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        pid_t pid = 0;
        if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) !=
            0) {
            ADD_FAILURE() << "cannot start " << command;
            return -1;
        }
        _started.push_back(pid);
        return pid;
    }
    // Waits until the run's trace holds `count` events of the kind; false when the run ends (or
    // two minutes pass) first.
    bool WaitForEvents(pid_t pid, const std::string& name, const std::string& event, int count) {
        for (int tries = 0; tries < 6000; ++tries) {
            int seen = 0;
            std::istringstream lines(Read(Trace(name)));
            // The last line may still be being written: only whole lines count.
            for (std::string line; std::getline(lines, line) && !lines.eof();) {
                seen += Json::parse(line)["event"] == event;
            }
            if (seen >= count) {
                return true;
            }
            if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                return false;
            }
            ::usleep(20000);
        }
        return false;
    }
    // Waits for a started run to end: its exit status, or -1 when a signal ended it.
    static int Wait(pid_t pid) {
        int raw = 0;
        if (::waitpid(pid, &raw, 0) != pid) {
            return -1;
        }
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string Command(const std::string& name, const std::string& arguments) const {
        // Root reads and writes whatever the permissions say; the run can be made not to.
        const std::string asUser = enforcePermissions && ::geteuid() == 0
                                       ? "setpriv --bounding-set=-dac_override,-dac_read_search "
                                       : "";
        return asUser + std::string(DEPOT_BINARY_DIR) + "/main/depot --headless --assets " +
               assets.string() + " --data-dir " + dataDir.string() + " --trace " +
               Trace(name).string() + " --dump-state " + State(name).string() + " " + arguments +
               " 2>" + (folder / (name + ".err")).string();
    }
    fs::path Trace(const std::string& name) const { return folder / (name + ".jsonl"); }
    fs::path State(const std::string& name) const { return folder / (name + ".json"); }

    static std::string Read(const fs::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::vector<Json> Events(const std::string& name) const {
        std::vector<Json> events;
        std::istringstream lines(Read(Trace(name)));
        for (std::string line; std::getline(lines, line);) {
            events.push_back(Json::parse(line));
        }
        return events;
    }
    static const Json* FacilityIn(const Json& state, const std::string& name) {
        for (const Json& facility : state["facilities"]) {
            if (facility["name"] == name) {
                return &facility;
            }
        }
        return nullptr;
    }

    ::depot::testing::TempFolder _temp{"depot-run"};
    std::vector<pid_t> _started;
    fs::path folder;
    // The run's persistent-data folder: "data" in the test's folder unless a test picks another.
    fs::path dataDir;
    // Runs meet file permissions as an ordinary user does, also when the tests run as root.
    bool enforcePermissions = false;
    // The authored data the runs play: the shipped assets unless a test picks a fixture.
    fs::path assets = fs::path(DEPOT_SOURCE_DIR) / "assets";
};

}  // namespace depot::testing
