/*
 * Turns a UTF-8 string into aligned lines and glyph quads. Build first has Decode fill the code
 * points with their byte offsets, sizes and advances, then has BreakLines cut them into byte
 * ranges, and last measures the lines and places their glyphs. Lengths are in font pixels until a
 * quad or a finished line width is scaled to box units. Lines and code points are matched by byte
 * offset, so both lists must stay in text order.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/ui/Font.h"

namespace engine::ui {

namespace {

// Decodes one UTF-8 sequence at text[at]; malformed bytes read as U+FFFD, one byte each.
char32_t DecodeOne(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits give the length; a stray continuation byte matches no pattern and
    // gets 0.
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // A sequence cut off by the end of the text also lands here; stepping one byte keeps Decode's
    // loop moving.
    if (length == 0 || at + static_cast<size_t>(length) > text.size()) {
        ++at;
        return U'\uFFFD';
    }
    // Drops the length bits: C3 A9 keeps 3 from the lead, then (3 << 6) | 0x29 gives U+00E9.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
        // Only the lead byte is consumed, so the byte that broke the sequence, perhaps a newline,
        // is decoded afresh.
        if ((next & 0xC0) != 0x80) {
            ++at;
            return U'\uFFFD';
        }
        value = (value << 6) | (next & 0x3F);
    }
    at += static_cast<size_t>(length);
    return value;
}

// The tag at text[at] when it is one of rich text's: <size=N> gives N, </size> gives 0.
std::optional<int> SizeTag(std::string_view text, size_t at, size_t& end) {
    constexpr std::string_view open = "<size=";
    constexpr std::string_view close = "</size>";
    if (text.substr(at, close.size()) == close) {
        end = at + close.size();
        return 0;
    }
    if (text.substr(at, open.size()) != open) {
        return std::nullopt;
    }
    const size_t closing = text.find('>', at);
    if (closing == std::string_view::npos) {
        return std::nullopt;
    }
    int size = 0;
    const char* first = text.data() + at + open.size();
    const char* last = text.data() + closing;
    const auto [ptr, ec] = std::from_chars(first, last, size);
    // The number must fill the tag and be positive, which leaves 0 free to mean the closing tag;
    // anything else stays visible as text.
    if (ec != std::errc() || ptr != last || size <= 0) {
        return std::nullopt;
    }
    end = closing + 1;
    return size;
}

}  // namespace

void TextLayout::Decode(Font& font, std::string_view text, const TextSettings& settings) {
    // Spans left open by the previous text must not carry over into this one.
    _sizes.clear();
    for (size_t at = 0; at < text.size();) {
        size_t end = 0;
        if (settings.richText && text[at] == '<') {
            if (const std::optional<int> size = SizeTag(text, at, end)) {
                if (*size > 0) {
                    // N becomes font pixels: 20 at 0.5 units per pixel is pushed as 40.
                    _sizes.push_back(static_cast<int>(
                        std::lround(static_cast<float>(*size) / settings.unitsPerPixel)));
                } else if (!_sizes.empty()) {
                    _sizes.pop_back();
                }
                at = end;
                continue;
            }
        }
        const int pixelSize = _sizes.empty() ? settings.pixelSize : _sizes.back();
        // Taken before DecodeOne moves on, so offsets are those of the source text, with gaps
        // where markup was skipped.
        const size_t offset = at;
        const char32_t value = DecodeOne(text, at);
        const float advance = value == U'\n' ? 0.0f : font.GetGlyph(value, pixelSize).advance;
        _codePoints.push_back({value, offset, advance, pixelSize});
    }
}

void TextLayout::Build(Font& font, std::string_view text, const TextSettings& settings) {
    _codePoints.clear();
    _lines.clear();
    _glyphs.clear();
    if (settings.pixelSize <= 0) {
        return;
    }
    Decode(font, text, settings);
    const float unit = settings.unitsPerPixel;
    // The box width is turned into font pixels to match the advances.
    BreakLines(settings.box.size.x / unit, settings.wrap, text.size());

    // Each line is as tall as its largest size; an empty line has the text's own size.
    size_t at = 0;
    for (Line& line : _lines) {
        while (at < _codePoints.size() && _codePoints[at].offset < line.begin) {
            ++at;
        }
        for (size_t i = at; i < _codePoints.size() && _codePoints[i].offset < line.end; ++i) {
            line.pixelSize = std::max(line.pixelSize, _codePoints[i].pixelSize);
        }
        if (line.pixelSize == 0) {
            line.pixelSize = settings.pixelSize;
        }
    }
    float blockHeight = 0.0f;
    for (const Line& line : _lines) {
        blockHeight += font.LineHeight(line.pixelSize) * settings.lineSpacing;
    }
    const math::Vector2 fraction = AnchorFraction(settings.alignment);
    const math::Vector2 boxPixels = settings.box.size / unit;
    // The free height is shared out by the anchor, with y pointing up: in a box of 100 with a
    // block of 40, top is 100 for upper, 70 for middle and 40 for lower anchors.
    float top = boxPixels.y - (boxPixels.y - blockHeight) * (1.0f - fraction.y);
    size_t next = 0;
    for (Line& line : _lines) {
        float pen = (boxPixels.x - line.width) * fraction.x;
        const float baseline = top - font.Ascender(line.pixelSize);
        // Steps over the newline or space that ended the previous line, which no line's range
        // holds.
        while (next < _codePoints.size() && _codePoints[next].offset < line.begin) {
            ++next;
        }
        for (; next < _codePoints.size() && _codePoints[next].offset < line.end; ++next) {
            const Font::Glyph& glyph =
                font.GetGlyph(_codePoints[next].value, _codePoints[next].pixelSize);
            // A glyph without area, such as a space, gets no quad but still moves the pen.
            if (glyph.size.x > 0.0f && glyph.size.y > 0.0f) {
                const math::Vector2 low{pen + glyph.bearing.x,
                                        baseline + glyph.bearing.y - glyph.size.y};
                _glyphs.push_back({Rect{settings.box.min + low * unit, glyph.size * unit},
                                   glyph.uvMin, glyph.uvMax});
            }
            pen += glyph.advance;
        }
        // Converted only now, because the pen's start above needs the width in pixels.
        line.width *= unit;
        top -= font.LineHeight(line.pixelSize) * settings.lineSpacing;
    }
}

// Walks the code points once, adding advances to the current line. With advances of 10 and a width
// of 40, "ab cd" overflows at d: the first line ends at byte 2 with width 20, and the next begins
// at byte 3 with the 10 of c already counted.
void TextLayout::BreakLines(float maxWidth, bool wrap, size_t textSize) {
    Line line;
    // The last space on the current line, as an index into the code points.
    size_t lastSpace = SIZE_MAX;
    float widthAtSpace = 0.0f;
    auto endLine = [&](size_t end, float width) {
        line.end = end;
        line.width = width;
        _lines.push_back(line);
    };
    for (size_t i = 0; i < _codePoints.size(); ++i) {
        const CodePoint& point = _codePoints[i];
        if (point.value == U'\n') {
            endLine(point.offset, line.width);
            line = Line{point.offset + 1, 0, 0.0f, 0};
            lastSpace = SIZE_MAX;
            continue;
        }
        // Spaces never force a break, so they may hang past the box. A glyph at the line's first
        // byte stays there even when too wide, instead of leaving an empty line above it.
        const bool overflows = wrap && line.width + point.advance > maxWidth &&
                               point.value != U' ' && point.offset > line.begin;
        if (overflows) {
            if (lastSpace != SIZE_MAX) {
                // Break at the last space: it belongs to neither line.
                const float restWidth = line.width - widthAtSpace - _codePoints[lastSpace].advance;
                endLine(_codePoints[lastSpace].offset, widthAtSpace);
                line = Line{_codePoints[lastSpace].offset + 1, 0, restWidth, 0};
            } else {
                // With no space to break at, the word is cut and the overflowing glyph opens the
                // next line.
                endLine(point.offset, line.width);
                line = Line{point.offset, 0, 0.0f, 0};
            }
            lastSpace = SIZE_MAX;
        }
        if (point.value == U' ') {
            // Recorded before the space's own advance is added, so a line broken here is aligned
            // without it.
            lastSpace = i;
            widthAtSpace = line.width;
        }
        line.width += point.advance;
    }
    // The last line is closed even when it holds nothing, so empty text gives one line and a
    // trailing newline adds an empty one.
    endLine(textSize, line.width);
}

}  // namespace engine::ui
