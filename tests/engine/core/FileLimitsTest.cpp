/*
 * Checks that scene, resource, input script and build list loading each refuse an oversized file
 * with an error naming the path, the limit and the actual size. The fixture makes such files
 * cheaply and turns the thrown error into a string to compare. Two further cases cover a folder
 * listed as a scene and files whose size is not known before they are read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/DataError.h"
#include "engine/core/FileIO.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextAsset.h"
#include "engine/input/ScriptedInput.h"
#include "tests/engine/serial/SerialFixture.h"
#include "tests/support/TempFolder.h"

namespace engine::core {
namespace {

namespace fs = std::filesystem;

class FileLimitsTest : public serial::testing::SerialFixture {
protected:
    // A file of that many bytes, all of them a hole: nothing is written to disk.
    std::string Sparse(const fs::path& relative, uintmax_t size) {
        const fs::path path = temp / relative;
        fs::create_directories(path.parent_path());
        // resize_file needs an existing file, so an empty one is created and closed first.
        std::ofstream{path};
        fs::resize_file(path, size);
        return path.string();
    }

    // Gives the message of a thrown runtime_error, or "no error" when nothing is thrown; any other
    // exception type escapes and fails the test.
    static std::string ErrorOf(const std::function<void()>& read) {
        try {
            read();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    }

    depot::testing::TempFolder temp{"file-limits"};
};

TEST_F(FileLimitsTest, EveryReaderRefusesAFileOverItsLimitBeforeReadingIt) {
    const std::string scene = Sparse("Big.json", serial::SceneReader::MaxSceneBytes + 1);
    EXPECT_EQ(ErrorOf([&] { reader->LoadScene(scene, -1); }),
              scene + ": larger than 64 MiB (67108865 bytes)");

    // 100 GiB, 107374182400 bytes, would not fit in an int, so the shift is done in uintmax_t. A
    // reader that loaded the file before checking its size would struggle here.
    const std::string huge = Sparse("Huge.json", uintmax_t{100} << 30);
    EXPECT_EQ(ErrorOf([&] { reader->LoadScene(huge, -1); }),
              huge + ": larger than 64 MiB (107374182400 bytes)");

    const std::string asset =
        Sparse("Resources/Notes/big.txt", Resources::MaxFileBytes + 1);
    Resources folder(temp / "Resources");
    EXPECT_EQ(ErrorOf([&] { folder.Load<TextAsset>("Notes/big"); }),
              asset + ": larger than 32 MiB (33554433 bytes)");

    const std::string script = Sparse("input.jsonl", input::ScriptedInput::MaxFileBytes + 1);
    EXPECT_EQ(ErrorOf([&] { (void)input::ScriptedInput::Load(script); }),
              script + ": larger than 64 MiB (67108865 bytes)");

    const std::string buildList = Sparse("build.json", SceneManager::MaxBuildListBytes + 1);
    // The constructor itself reads build.json from the given folder, so the refusal comes from
    // there.
    EXPECT_EQ(ErrorOf([&] { SceneManager scenes(runtime, temp.Path(), *reader); }),
              buildList + ": larger than 1 MiB (1048577 bytes)");
}

TEST_F(FileLimitsTest, ABuildListNamingAFolderIsUnusableDataNotACrash) {
    std::ofstream(temp / "build.json") << R"({"scenes": ["scenes"]})";
    fs::create_directories(temp / "scenes");
    // Constructing with this list succeeds; the folder is noticed only when scene 0 is loaded.
    SceneManager scenes(runtime, temp.Path(), *reader);
    EXPECT_EQ(ErrorOf([&] { scenes.LoadScene(0); }),
              (temp / "scenes").string() + ": not a regular file");
}

TEST(ReadFileTest, AFileThatGrowsPastTheLimitWhileReadIsRefusedToo) {
    // /proc files report no size and are read to their end.
    std::string text;
    std::string error;
    EXPECT_FALSE(ReadFile("/proc/self/maps", 16, text, error));
    // Only the start is compared, as the byte count at the end depends on the running process.
    EXPECT_EQ(error.rfind("larger than 16 bytes (", 0), 0u) << error;
    EXPECT_TRUE(ReadFile("/proc/self/maps", size_t{16} << 20, text, error)) << error;
    EXPECT_FALSE(text.empty());
}

}  // namespace
}  // namespace engine::core
