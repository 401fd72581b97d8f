#pragma once

namespace engine::debug {

// The memory the process has in RAM now, from /proc/self/statm; 0 where that cannot be read.
double ResidentMegabytes();

}  // namespace engine::debug
