/*
 * Hands each conversion straight to the standard library. The caller owns the buffer, and no
 * terminating null is written, so the text ends at the returned ptr.
 */
#include "engine/platform/FloatText.h"

namespace engine::platform {

std::to_chars_result FloatText::Shortest(char* first, char* last, float value) {
    return std::to_chars(first, last, value);
}

std::to_chars_result FloatText::Shortest(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}

std::to_chars_result FloatText::Scientific(char* first, char* last, float value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}

std::to_chars_result FloatText::Scientific(char* first, char* last, double value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}

// When parsing fails, value keeps what it held; ec tells a malformed number from one out of range.
std::from_chars_result FloatText::Parse(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

}  // namespace engine::platform
