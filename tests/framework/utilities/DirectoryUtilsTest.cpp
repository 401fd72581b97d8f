/*
 * Exercises folder copying, clearing and JSON loading with a fallback folder, all on real files
 * below a temporary root. Clearing also deletes the folders it empties, the given one included, so
 * whether a folder survives depends on what was left inside it. Paths passed to the fixture's
 * helpers are relative to the root, while the code under test gets full paths.
 */
#include "tests/support/TempFolder.h"
#include "framework/utilities/DirectoryUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "framework/utilities/FrameworkJson.h"

namespace framework::utilities {
namespace {

namespace fs = std::filesystem;

class DirectoryUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _root = _temp.Path();
        fs::create_directories(_root);
    }
    void TearDown() override { fs::remove_all(_root); }

    // Parent folders are made first because an ofstream does not create them and would fail
    // silently. The stream is a temporary, so the file is flushed and closed when the statement
    // ends, before other code reads it.
    void Write(const fs::path& relative, const std::string& text) {
        fs::create_directories((_root / relative).parent_path());
        std::ofstream(_root / relative) << text;
    }
    // A file that cannot be opened reads as an empty string, so only a comparison with non-empty
    // text also proves that the file exists.
    std::string Read(const fs::path& relative) {
        std::ifstream stream(_root / relative);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    }
    bool Exists(const fs::path& relative) { return fs::exists(_root / relative); }

    ::depot::testing::TempFolder _temp{"depot-dirs"};
    fs::path _root;
};

TEST_F(DirectoryUtilsTest, CopyWithAndWithoutSubFoldersAndOverwrite) {
    Write("src/a.txt", "new a");
    Write("src/sub/deep/b.txt", "b");
    Write("dst/a.txt", "old a");

    // With both flags off, an existing target file is kept without an error and the nested folders
    // are skipped.
    DirectoryUtils::DirectoryCopy(_root / "src", _root / "dst", false, false);
    EXPECT_EQ(Read("dst/a.txt"), "old a");
    EXPECT_FALSE(Exists("dst/sub"));

    DirectoryUtils::DirectoryCopy(_root / "src", _root / "dst", true, true);
    EXPECT_EQ(Read("dst/a.txt"), "new a");
    EXPECT_EQ(Read("dst/sub/deep/b.txt"), "b");
}

TEST_F(DirectoryUtilsTest, CopyFromMissingSourceThrows) {
    // Caught by hand rather than with EXPECT_THROW so that the message, which includes the full
    // source path, can be compared.
    try {
        DirectoryUtils::DirectoryCopy(_root / "missing", _root / "dst", true, true);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Source directory does not exist or could not be found: " +
                      (_root / "missing").string());
    }
    // A failed copy must not leave an empty target folder behind.
    EXPECT_FALSE(Exists("dst"));
}

TEST_F(DirectoryUtilsTest, ClearKeepsIgnoredFilesAndRemovesEmptiedFolders) {
    Write("keep/consent.save", "x");
    // The ignore list matches the bare file name. The kept file also keeps its folder, whereas
    // `gone` below holds no ignored file and disappears entirely.
    DirectoryUtils::DirectoryClear(_root / "keep", true, {"consent.save"});
    EXPECT_EQ(Read("keep/consent.save"), "x");

    Write("gone/a.data", "a");
    Write("gone/sub/b.data", "b");
    DirectoryUtils::DirectoryClear(_root / "gone", true, {"consent.save"});
    EXPECT_FALSE(Exists("gone"));

    // Without sub-folders only the top files go; the folder stays because it is not empty.
    Write("top/a.data", "a");
    Write("top/sub/b.data", "b");
    DirectoryUtils::DirectoryClear(_root / "top", false, {});
    EXPECT_FALSE(Exists("top/a.data"));
    EXPECT_TRUE(Exists("top/sub/b.data"));

    // Clearing a missing folder is not an error and does not create it.
    DirectoryUtils::DirectoryClear(_root / "never-there", true, {});
    EXPECT_FALSE(Exists("never-there"));
}

TEST_F(DirectoryUtilsTest, IgnoredFolderNamesApplyToTheFirstLevelOnly) {
    Write("c/Cache/a.data", "a");
    Write("c/Other/Cache/b.data", "b");
    Write("c/Other/c.data", "c");
    // c/Cache is directly inside the cleared folder and is skipped. c/Other/Cache lies one level
    // deeper, so its name does not protect it and c/Other goes completely.
    DirectoryUtils::DirectoryClear(_root / "c", true, {}, {"Cache"});
    EXPECT_TRUE(Exists("c/Cache/a.data"));
    EXPECT_FALSE(Exists("c/Other"));
}

TEST_F(DirectoryUtilsTest, EmptyFolderRemoval) {
    fs::create_directories(_root / "e/x/y");
    fs::create_directories(_root / "e/z");
    Write("e/z/file", "f");
    // e/x holds nothing but the empty folder y, so y has to go first for x to count as empty too.
    DirectoryUtils::EmptyDirectoryClear(_root / "e");
    EXPECT_FALSE(Exists("e/x"));
    EXPECT_TRUE(Exists("e/z/file"));
    DirectoryUtils::EmptyDirectoryClear("");
    EXPECT_TRUE(fs::exists(_root));
}

struct WindowsConfig {
    std::vector<std::string> windows;
};

// Found through argument-dependent lookup, so it belongs in the namespace of WindowsConfig. It
// throws on a missing key or a wrong type, which DeserializeData turns into an empty result.
void from_json(const nlohmann::json& json, WindowsConfig& config) {
    json.at("windows").get_to(config.windows);
}

TEST_F(DirectoryUtilsTest, JsonFileFallsBackToThePackageFolder) {
    const fs::path user = _root / "user";
    const fs::path package = _root / "package";
    fs::create_directories(user);
    Write("package/windows.json", R"({"windows":["Package"]})");
    auto config = FrameworkJson::DeserializeData<WindowsConfig>(user, package, "windows.json");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->windows, std::vector<std::string>{"Package"});

    // Once the user folder has the file, it takes precedence over the package's copy.
    Write("user/windows.json", R"({"windows":["User"]})");
    config = FrameworkJson::DeserializeData<WindowsConfig>(user, package, "windows.json");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->windows, std::vector<std::string>{"User"});

    // A file missing from both folders, cut-off JSON and a wrong field type all give an empty
    // result, so a caller cannot tell them apart by it.
    EXPECT_FALSE(FrameworkJson::DeserializeData<WindowsConfig>(user, package, "missing.json"));
    Write("user/broken.json", R"({"windows":)");
    EXPECT_FALSE(FrameworkJson::DeserializeData<WindowsConfig>(user, package, "broken.json"));
    Write("user/wrong.json", R"({"windows":3})");
    EXPECT_FALSE(FrameworkJson::DeserializeData<WindowsConfig>(user, package, "wrong.json"));
}

}  // namespace
}  // namespace framework::utilities
