/*
 * Maps a font name to a loaded font, reading its file on the first request.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/core/Log.h"

namespace engine::ui {

Font* FontLibrary::Find(std::string_view name) {
    if (name.empty()) {
        name = DefaultFontName;
    }
    auto found = _fonts.find(name);
    if (found == _fonts.end()) {
        std::string error;
        auto font = Font::Load(_folder + "/" + std::string(name) + ".ttf", error, _atlas);
        if (!font) {
            core::Log::Error("Font " + std::string(name) + ": " + error);
        }
        // A failed load is stored as null too, so later calls stop at the lookup above.
        found = _fonts.emplace(std::string(name), std::move(font)).first;
    }
    return found->second.get();
}

}  // namespace engine::ui
