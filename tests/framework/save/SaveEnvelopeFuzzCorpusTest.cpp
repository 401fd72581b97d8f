/*
 * Feeds handmade inputs to the fuzz entry point as an ordinary test, so its checks also run
 * without a fuzzing engine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// C linkage must match the definition, or the linker won't find it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The fuzz entry point, run over a few inputs that reach each of its branches.
TEST(SaveEnvelopeFuzzCorpusTest, HandmadeInputsPassTheFuzzChecks) {
    // The explicit length keeps the leading zero byte, which would otherwise end the string. 1e400
    // is beyond a double, 3.1e64 fits one but no integer type, and the last input nests 50000
    // arrays.
    const std::string corpus[] = {
        "",
        "{",
        std::string("\0\xff", 2),
        R"({"BuildVersionData":{"Version":"1.2.3","BuildNumber":42},"SaveVersion":0,"Save":)"
        R"([{"name":"Office","level":3}]})",
        R"({"BuildVersionData":{"Version":"1.0","BuildNumber":1},"SaveVersion":1,"Save":1e400})",
        R"({"BuildVersionData":{"Version":"1.0","BuildNumber":1},"SaveVersion":-7})",
        R"({"BuildVersionData":{"Version":"1.0.0.0.0","BuildNumber":1},"SaveVersion":1})",
        R"([{"name":"Office","level":3}])",
        R"({"savedMoney":5.5})",
        R"([{"name":"Office","level":3.1e64},{"name":"Garage","level":18446744073709551615}])",
        std::string(50000, '[') + std::string(50000, ']'),
    };
    for (const std::string& input : corpus) {
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()),
                                         input.size()),
                  0);
    }
}

}  // namespace
