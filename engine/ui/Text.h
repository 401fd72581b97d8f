#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

// A string drawn in its rect with a font from the UI's font library: size in canvas units,
// colour, alignment, wrapping, and optionally rich text's <size=N> spans. The layout is kept
// until the text or its box changes.
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int GetFontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    TextAnchor GetAlignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool GetWrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    bool GetRichText() const { return _richText; }
    void SetRichText(bool richText) { _richText = richText; }
    const std::string& GetFontName() const { return _font; }
    // A font of the UI's font library, by name; empty for the default font.
    void SetFontName(std::string font) { _font = std::move(font); }

    void Populate(UiBatcher& batcher, const RectTransform& rect) override;

    template <class V>
    void VisitFields(V& v) {
        Graphic::VisitFields(v);
        v("text", _text);
        v("font", _font);
        v("fontSize", _fontSize);
        v("alignment", _alignment);
        v("wrap", _wrap);
        v("lineSpacing", _lineSpacing);
        v("richText", _richText);
    }

private:
    std::string _text;
    std::string _font;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    float _lineSpacing = 1.0f;
    bool _richText = false;

    // What the cached layout was built from.
    TextLayout _layout;
    TextSettings _laidOutSettings;
    std::string _laidOutText;
    const Font* _laidOutFont = nullptr;
};

}  // namespace engine::ui
