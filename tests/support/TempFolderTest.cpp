#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace depot::testing {
namespace {

namespace fs = std::filesystem;

// Two runs of the same test on one machine get folders of their own under TMPDIR, and a folder
// goes with its owner, files and all.
TEST(TempFolderTest, EachOwnerGetsItsOwnFolderUnderTmpdirAndRemovesIt) {
    const TempFolder outer("depot-tempfolder");
    const char* previous = std::getenv("TMPDIR");
    const std::string kept = previous ? previous : "";
    setenv("TMPDIR", outer.Path().c_str(), 1);
    fs::path first;
    {
        const TempFolder a("depot-same");
        const TempFolder b("depot-same");
        first = a.Path();
        EXPECT_NE(a.Path(), b.Path());
        EXPECT_EQ(a.Path().parent_path(), outer.Path());
        EXPECT_TRUE(fs::is_directory(b.Path()));
        fs::create_directories(a / "inner");
        std::ofstream(a / "inner" / "file.txt") << "x";
    }
    if (previous) {
        setenv("TMPDIR", kept.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(fs::is_empty(outer.Path()));
}

}  // namespace
}  // namespace depot::testing
