// The main of every test binary: the environment tests expect, then GoogleTest.

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // No display is needed: GL runs offscreen on Mesa, audio goes nowhere. Programs the tests
    // start (the depot executable) inherit these.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
