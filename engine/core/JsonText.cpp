#include "engine/core/JsonText.h"

namespace engine::core {

bool CheckJsonDepth(std::string_view text, std::string& error) {
    // Brackets inside strings do not nest. Text that is not JSON may confuse the count, but only
    // past the point where the parser gives up on it anyway.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxJsonDepth) {
                error = "not valid JSON: nested deeper than " + std::to_string(MaxJsonDepth) +
                        " levels (at byte " + std::to_string(i) + ")";
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace engine::core
