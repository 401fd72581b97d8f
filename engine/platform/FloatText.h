#pragma once

#include <charconv>

namespace engine::platform {

// Floating-point numbers to and from text, exactly as std::to_chars and std::from_chars do them.
// The browser build's C++ library (Emscripten 3.1.6's libc++) has those for whole numbers only;
// there they are made from the C library's correctly rounded printf and strtod.
class FloatText {
public:
    // The shortest text that reads back as the value, plain or scientific, whichever is shorter
    // (std::to_chars(first, last, value)).
    static std::to_chars_result Shortest(char* first, char* last, float value);
    static std::to_chars_result Shortest(char* first, char* last, double value);
    // The shortest scientific text that reads back as the value
    // (std::to_chars(first, last, value, std::chars_format::scientific)).
    static std::to_chars_result Scientific(char* first, char* last, float value);
    static std::to_chars_result Scientific(char* first, char* last, double value);
    // A number in plain or scientific form (std::from_chars(first, last, value)).
    static std::from_chars_result Parse(const char* first, const char* last, double& value);
};

}  // namespace engine::platform
