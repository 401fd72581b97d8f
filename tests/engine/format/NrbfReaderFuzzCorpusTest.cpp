#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ConsentStreams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace engine::format::testing {
namespace {

int Fuzz(const std::string& input) {
    return LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()),
                                  input.size());
}

// The fuzz entry point over the reference files, every cut of one, and every byte of it
// replaced by its complement and by zero.
TEST(NrbfReaderFuzzCorpusTest, ReferenceFilesAndTheirDamagePassTheFuzzChecks) {
    for (const char* name : {"empty.save", "gdpr-optin.save", "optout-five.save",
                             "many-modules.save", "unequal-lists.save"}) {
        EXPECT_EQ(Fuzz(ReferenceFile(name)), 0);
    }
    const std::string stream = ReferenceFile("optout-five.save");
    for (size_t i = 0; i < stream.size(); ++i) {
        EXPECT_EQ(Fuzz(stream.substr(0, i)), 0);
        for (const char replacement : {static_cast<char>(~stream[i]), '\0'}) {
            std::string damaged = stream;
            damaged[i] = replacement;
            EXPECT_EQ(Fuzz(damaged), 0);
        }
    }
}

}  // namespace
}  // namespace engine::format::testing
