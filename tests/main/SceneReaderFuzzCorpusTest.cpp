/*
 * Runs the scene_reader fuzz corpus as a unit test; the shared helper does the checking.
 */
#include <gtest/gtest.h>

#include "tests/support/FuzzCorpus.h"

namespace {

TEST(SceneReaderFuzzCorpusTest, TheCommittedCorpusPassesTheFuzzChecks) {
    depot::testing::RunFuzzCorpus("scene_reader");
}

}  // namespace
