// Feeds arbitrary bytes to the preferences reader and checks what the game relies on: no crash,
// a reason for every refused file, and values that read back the same after they are written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Prefs.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::core::Prefs;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Prefs::Values values;
    std::string error;
    if (!Prefs::Parse(text, "prefs.json", values, error)) {
        Check(!error.empty());
        return 0;
    }
    const std::string written = Prefs::Format(values);
    Prefs::Values reread;
    Check(Prefs::Parse(written, "prefs.json", reread, error));
    Check(reread == values);
    Check(Prefs::Format(reread) == written);
    return 0;
}
