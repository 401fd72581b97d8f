/*
 * Runs the shared fuzz corpus checks on the "prefs" corpus.
 */
#include <gtest/gtest.h>

#include "tests/support/FuzzCorpus.h"

namespace {

TEST(PrefsFuzzCorpusTest, TheCommittedCorpusPassesTheFuzzChecks) {
    depot::testing::RunFuzzCorpus("prefs");
}

}  // namespace
