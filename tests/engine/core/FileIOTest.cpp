/*
 * Checks that a bounded file read accepts a file of exactly the limit and refuses one a single
 * byte longer.
 */
#include "engine/core/FileIO.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempFolder.h"

namespace engine::core {
namespace {

TEST(FileIOTest, ABoundedReadRefusesAFileOverItsLimit) {
    depot::testing::TempFolder folder("file-io");
    const std::string path = (folder / "data.bin").string();
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, std::string(100, 'a'), error)) << error;

    std::string text = "before";
    EXPECT_TRUE(ReadFile(path, 100, text, error)) << error;
    EXPECT_EQ(text, std::string(100, 'a'));

    // Reset so the last check can tell that a refused read leaves the caller's text as it was.
    text = "before";
    EXPECT_FALSE(ReadFile(path, 99, text, error));
    EXPECT_EQ(error, "larger than 99 bytes (100 bytes)");
    EXPECT_EQ(text, "before");
}

}  // namespace
}  // namespace engine::core
