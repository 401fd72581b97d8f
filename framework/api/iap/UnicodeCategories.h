#pragma once

namespace framework::api::iap {

// Whether a code point is in one of Unicode's number categories (digits, letter numbers such as
// Roman numerals, other numbers such as fractions and superscripts).
bool IsNumber(char32_t code);
// Whether a code point is in one of Unicode's punctuation categories (connectors, dashes,
// brackets, quotes, other punctuation); currency signs, letters and spaces are not.
bool IsPunctuation(char32_t code);

}  // namespace framework::api::iap
