// The main of every test binary: the environment tests expect, then GoogleTest.

#include <gtest/gtest.h>

#include <cstdlib>

// Under the sanitizers: full stacks on allocation, so that the suppressions below can name the
// library that made an allocation. Mesa's driver keeps a few allocations from creating its
// first GL context for the life of the process; they are not ours to free.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\n";
}

int main(int argc, char** argv) {
    // No display is needed: GL runs offscreen on Mesa, audio goes nowhere. Programs the tests
    // start (the depot executable) inherit these, and the sanitizer settings with them.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ASAN_OPTIONS", "fast_unwind_on_malloc=0", 0);
    setenv("LSAN_OPTIONS", "suppressions=" DEPOT_SOURCE_DIR "/tests/lsan.supp", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
