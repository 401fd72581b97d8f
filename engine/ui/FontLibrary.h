#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Font.h"

namespace engine::ui {

// Finds fonts by name ("DejaVuSans" is <folder>/DejaVuSans.ttf), loading each once into one
// shared glyph atlas. A font that cannot be read is logged once and found as null.
class FontLibrary {
public:
    static constexpr std::string_view DefaultFontName = "DejaVuSans";

    explicit FontLibrary(std::string folder) : _folder(std::move(folder)) {}

    Font* Find(std::string_view name);

private:
    std::string _folder;
    std::shared_ptr<GlyphAtlas> _atlas = std::make_shared<GlyphAtlas>();
    std::map<std::string, std::unique_ptr<Font>, std::less<>> _fonts;
};

}  // namespace engine::ui
