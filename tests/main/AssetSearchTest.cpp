/*
 * Checks where AssetSearch looks for the assets folder and what it reports when it finds none. The
 * tests build small folder trees in a temporary folder, where a build.json marks a folder as
 * usable. With an empty argument, Find tries the places in a fixed order; with a folder given, it
 * considers that one alone.
 */
#include "main/AssetSearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace depot {
namespace {

namespace fs = std::filesystem;

// An installed game under prefix/ (bin/depot, share/depot/assets), an assets folder beside its
// executable and a source tree, each made only when a case asks for it.
TEST(AssetSearchTest, BesideTheExecutableThenInstalledThenTheSourceTree) {
    struct Case {
        const char* name;
        // Each with a build list, but those written with a trailing '/'.
        std::vector<const char*> folders;
        // Relative to the temporary folder, like the entries of folders.
        const char* found;
    };
    const Case cases[] = {
        {"all three",
         {"prefix/bin/assets", "prefix/share/depot/assets", "source/assets"},
         "prefix/bin/assets"},
        {"an install and its source",
         {"prefix/share/depot/assets", "source/assets"},
         "prefix/share/depot/assets"},
        {"a build outside the source tree", {"source/assets"}, "source/assets"},
        {"a folder without a build list beside it",
         {"prefix/bin/assets/", "source/assets"},
         "source/assets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder temp("depot-assets");
        for (const char* folder : c.folders) {
            fs::create_directories(temp / folder);
            // A trailing '/' leaves the folder without build.json: "prefix/bin/assets/" exists but
            // is passed over, and the source tree is found instead.
            if (std::string(folder).back() != '/') {
                std::ofstream(temp / folder / "build.json") << R"({"scenes": []})";
            }
        }
        // The executable is never created; only its path counts. The second argument is resolved
        // from the executable's folder, so prefix/bin plus "../share/depot/assets" means
        // prefix/share/depot/assets.
        const AssetSearch search(temp / "prefix/bin/depot", "../share/depot/assets",
                                 temp / "source/assets");
        std::string error;
        const auto found = search.Find("", error);
        ASSERT_TRUE(found) << error;
        // Compares the folders themselves and not their spelling, since a found path may still
        // contain "..".
        EXPECT_TRUE(fs::equivalent(*found, temp / c.found)) << *found;
    }
}

TEST(AssetSearchTest, AGivenFolderIsUsedAsItIsOrRefused) {
    testing::TempFolder temp("depot-assets");
    fs::create_directories(temp / "mine");
    // A usable source tree, so the refusal below shows that a given folder is not quietly replaced
    // by one of the usual places.
    fs::create_directories(temp / "source/assets");
    std::ofstream(temp / "source/assets/build.json") << R"({"scenes": []})";
    const AssetSearch search(temp / "bin/depot", "../share/depot/assets", temp / "source/assets");
    std::string error;
    EXPECT_FALSE(search.Find((temp / "mine").string(), error));
    EXPECT_EQ(error, "--assets: no build.json in " + (temp / "mine").string());
    // The same search object accepts the folder once the file exists, so the earlier refusal is
    // not remembered.
    std::ofstream(temp / "mine/build.json") << R"({"scenes": []})";
    EXPECT_EQ(search.Find((temp / "mine").string(), error), temp / "mine");
}

TEST(AssetSearchTest, NothingFoundNamesEveryFolderLookedIn) {
    testing::TempFolder temp("depot-assets");
    const AssetSearch search(temp / "prefix/bin/depot", "../share/depot/assets",
                             temp / "source/assets");
    std::string error;
    EXPECT_FALSE(search.Find("", error));
    // The folders appear in search order. The first two are derived from the executable's path and
    // are expected in normalized form, the source folder as it was passed in.
    EXPECT_EQ(error, "cannot find the assets folder (no build.json in " +
                         fs::weakly_canonical(temp / "prefix/bin/assets").string() + ", " +
                         fs::weakly_canonical(temp / "prefix/share/depot/assets").string() + ", " +
                         (temp / "source/assets").string() + "); give it with --assets DIR");
}

}  // namespace
}  // namespace depot
