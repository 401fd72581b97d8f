#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

// Draws a sprite (a texture, such as an icon) on a unit quad in its object's XY plane, facing
// -Z, through its material with the sprite as "_MainTex" (a blended, unlit shader such as
// "Depot/Sprite"). Without a sprite or a material it draws nothing.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<const Texture2D>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Texture2D> sprite);
    const std::shared_ptr<const Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<const Material> material);

    template <class V>
    void VisitFields(V& v) {
        v("sprite", _sprite);
        v("material", _material);
    }

protected:
    void Awake() override;

private:
    // Gives the renderer its copy of the material, showing the sprite.
    void Apply();

    std::shared_ptr<const Texture2D> _sprite;
    std::shared_ptr<const Material> _material;
    // The copy the renderer draws with and the material it was made from: made again only for
    // a new material; a new sprite only changes its texture, so swapping sprites (an emote
    // bubble, shown and hidden) allocates nothing.
    std::shared_ptr<Material> _shown;
    std::shared_ptr<const Material> _shownFrom;
};

}  // namespace engine::render
